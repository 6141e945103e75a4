// The pick windows of the message and to-do forms: the browse window keeps to the record it was opened on.
#include "framework/controls/grid_view.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz {
namespace {

const TextField sortBox("combo1", 14), searchBox("getkey1", 40);

void clickCell(Form& form, int row, int column) {
    GridView& view = dynamic_cast<Grid&>(*form.control("showgrid1")).view();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(row, column).center());
}

class PickWindows : public ::testing::Test {
protected:
    /// Opens the form's browse window, does `work` there, and answers the row it is on.
    Text browsed(Form& form, const QString& window, const std::function<void(Form&)>& work) {
        office.whenOpens(window, [&](Form& browse) {
            work(browse);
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
    alt(form, 'K');
    EXPECT_EQ(form.get(svevent.tradeno), "B");
    EXPECT_EQ(browsed(form, "looksvevbrs", [](Form&) {}), "B");
    EXPECT_EQ(browsed(form, "looksvevbrs", [](Form& browse) { fill(browse, sortBox, "客戶名稱\t"); }), "B");
    EXPECT_EQ(browsed(form, "looksvevbrs",
                      [](Form& browse) {
                          clickCell(browse, 2, 0);
                          fill(browse, sortBox, "客戶名稱\t");
                      }),
              "C");
    office.whenOpens("looksvevbrs", [](Form& browse) { press(browse, Qt::Key_Escape); });
    alt(form, 'M');
    EXPECT_EQ(form.get(svevent.tradeno), "C"); // cancelling leaves the form where it was
}

TEST_F(PickWindows, TheToDoBrowseSeeksAClosingDateByItsValue) {
    const auto item = [](const char* number, Date closed) {
        return wkmsg.blankRow().set(wkmsg.tradeno, number).set(wkmsg.okdate, closed);
    };
    office.app.marks.put(mark::dateStyle, '3'); // day first, where text and date order differ
    office.add(wkmsg, {item("W1", {2025, 3, 1}), item("W2", {2025, 3, 5}), item("W3", {}), item("W4", {2024, 12, 9})});
    Form& form = office.open("wkmsg");
    const auto seek = [&](const QString& typed) {
        office.whenOpens("lookwkmsgbrs", [&](Form& browse) {
            fill(browse, sortBox, "結案日期\t");
            fill(browse, searchBox, typed + "\t");
            click(browse, "Command1");
        });
        alt(form, 'M');
        return form.get(wkmsg.tradeno);
    };
    EXPECT_EQ(seek("04/03/2025"), "W2");
    EXPECT_EQ(seek("31/12/2024"), "W1"); // after W4 by date, though not as text
    EXPECT_EQ(seek("not a date"), "W1"); // stays where the window came back to
}

} // namespace
} // namespace revoz
