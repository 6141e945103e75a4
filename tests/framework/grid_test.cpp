/*
 * Works the grids of documents, lists and lookup windows by key and mouse. Keys change rows in a
 * buffer behind the grid, and a save by F3 or Alt+S carries them to the tables, so tests read the
 * buffer for the state while editing and office.all() for what was stored. Grid rows and columns
 * are counted from zero, while the line numbers in the records start at one. Lookups are checked
 * through the value they hand back.
 */
#include "framework/controls/grid_view.h"
#include "framework/test_forms.h"
#include "support/faulty_disk.h"

#include <QTest>

namespace revoz {
namespace {

using Grids = FormTest;

void clickCell(Form& form, int row, int column, bool twice) {
    GridView& view = dynamic_cast<Grid&>(*form.control("xbrowse1")).view();
    const QPoint middle = view.cellRect(row, column).center();
    twice ? QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, middle)
          : QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle);
}

// Puts number, text and order into one string, such as "1a 2new ", so that one comparison covers
// them all.
std::string linesOf(const std::vector<Row>& lines) {
    std::string text;
    for (const Row& line : lines)
        text += line[pcashitem.line_no].plain() + line[pcashitem.meno].bytes() + ' ';
    return text;
}

TEST_F(Grids, CellsHaveTheTestsOfBoxesAndEnterWalksThroughTheLines) {
    Form& form = office.open("document");
    alt(form, 'A');
    // C9 is no customer's code. Enter, Down, the click and F3 each try to leave its cell, which
    // makes the four messages.
    type(form, "D1\na\nC9\n");
    press(form, Qt::Key_Down);
    clickCell(form, 0, 3);
    press(form, Qt::Key_F3);
    EXPECT_EQ(office.said(), QStringList(4, "此資料不在檔內"));

    // C1 replaces the refused code, 100 is the amount and the blank ticks clsmark. Enter from that
    // last cell starts a second line, where b is typed.
    type(form, "C1\n100\n \nb\n");
    office.whenOpens("seekctm", [](Form& window) { clickCell(window, 1, 1, true); });
    press(form, Qt::Key_F2);
    type(form, "\n250");
    // 250 is still being typed here, so the save has to take it from the open cell first.
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_THAT(office.all(pcashitem.ctmno), ElementsAre("C1", "C2"));
    EXPECT_THAT(office.all(pcashitem.pricea), ElementsAre(100, 250));
    EXPECT_THAT(office.all(pcashitem.clsmark), ElementsAre(1, 0));

    clickCell(form, 1, 4); // browsing again
    type(form, " x");
    press(form, Qt::Key_Down);
    EXPECT_FALSE(dynamic_cast<SmallDocument&>(form).lines.changed());
}

/// Two lines that cannot grow, between a box and a button, with one more box after that.
class FixedLines : public Form {
public:
    explicit FixedLines(const Opening& opening) : Form(opening, "固定行", UsesData::No) {
        for (const char* number : {"1", "2"})
            lines.add().set(phrase.phraseno, number);
        setContent(Stack{text(ctm.ctmno, "前"),
                         grid(lines, {text(phrase.phraseno, "項次"), text(phrase.phrasename, "內容")}),
                         button("按鈕", [this] { pressed = true; }), text(ctm.ctmname, "後")});
    }

    ResultSet lines{Shape{phrase.phraseno, phrase.phrasename}};
    bool pressed = false;
};

TEST_F(Grids, TabOutOfLinesThatCannotGrowGoesToTheNextBoxAndNeverToAButton) {
    app.forms.add<FixedLines>("fixed");
    auto& form = dynamic_cast<FixedLines&>(office.open("fixed"));
    type(form, "\ta\tA\tb\tB\t"); // along both lines, and out of the last cell
    // On the button this blank would press it; in the box it is dropped from the end of the value.
    type(form, "後 \t");
    EXPECT_FALSE(form.pressed);
    EXPECT_EQ(form.get(ctm.ctmname), "後");
    EXPECT_EQ(form.lines.rows().size(), 2U);
    EXPECT_EQ(form.lines.rows()[1][phrase.phraseno].str() + form.lines.rows()[1][phrase.phrasename].str(), "bB");
    EXPECT_TRUE(hasFocus(form, "ctmno"));
}

// The first save comes with the cursor past the amount. If the next record kept that cell, b and
// C1 would land in the wrong columns.
TEST_F(Grids, TheNextRecordsFirstLineStartsAtItsFirstCell) {
    Form& form = office.open("document");
    alt(form, 'A');
    type(form, "D1\na\tC1\t100\t");
    press(form, Qt::Key_F3);
    alt(form, 'A');
    type(form, "D2\nb\tC1\t5");
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_THAT(office.all(pcashitem.meno), ElementsAre("a", "b"));
    EXPECT_THAT(office.all(pcashitem.pricea), ElementsAre(100, 5));
}

TEST_F(Grids, RowButtonsRenumberAndLeaveOtherWorkstationsChangesAlone) {
    office.add(pcashio, {pcashio.blankRow().set(pcashio.tradeno, "D")});
    for (int number = 1; number <= 3; ++number)
        office.add(pcashitem, {pcashitem.blankRow()
                                   .set(pcashitem.tradeno, "D")
                                   .set(pcashitem.line_no, number)
                                   .set(pcashitem.meno, QString(QChar('a' + number - 1)))});
    Form& form = office.open("document");
    ViewBuffer& lines = dynamic_cast<SmallDocument&>(form).lines;
    alt(form, 'E');
    const RowId last = office.all(pcashitem)[2].id();
    // Changes the third line in the table while the form's buffer still holds c. The save
    // renumbers that line but leaves the meno that was not edited here, so theirs survives.
    app.data.write(
        [&](Transaction& db) { db.update(pcashitem, last, [](Row& line) { line.set(pcashitem.meno, "theirs"); }); });

    // The first button adds a line below the first one, and the third copies the current line to
    // the end, hence new twice from one typing.
    click(form, "Scmdbtn1");
    type(form, "new");
    click(form, "Scmdbtn3");
    EXPECT_EQ(linesOf(lines.rows()), "1a 2new 3b 4c 5new ");
    EXPECT_EQ(lines.position(), 4);
    clickCell(form, 2, 1);
    press(form, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(lines.position(), 1);
    alt(form, 'S');
    EXPECT_EQ(linesOf(lines.rows()), "1a 2new 3theirs 4new ");

    app.marks.put(mark::renumberLines, '1');
    alt(form, 'E');
    clickCell(form, 0, 1);
    click(form, "Scmdbtn2");
    EXPECT_EQ(linesOf(lines.rows()), "2new 3theirs 4new ");
}

// All three rows share the number 1, so a save that looked them up by it could change the wrong
// one. The third loses its text and is dropped, though its number is still there.
TEST_F(Grids, AListSaveTellsTwinsApartAndDropsBlankRows) {
    for (const char* text : {"一", "二", "三"})
        office.add(phrase, {phrase.blankRow().set(phrase.phraseno, "1").set(phrase.phrasename, text)});
    Form& form = office.open("list");
    alt(form, 'E');
    clickCell(form, 1, 1);
    type(form, "貳");
    press(form, Qt::Key_Down);
    press(form, Qt::Key_Backspace);
    press(form, Qt::Key_Down);
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(office.all(phrase.phrasename), ElementsAre("一", "貳"));

    alt(form, 'E');
    type(form, "9");
    alt(form, 'U');
    EXPECT_THAT(office.all(phrase.phraseno), ElementsAre("1", "1"));
}

TEST_F(Grids, ALookupReadsOnlyTheRowsInSight) {
    std::vector<Row> many;
    // 7 shares no factor with 5000, so every number from 10000 to 14999 comes up once, but out of
    // order: 10000, 10007, 10014.
    for (int i = 0; i < 5000; ++i)
        many.push_back(checkin.blankRow().set(checkin.checkno, QString::number(10000 + i * 7 % 5000)));
    office.add(checkin, many);
    FaultyDisk disk;
    int reads = 0;
    // Set after the rows are stored, so that just the lookup's reads of the cheque table are
    // counted.
    disk.before = [&](std::string_view call, const Path& path) {
        reads += call == "read" && path.filename() == "CHECKIN.DBF";
    };
    const auto picked = office.with("seekchkin", [](Form& window) {
        // Painting makes the grid fetch the rows in sight, here at the top and below at the end.
        window.grab();
        press(window, Qt::Key_End);
        window.grab();
        type(window, "\n");
    });
    EXPECT_EQ(picked, Text("14999"));
    EXPECT_LT(reads, 300);
}

TEST_F(Grids, ABrowseWindowSortsAsDisplayedAndSearchesInThatOrder) {
    app.marks.put(mark::dateStyle, '1');
    const auto cheque = [](const Text& number, Date received, const Text& customer) {
        return checkin.blankRow()
            .set(checkin.checkno, number)
            .set(checkin.datadate, received)
            .set(checkin.ctmno, customer);
    };
    office.add(checkin,
               {cheque("B2", {2024, 2, 1}, "C1"), cheque("A1", {2023, 12, 1}, "C1"), cheque("B1", {2025, 1, 1}, "C2")});
    // Chooses the order, searches, presses OK and returns the number picked, which is empty when
    // nothing matches, as with C.
    const auto pick = [&](const QString& order, const QString& search) {
        return office
            .with("lookchkinbrs",
                  [&](Form& window) {
                      type(window, "\t" + order);
                      fill(window, TextField("getkey1", 40), search);
                      click(window, "Command1");
                  })
            .value();
    };
    EXPECT_EQ(pick("", ""), "A1");
    EXPECT_EQ(pick("", "B"), "B1");
    EXPECT_EQ(pick("", "C"), "");
    EXPECT_EQ(pick("收票日期", ""), "B1"); // January of any year comes first
    EXPECT_EQ(pick("收票日期", "02"), "B2");
    // B2 and A1 belong to the same customer, so they tie in this order; B2, stored first, is
    // picked although A1 has the lower number.
    EXPECT_EQ(pick("客戶名稱", "甲"), "B2");

    Form& form = office.open("small");
    alt(form, 'L');
    office.whenOpens("lookchkinbrs", [](Form& window) { press(window, Qt::Key_Escape); });
    alt(form, 'M');
    EXPECT_EQ(form.get(checkin.checkno), "B2"); // cancelled: the form stays where it was
}

TEST(BrowseWindows, EachChangeOfOrderStartsAtTheNewOrdersFirstRow) {
    struct Member {
        QString form, window, order;
        const Table& table;
        const TextField &code, &name;
    };
    for (const Member& member :
         {Member{"ctm", "lookctmbrs", "客戶名稱", ctm, ctm.ctmno, ctm.ctmname},
          Member{"sup", "looksupbrs", "廠商名稱", sup, sup.supno, sup.supname},
          Member{"checkin", "lookchkinbrs", "付款銀行", checkin, checkin.checkno, checkin.paybank}}) {
        Office office;
        const auto row = [&](const char* code, const char* name) {
            return member.table.blankRow().set(member.code, code).set(member.name, name);
        };
        // By code A001 comes first, by name B001 does, as 一 sorts before 乙 and 丁.
        office.add(member.table, {row("A001", "丁"), row("B001", "一"), row("C001", "乙")});
        office.with(member.form, [&](Form& form) {
            // From row 0, keeping the row index would also land on B001. From row 2 it would give
            // A001, and following the record would give C001, so the second round tells these
            // apart.
            for (const int down : {0, 2}) {
                // The cursor on the first row as the window opens, or on the last one clicked down to.
                office.whenOpens(member.window, [&](Form& window) {
                    for (int i = 0; i < down; ++i)
                        press(window, Qt::Key_Down);
                    type(window, "\t" + member.order);
                    click(window, "Command1");
                });
                alt(form, 'M');
                EXPECT_EQ(form.get(member.code), "B001") << member.window.toStdString() << " from row " << down;
            }
        });
    }
}

} // namespace
} // namespace revoz
