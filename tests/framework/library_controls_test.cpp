#include "framework/windows/library_controls.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "reports/output_choice.h"
#include "schema/st.h"
#include "support/office.h"
#include "support/testing.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace revoz {
namespace {

const NumberField scale{"scale", 3};
const TextField path{"path", 40};
const TextField gphoto = TextField::memo("gphoto");
const NumberField devset{"devset", 1};
const TextField first{"first", 8}, second{"second", 8}, third{"third", 8};
const std::array<DateField, 7> days{DateField("day1"), DateField("day2"), DateField("day3"), DateField("day4"),
                                    DateField("day5"), DateField("day6"), DateField("day7")};

class Library : public Form {
public:
    // Static because the button actions below capture nothing. It outlasts a form, so a test that
    // reads it has to clear it first.
    static inline QStringList pressed;

    // The result set gets one row before it becomes the record, and that row is what the controls
    // read and write. The last button of the week strip, qzend, comes with neither caption nor
    // action, which is the case the strip test looks at.
    explicit Library(const Opening& opening)
        : Form(opening, "元件"), row_(Shape({scale, path, gphoto, devset, first, second, third, days[0], days[1],
                                             days[2], days[3], days[4], days[5], days[6]})) {
        row_.append();
        setRecord(row_);
        setContent(Stack{Beside{getslider(*this, scale, 0, 100), getimage(*this, path), getphoto(*this, gphoto)},
                         pchoice_p(*this, devset), db3getkey(*this, first, second, third),
                         dbfgetkey(*this, first, second, ctm.ctmno),
                         dbwgetkey(*this, "日期", days,
                                   {{{"qztop", "第一週", [] { pressed << "first"; }},
                                     {"qzback", "上一週", [] { pressed << "back"; }},
                                     {"qznext", "下一週", [] { pressed << "next"; }},
                                     {"qzend"}}})});
    }
    void enter(FormState state) {
        pCondflag = state;
        refresh();
    }

private:
    ResultSet row_;
};

/// A real picture file, made by another program.
Path picture(const Path& folder, const char* name, const char* format, int width) {
    const Path file = folder / name;
    // The lowest marker is filled first, so the width goes to %1 and the format to %2. The folder
    // must exist already, for the script creates none.
    python(QString("from PIL import Image\nImage.new('RGB', (%1, 2), (200, 32, 0)).save(sys.argv[1], '%2')")
               .arg(width)
               .arg(format),
           file);
    return file;
}

class LibraryControls : public testing::Test {
protected:
    LibraryControls() { office.app.forms.add<Library>("library"); }
    Office office;
};

TEST_F(LibraryControls, TheSliderSetsItsFieldOnlyWhileAddingOrEditing) {
    office.with("library", [](Form& form) {
        auto& library = dynamic_cast<Library&>(form);
        EXPECT_EQ(form.get(devset), Decimal(2)); // the output goes to the screen unless chosen otherwise
        QSlider& slider = *form.findChild<QSlider*>();
        // The order matters, since Delete must keep what Add stored. Browse moves the slider to 50
        // and the field stays 0, Add stores 30, Delete moves to 50 and 30 stays, Edit stores 70.
        for (const auto& [state, expected] :
             {std::pair(FormState::Browse, 0), {FormState::Add, 30}, {FormState::Delete, 30}, {FormState::Edit, 70}}) {
            library.enter(state);
            slider.setValue(state == FormState::Add ? 30 : state == FormState::Edit ? 70 : 50);
            EXPECT_EQ(form.get(scale), Decimal(expected)) << int(state);
        }
    });
}

TEST_F(LibraryControls, TheDateStripsButtonsDoWhatTheFormGivesThem) {
    Library::pressed.clear();
    office.with("library", [](Form& form) {
        EXPECT_FALSE(form.editor(days[2]).visible());
        EXPECT_TRUE(form.editor(days[3]).visible());
        // Clicked out of order, so that a button is matched with its own action and not with its
        // turn: 3 gives next, 1 first, 4 nothing and 2 back.
        for (const char* name : {"dbwbtn3", "dbwbtn1", "dbwbtn4", "dbwbtn2"})
            click(form, name);
        EXPECT_EQ(Library::pressed, QStringList({"next", "first", "back"}));
        const QWidget& given = *form.control("dbwbtn2")->widget();
        EXPECT_TRUE(given.isEnabled());
        EXPECT_EQ(given.toolTip(), "上一週");
        EXPECT_FALSE(form.control("dbwbtn4")->widget()->isEnabled()); // nothing to do, so not pressable
    });
}

TEST_F(LibraryControls, PicturesAreShownAndABitmapIsKeptWholeInItsMemo) {
    // Deep enough that the whole path never fits the 40 bytes of the box, wherever the working folder lies.
    makeFolders(office.app.folder / "pictures/of/the/company");
    const Path jpeg = picture(office.app.folder, "pictures/of/the/company/one.jpg", "JPEG", 32);
    // Three pixels make rows that end in padding, so the file ends in zero bytes.
    const Path bitmap = picture(office.app.folder, "one.bmp", "BMP", 3);
    const std::string bytes = readFile(bitmap);
    // Three pixels of three bytes make 9, filled up to 12 per row. Without a zero at the end the
    // test would not show that trailing zeros survive the memo.
    ASSERT_EQ(bytes.back(), '\0');
    office.with("library", [&](Form& form) {
        auto& library = dynamic_cast<Library&>(form);
        // The choices are used up in this order: the path's button comes first and gets the JPEG,
        // the photo's gets the bitmap.
        office.dialogs.files = {jpeg, bitmap};
        const auto choose = [&](bool photoToo) {
            for (QPushButton* button : form.findChildren<QPushButton*>()) {
                if (button->toolTip() == "選擇" || (photoToo && button->text() == "新增"))
                    button->click();
            }
        };
        library.enter(FormState::Browse);
        choose(true); // refused while browsing
        // Both files still waiting means that no choice was made at all.
        EXPECT_EQ(office.dialogs.files.size(), 2u);
        library.enter(FormState::Edit);
        choose(true);
        EXPECT_EQ(form.get(path).str(), "pictures/of/the/company/one.jpg"); // below the working folder
        EXPECT_EQ(photoBytes(form.get(gphoto)), bytes);
        form.refresh();
        int pictures = 0;
        // A label without a picture has a null pixmap, so the sum counts the pictures really on
        // show.
        for (const QLabel* label : form.findChildren<QLabel*>())
            pictures += !label->pixmap().isNull();
        EXPECT_EQ(pictures, 2);
        EXPECT_THAT(office.said(), IsEmpty());

        // A path that fits is kept whole, as stored rows have it; one that fits neither way is refused, never cut.
        const std::string deep = "pictures/of/the/company/and/its/branches/one.jpg";
        const TempFolder outside;
        // The first path has 21 characters and fits as it is, though it lies outside the working
        // folder. The deep one has 48 even when shortened to the working folder, so it is refused
        // in either place. A null second member stands for refusal.
        const std::pair<Path, const char*> cases[] = {{"/srv/pictures/one.jpg", "/srv/pictures/one.jpg"},
                                                      {office.app.folder / deep, nullptr},
                                                      {outside / deep, nullptr}};
        for (const auto& [chosen, kept] : cases) {
            // A known value goes in first, so that a refused choice can be seen to leave the field
            // alone.
            form.set(path, Text("before.jpg"));
            office.dialogs.files = {chosen};
            choose(false);
            EXPECT_EQ(form.get(path).str(), kept ? kept : "before.jpg") << chosen;
            const QStringList said = office.said();
            EXPECT_EQ(said.size(), kept ? 0 : 1) << chosen;
            if (!kept) {
                EXPECT_TRUE(said.value(0).contains(QString::fromStdString(chosen.string()) + ")超過40個字元"))
                    << said.value(0).toStdString();
            }
        }
    });

    // A change made in the picture program comes back once the form is active again.
    office.with("library", [&](Form& form) {
        dynamic_cast<Library&>(form).enter(FormState::Edit);
        form.set(gphoto, photoMemo(bytes));
        for (QPushButton* button : form.findChildren<QPushButton*>()) {
            if (button->text() == "修改")
                button->click();
        }
        ASSERT_EQ(office.desktop.opened.size(), 1);
        // The desktop records what it was asked to open: a copy of the photo on disk, which the
        // test changes in place of the picture program.
        const Path copy = office.desktop.opened.front().toStdString();
        EXPECT_EQ(readFile(copy), bytes);
        const std::string changed = readFile(picture(office.app.folder, "two.bmp", "BMP", 5));
        replaceFile(copy, changed);
        QEvent activated(QEvent::WindowActivate);
        // sendEvent delivers at once, so the memo can be checked on the next line without waiting
        // for a real activation.
        QApplication::sendEvent(&form, &activated);
        EXPECT_EQ(photoBytes(form.get(gphoto)), changed);
    });

    // Through a memo file and back.
    const Path table = office.app.folder / "photos.dbf";
    FreeTable::create(table, Shape({gphoto}), {Row(Shape({gphoto})).set(gphoto, photoMemo(bytes))});
    // Opened anew from its path, so the bytes compared are those read from the stored table and
    // not those of the row just built.
    FreeTable stored(table);
    for (const Row& row : stored.rows())
        EXPECT_EQ(photoBytes(row[gphoto]), bytes);
}

TEST(GoodsTiles, LendingFillsTheTileAndReturningClearsIt) {
    QStringList calls;
    GoodsTile::Services services{
        .borrowadd = [&](const Text& goods, const Text&) { return calls << "lend " + goods.str(), true; },
        .retboradd =
            [&](const Text& goods, const Text& member, const Text& document) {
                return calls << "return " + goods.str() + member.str() + document.str(), true;
            },
        .goods =
            [](const Text&) {
                return std::optional(GoodsTile::Services::Goods{"M7", "B001", "雨傘", Date(2025, 4, 1)});
            },
        .memberName = [](const Text& member) { return member == Text("M7") ? Text("王小明") : Text(); }};
    GoodsTile tile(services);
    tile.click();
    EXPECT_THAT(calls, IsEmpty());

    tile.pgoodno = "G1";
    tile.pgoodname = "舊名";
    // While this is true a click lends and turns it to false; the next click returns the goods and
    // turns it back.
    tile.pgstatus = true;
    tile.refresh();
    EXPECT_EQ(tile.shown(), QStringList({"G1", "舊名", "", ""}));
    tile.click();
    EXPECT_FALSE(tile.pgstatus);
    EXPECT_EQ(tile.ptradeno, Text("B001"));
    EXPECT_EQ(tile.shown(), QStringList({"G1", "雨傘", "M7/王小明", "20250401"}));

    tile.click();
    EXPECT_TRUE(tile.pgstatus);
    // The return is made with the member and document that lending put on the tile: G1, M7 and
    // B001 run together.
    EXPECT_EQ(calls, QStringList({"lend G1", "return G1M7B001"}));
    // Returning empties the name as well, but the goods number stays, so the tile still stands for
    // the same goods.
    EXPECT_TRUE(tile.pctmno.empty() && tile.pctmname.empty() && tile.ptradeno.empty() && tile.pgoodname.empty());
    EXPECT_EQ(tile.pgoodno, Text("G1"));

    tile.pshow = true;
    tile.pgoodno = Text();
    tile.refresh();
    EXPECT_EQ(tile.shown(), QStringList({"", "", "", ""}));
}

} // namespace
} // namespace revoz
