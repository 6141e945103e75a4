// The keys that hold on every form: Enter from box to box past a helper, Tab to every button, access keys that nothing
// takes, date boxes under a stray key, and pages turned by keyboard.
#include "framework/controls/grid_view.h"
#include "framework/focus_gate.h"
#include "framework/test_forms.h"

#include <QLineEdit>
#include <QTabWidget>

namespace revoz {
namespace {

const TextField firstBox("first", 10), secondBox("second", 10);
const DateField dayBox("day");

/// Boxes with a button between two of them, a list, and buttons below it.
class Panel : public Form {
public:
    explicit Panel(const Opening& opening) : Form(opening, "面板"), rows(Shape{firstBox}) {
        setContent(Stack{Section{"", Line{text(firstBox, "甲").beside(button(".....", [] {}).named("helper").aside())},
                                 Line{date(dayBox, "日期")}, Line{text(secondBox, "乙")}},
                         grid(rows, {GridColumn(firstBox, "清單")})});
        setFooter(Beside{space(), button("查詢", [this] { ++queries; }).named("querybtn"),
                         button("結束", [this] { finish(); }).named("closebtn")});
    }

    ResultSet rows;
    int queries = 0;
};

/// Two pages and a button below them.
class Book : public Form {
public:
    explicit Book(const Opening& opening) : Form(opening, "分頁") {
        setContent(
            pages({{"一", Section{"", Line{text(firstBox, "甲")}}}, {"二", Section{"", Line{text(secondBox, "乙")}}}}));
        setFooter(Beside{space(), button("確定", [] {}).named("okbtn")});
    }
};

class Keys : public FormTest {
protected:
    Keys() {
        app.forms.add<Panel>("panel");
        app.forms.add<Book>("book");
    }

    /// The names of the controls that Tab, Enter or another key visits in turn.
    static QStringList walk(Form& form, Qt::Key key, int times) {
        QStringList names;
        for (int i = 0; i < times; ++i) {
            press(form, key);
            const Control* now = form.gate().current();
            names << (now ? now->caption() : QString("-"));
        }
        return names;
    }
};

TEST_F(Keys, EnterGoesFromBoxToBoxAndTabReachesEveryButtonOutOfTheListToo) {
    Form& form = office.open("panel");
    ASSERT_TRUE(hasFocus(form, "first"));
    EXPECT_EQ(walk(form, Qt::Key_Return, 4), QStringList({"日期", "乙", "", "甲"})); // the list has no caption
    EXPECT_EQ(walk(form, Qt::Key_Tab, 7), QStringList({".....", "日期", "乙", "", "查詢", "結束", "甲"}));
    // Past the last box Enter goes on to the buttons, as it always did, and presses the one it lands on.
    dynamic_cast<Panel&>(form).rows.append();
    form.focus(secondBox);
    walk(form, Qt::Key_Tab, 2);
    ASSERT_TRUE(hasFocus(form, "querybtn"));
    press(form, Qt::Key_Return);
    EXPECT_EQ(dynamic_cast<Panel&>(form).queries, 1);
}

TEST_F(Keys, AnAccessKeyThatNoButtonTakesTypesNothing) {
    app.marks.put(mark::rights, '1');
    app._xur[{1, 1}] = RightsString("1111110111"); // no adjusting
    Form& form = office.open("small", {MenuPosition{1, 1}});
    alt(form, 'A');
    fill(form, checkin.paybank, "C001");
    press(form, Qt::Key_A, Qt::ControlModifier); // all of it selected, as after Tab
    for (const char letter : {'G', 'O', 'Q'})
        alt(form, letter);
    press(form, Qt::Key_G, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.editor(checkin.paybank).typed(), "C001");
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Keys, ADateBoxIsEmptiedByDeleteAndBackspaceOnlyAndTakesDigitsAsBefore) {
    Form& form = office.open("panel");
    form.set(dayBox, Office::today);
    const auto inBox = [&] { return dynamic_cast<QLineEdit&>(*form.editor(dayBox).focusWidget()).text(); };
    const QString shown = inBox();
    press(form, Qt::Key_Return); // arrives with the whole date selected
    for (const Qt::Key stray : {Qt::Key_Space, Qt::Key_X, Qt::Key_Minus})
        press(form, stray);
    EXPECT_EQ(inBox(), shown);
    type(form, "114 4 1\t"); // a digit replaces the date, and a blank between numbers is a separator
    EXPECT_EQ(form.get(dayBox), Date(2025, 4, 1));
    press(form, Qt::Key_Backtab);
    const QString april = inBox();
    press(form, Qt::Key_End);
    press(form, Qt::Key_Backspace);
    type(form, "2");
    EXPECT_EQ(inBox(), april.chopped(1) + "2");
    press(form, Qt::Key_A, Qt::ControlModifier);
    press(form, Qt::Key_Delete);
    type(form, "\t");
    EXPECT_EQ(form.get(dayBox), Date());
}

TEST_F(Keys, PagesOpenInTheFirstBoxAndTurnByCtrlTabAndCtrlPageKeys) {
    Form& form = office.open("book");
    auto* book = form.findChild<QTabWidget*>();
    ASSERT_TRUE(hasFocus(form, "first"));
    const auto turn = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        press(form, key, Qt::ControlModifier | modifiers);
        return QString::number(book->currentIndex()) + form.gate().current()->caption();
    };
    EXPECT_EQ(turn(Qt::Key_Tab, {}), "1乙");
    EXPECT_EQ(turn(Qt::Key_Tab, {}), "0甲"); // round from the last page to the first
    EXPECT_EQ(turn(Qt::Key_PageDown, {}), "1乙");
    EXPECT_EQ(turn(Qt::Key_PageUp, {}), "0甲");
    EXPECT_EQ(turn(Qt::Key_Backtab, Qt::ShiftModifier), "1乙");
    press(form, Qt::Key_Tab);
    ASSERT_TRUE(hasFocus(form, "okbtn"));
    EXPECT_EQ(turn(Qt::Key_PageUp, {}), "0甲"); // from outside the pages too
}

TEST_F(Keys, CtrlTabLeavesAnyGridBothWaysAndTabStillAddsRows) {
    office.add(checkin, {checkin.blankRow().set(checkin.checkno, "A").set(checkin.outchk, 1)}); // open, undated
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C3").set(ctm.email, "c@example.com")});
    struct Case {
        QString form, before, after;
        bool addsRows;
    };
    for (const auto& [name, before, after, addsRows] :
         {Case{"ckcashin", "loadbtn", "savebtn", true}, Case{"mailctm", "loadbtn", "allbtn", true},
          Case{"panel", "second", "querybtn", false}}) {
        office.with(name, [&](Form& form) {
            if (auto* panel = dynamic_cast<Panel*>(&form))
                panel->rows.append();
            else
                click(form, "loadbtn");
            auto& grid = dynamic_cast<Grid&>(*form.control("xbrowse1"));
            const auto rows = [&] { return grid.view().model()->rowCount(); };
            using Chord = std::tuple<Qt::Key, Qt::KeyboardModifiers, QString>;
            for (const auto& [key, modifiers, target] :
                 {Chord{Qt::Key_Tab, Qt::ControlModifier, after},
                  Chord{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, before}}) {
                press(form, Qt::Key_F6);
                EXPECT_EQ(form.gate().current(), &grid) << name.toStdString();
                press(form, Qt::Key_End, Qt::ControlModifier); // on the last line, where Tab would add one
                const int loaded = rows();
                press(form, key, modifiers);
                EXPECT_TRUE(hasFocus(form, target)) << name.toStdString() << " " << target.toStdString();
                EXPECT_EQ(rows(), loaded) << name.toStdString();
            }
            if (addsRows) {
                press(form, Qt::Key_F6);
                const int loaded = rows();
                for (int cell = 0; cell < 12 && rows() == loaded; ++cell)
                    press(form, Qt::Key_Tab);
                EXPECT_EQ(rows(), loaded + 1) << name.toStdString() << ": Tab past the last cell adds a line";
            }
        });
    }
}

} // namespace
} // namespace revoz
