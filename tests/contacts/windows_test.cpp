// The pick windows of the message and to-do forms: the browse window keeps to the record it was opened on.
#include "framework/controls/grid_view.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz {
namespace {

// Works the windows that open over the message and to-do forms: the browse windows reached with
// Alt+M, and the query windows with their result lists. What is to be done in a window is handed
// over with whenOpens before the key or click that opens it, and runs while that window is up.
// Afterwards the tests look at the record the form is on, or at the number the query handed back.
// One test checks that the query boxes shut each other out.
const TextField sortBox("combo1", 14), searchBox("getkey1", 40);

// Rows and columns count from 0. The click goes to the middle of the cell in the grid's viewport,
// as a real mouse click would, so the view itself has to react to it.
void clickShownCell(Form& form, int row, int column) {
    GridView& view = dynamic_cast<Grid&>(*form.control("showgrid1")).view();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(row, column).center());
}

class PickWindows : public ::testing::Test {
protected:
    /// Opens the form's browse window, does `work` there, and answers the row it is on.
    Text browsed(Form& form, const QString& window, const std::function<void(Form&)>& work) {
        // Must come before Alt+M, since the window opens and closes again within that keystroke.
        office.whenOpens(window, [&](Form& browse) {
            work(browse);
            // Every call ends with OK; a test that cancels has to set up its own whenOpens.
            click(browse, "Command1");
        });
        alt(form, 'M');
        return form.get(svevent.tradeno);
    }

    Office office;
};

TEST_F(PickWindows, TheMessageBrowseStartsOnTheMessageShownAndComesBackToTheOneLastClicked) {
    const auto message = [](const char* number, const char* name, int day) {
        return svevent.blankRow()
            .set(svevent.tradeno, number)
            .set(svevent.ctmname, name)
            .set(svevent.tradedate, Date(2025, 3, day));
    };
    office.add(svevent, {message("A", "丙", 10), message("B", "甲", 12), message("C", "乙", 11)});
    Form& form = office.open("svevent");
    // Puts the form on B, the middle one by number, so a browse that simply started on its first
    // or last row by number would show.
    alt(form, 'K');
    EXPECT_EQ(form.get(svevent.tradeno), "B");
    // OK straight away must give back the record that the window was opened on.
    EXPECT_EQ(browsed(form, "looksvevbrs", [](Form&) {}), "B");
    // Sorting by another column moves the rows about, but the window must stay on the same record,
    // not on the same row.
    EXPECT_EQ(browsed(form, "looksvevbrs", [](Form& browse) { fill(browse, sortBox, "客戶名稱\t"); }), "B");
    EXPECT_EQ(browsed(form, "looksvevbrs",
                      [](Form& browse) {
                          // Row 2 is the third one, C. Sorting comes after the click, so C must be
                          // found again wherever its row has gone.
                          clickShownCell(browse, 2, 0);
                          fill(browse, sortBox, "客戶名稱\t");
                      }),
              "C");
    // Set up directly, as browsed() would click OK after its work.
    office.whenOpens("looksvevbrs", [](Form& browse) { press(browse, Qt::Key_Escape); });
    alt(form, 'M');
    EXPECT_EQ(form.get(svevent.tradeno), "C"); // cancelling leaves the form where it was
}

TEST_F(PickWindows, TheToDoBrowseSeeksAClosingDateByItsValue) {
    const auto item = [](const char* number, Date closed) {
        return wkmsg.blankRow().set(wkmsg.tradeno, number).set(wkmsg.okdate, closed);
    };
    office.app.marks.put(mark::dateStyle, '3'); // day first, where text and date order differ
    // W3 has no closing date; a seek must not stop on it.
    office.add(wkmsg, {item("W1", {2025, 3, 1}), item("W2", {2025, 3, 5}), item("W3", {}), item("W4", {2024, 12, 9})});
    Form& form = office.open("wkmsg");
    const auto seek = [&](const QString& typed) {
        office.whenOpens("lookwkmsgbrs", [&](Form& browse) {
            // The sort column is chosen first, because the search text is looked up in that
            // column.
            fill(browse, sortBox, "結案日期\t");
            fill(browse, searchBox, typed + "\t");
            click(browse, "Command1");
        });
        alt(form, 'M');
        return form.get(wkmsg.tradeno);
    };
    // No item was closed on 4 March, so the seek goes to the next later date, 5 March.
    EXPECT_EQ(seek("04/03/2025"), "W2");
    // As text "31/12/2024" would come after each of the other dates; as a date it lies between 9
    // December and 1 March.
    EXPECT_EQ(seek("31/12/2024"), "W1"); // after W4 by date, though not as text
    EXPECT_EQ(seek("not a date"), "W1"); // stays where the window came back to
}

/// A query window given keys and OK, and the row taken in its result list, `down` rows below the first, by Enter.
/// Answers what it hands back and how many rows the list showed; -1 when no list opened.
struct Queried {
    Text number;
    int listed = -1;
};

Queried query(Office& office, const QString& window, const QString& list, const QString& keys, int down) {
    Queried answer;
    // Laid ready before the query window opens: the list comes up inside the click on OK there. If
    // it never does, listed keeps its -1.
    office.whenOpens(list, [&](Form& found) {
        // Counted before any key is pressed, since Enter closes the list.
        answer.listed = dynamic_cast<Grid&>(*found.control("showgrid1")).view().model()->rowCount();
        for (int i = 0; i < down; ++i)
            press(found, Qt::Key_Down);
        press(found, Qt::Key_Return);
    });
    // "(none)" tells a window that handed back nothing from one that handed back an empty number,
    // as the search without a match does.
    answer.number = office
                        .with(window,
                              [&](Form& form) {
                                  // Each line break in the keys goes one box further, so their
                                  // count picks the criterion: "\n\n商行" types into the third box.
                                  type(form, keys);
                                  click(form, "Command1");
                              })
                        .value_or(Text("(none)"));
    return answer;
}

TEST(QueryWindows, TakeOneCriterionAtATimeAndHandBackTheNumberChosen) {
    Office office;
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1"), ctm.blankRow().set(ctm.ctmno, "C2")});
    office.add(sales, {sales.blankRow().set(sales.salesno, "S1"), sales.blankRow().set(sales.salesno, "S2")});
    const auto message = [](const char* number, const char* code, const char* name, const char* tel) {
        return svevent.blankRow()
            .set(svevent.tradeno, number)
            .set(svevent.ctmno, code)
            .set(svevent.ctmname, name)
            .set(svevent.tel, tel);
    };
    // Added out of order, while the list is expected by number: M1, M2, M3.
    office.add(svevent, {message("M3", "C1", "丙商行", "0433"), message("M1", "C1", "甲商行", "0211"),
                         message("M2", "C2", "乙公司", "0322")});
    const auto item = [](const char* number, const char* creator, const char* subject, const char* text) {
        return wkmsg.blankRow()
            .set(wkmsg.tradeno, number)
            .set(wkmsg.tsalesno, creator)
            .set(wkmsg.wksub, subject)
            .set(wkmsg.wkmemo, text);
    };
    office.add(wkmsg, {item("W2", "S2", "對帳", "寄對帳單"), item("W1", "S1", "收票", "三月票據")});

    struct Case {
        const char* window;
        const char* list;
        QString keys;
        int down;
        const char* number;
        int listed;
    };
    // For "\nC1" the list holds M1 and M3, and one step down takes M3. "商行" and "對帳單" stand inside
    // or at the end of the stored text, so the search is not bound to its beginning. With no keys
    // at all the list shows every record. A search without a match still opens the list, with 0
    // rows.
    const Case cases[] = {
        {"svevsfmt", "looksvev", "M2", 0, "M2", -1}, // a number goes back as it is, with no list
        {"svevsfmt", "looksvev", "\nC1", 1, "M3", 2},
        {"svevsfmt", "looksvev", "\n\n商行", 0, "M1", 2},
        {"svevsfmt", "looksvev", "\n\n\n03", 0, "M2", 1},
        {"svevsfmt", "looksvev", "\n\n無此人", 0, "", 0},
        {"svevsfmt", "looksvev", "", 2, "M3", 3},
        {"wkmsgsfmt", "lookwkmsg", "W2", 0, "W2", -1},
        {"wkmsgsfmt", "lookwkmsg", "\nS2", 0, "W2", 1},
        {"wkmsgsfmt", "lookwkmsg", "\n\n收", 0, "W1", 1},
        {"wkmsgsfmt", "lookwkmsg", "\n\n\n對帳單", 0, "W2", 1},
        {"wkmsgsfmt", "lookwkmsg", "", 1, "W2", 2},
    };
    for (const Case& c : cases) {
        const Queried got = query(office, c.window, c.list, c.keys, c.down);
        EXPECT_EQ(got.number, Text(c.number)) << c.window << ' ' << c.keys.toStdString();
        EXPECT_EQ(got.listed, c.listed) << c.window << ' ' << c.keys.toStdString();
    }
    // Not even the search that finds nothing may bring up a message.
    EXPECT_THAT(office.said(), ::testing::IsEmpty());
}

TEST(QueryWindows, TypingInOneBoxClosesTheOthersAndAnUnknownNumberIsRefused) {
    Office office;
    // Each window comes with its boxes in order, the number first; the check of the unknown number
    // below relies on that.
    for (const auto& [window, boxes] :
         {std::pair{"svevsfmt", std::vector<AnyField>{svevent.tradeno, svevent.ctmno, svevent.ctmname, svevent.tel}},
          {"wkmsgsfmt",
           std::vector<AnyField>{wkmsg.tradeno, wkmsg.tsalesno, TextField("wksub", 40), TextField("wkmemo", 40)}}}) {
        office.with(window, [&](Form& form) {
            for (size_t typed = 0; typed < boxes.size(); ++typed) {
                fill(form, boxes[typed], "x");
                // While one box holds text it alone is open, so two criteria can never be given
                // together.
                for (size_t other = 0; other < boxes.size(); ++other)
                    EXPECT_EQ(form.editor(boxes[other]).enabled(), other == typed) << window << typed << other;
                // Removes the single character typed; the box is empty again and the others must
                // open, or the next round could not type into its box.
                press(form, Qt::Key_Backspace);
                for (const AnyField& box : boxes)
                    EXPECT_TRUE(form.editor(box).enabled()) << window << typed;
            }
            // An unknown number is refused on leaving the box, and the focus comes back to it.
            fill(form, boxes[0], "NONE\t");
            EXPECT_TRUE(hasFocus(form, QString::fromStdString(boxes[0].name())));
        });
        // Read inside the loop, so that each window has to give the message once by itself.
        EXPECT_THAT(office.said(), ::testing::ElementsAre("此資料不在檔內")) << window;
    }
}

} // namespace
} // namespace revoz
