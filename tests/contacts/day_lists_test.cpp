// The day's lists of messages and to-do items: which rows they show and in what colour, the closed tick that opens the
// one-record edit, and that edit's save against another workstation.
#include "framework/controls/grid_view.h"
#include "framework/focus_gate.h"
#include "platform/os/files.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz {
namespace {

// Runs one set of tests over two lists, the messages and the to-do items. A DayList gives the
// window names and fields in which they differ, and the DayLists fixture takes one as its
// parameter and builds rows, clicks cells and reads the grid through it. The edit opens inside the
// click or key press on a tick, so its handler is registered with whenOpens beforehand. Dates are
// counted from the fixed day that Office supplies.
const Date today = Office::today;

/// What differs between the two lists.
struct DayList {
    const char* list;
    const char* edit;
    // The fixture finds the table through this field, so the other fields must belong to the same
    // table.
    const TextField& number;
    const DateField& date;
    const NumberField& closed;
    const DateField& closing;
    const NumberField& urgency;
    /// A field that the edit shows and a second workstation changes.
    const TextField& text;
};
const DayList messages{"registry",      "newsvevent",    svevent.tradeno, svevent.tradedate,
                       svevent.clsmark, svevent.clsdate, svevent.impmark, svevent.askmemo};
const DayList todos{"wkregistry", "newwkmsg",   wkmsg.tradeno, wkmsg.tradedate,
                    wkmsg.okmark, wkmsg.okdate, wkmsg.impmark, wkmsg.wkmemo};

class DayLists : public ::testing::TestWithParam<const DayList*> {
protected:
    const DayList& list = *GetParam();
    const Table& table = *list.number.table;

    // By default a record is open and has urgency 0, so a test names only what matters to it.
    Row record(const Text& number, Date day, int urgency = 0, int closed = 0) const {
        return table.blankRow()
            .set(list.number, number)
            .set(list.date, day)
            .set(list.urgency, urgency)
            .set(list.closed, closed);
    }

    // The cast is to a reference, so a control that is no Grid throws at once and gives no null
    // pointer.
    static GridView& view(Form& form) { return dynamic_cast<Grid&>(*form.control("xbrowse1")).view(); }
    static void clickCell(Form& form, int row, int column) {
        // cellRect counts from the viewport's corner, so the click must go to the viewport and not
        // to the view itself.
        QTest::mouseClick(view(form).viewport(), Qt::LeftButton, {}, view(form).cellRect(row, column).center());
    }
    /// The numbers listed, column 5.
    static QStringList listed(Form& form) {
        QStringList numbers;
        for (int row = 0; row < view(form).model()->rowCount(); ++row)
            numbers << view(form).model()->index(row, 4).data().toString();
        return numbers;
    }
    static QColor colourOf(Form& form, int row) {
        return view(form).model()->index(row, 1).data(Qt::BackgroundRole).value<QColor>();
    }

    Office office;
};

TEST_P(DayLists, ShowTheDayAndEarlierOpenRecordsInTheColoursOfTheirUrgency) {
    // OLD is left out because it is both earlier and closed, and LATER because it is tomorrow's.
    // The rest come oldest first, and within today N0 comes before N9 although N9 was added first.
    office.add(table, {record("N9", today, 9), record("N4", today - 1, 4), record("OLD", today - 2, 0, 1),
                       record("N12", today - 40, 12), record("LATER", today + 1), record("N0", today, 0)});
    // Written before the list opens, this gives urgency 9 a blue of its own.
    replaceFile(office.app.resolve(QString("prg\\Scr_") + list.list + ".prg"), "ooKey.prgb9 = \"0,0,255\";\n");
    office.with(list.list, [&](Form& form) {
        EXPECT_THAT(listed(form), ElementsAre("N12", "N4", "N0", "N9"));
        EXPECT_EQ(colourOf(form, 0), QColor(Qt::white)); // 12 is no urgency
        EXPECT_EQ(colourOf(form, 1), QColor(255, 148, 40));
        EXPECT_EQ(colourOf(form, 2), QColor(255, 255, 255));
        EXPECT_EQ(colourOf(form, 3), QColor(0, 0, 255)); // the script's colour for 9

        // N4, N0 and N9 are later than today - 2, and OLD, though of that very day, is closed and
        // far younger than 40 days. N12 is 40 days old counted from today, though only 38 from the
        // day asked for, and it is listed.
        form.set(DateField("ldtoday"), today - 2);
        form.set(NumberField("lndays", 4), 40);
        click(form, "querybtn");
        EXPECT_THAT(listed(form), ElementsAre("N12"));
    });
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_P(DayLists, AnEmptyListNeverGainsARow) {
    office.with(list.list, [&](Form& form) {
        clickCell(form, 0, 0);
        press(form, Qt::Key_Down);
        press(form, Qt::Key_Space);
        EXPECT_EQ(view(form).model()->rowCount(), 0);
    });
    // The table is checked as well as the grid, so a row saved but not shown would also be
    // noticed.
    EXPECT_THAT(office.all(table), IsEmpty());
}

TEST_P(DayLists, EscapeEndsTheListAsItsLastButtonDoes) {
    office.with(list.list, [&](Form& form) {
        press(form, Qt::Key_Escape);
        EXPECT_FALSE(office.app.isnullobj(list.list));
    });
}

TEST_P(DayLists, RunByKeyboardAlone) {
    office.add(table, {record("NOW", today), record("TWO", today - 2)});
    office.with(list.list, [&](Form& form) {
        // The typing below starts from the date box, so without the focus there the rest would
        // prove nothing.
        ASSERT_TRUE(hasFocus(form, "ldtoday"));
        press(form, Qt::Key_Space); // over the selected date: it stays
        type(form, "\t2\n");        // two days old, and Enter runs the query
        EXPECT_THAT(listed(form), ElementsAre("TWO"));
        EXPECT_EQ(form.get(DateField("ldtoday")), today);
        QStringList buttons;
        // The limit of 12 ends the walk if the focus never reaches closebtn. The last Tab lands on
        // that button, so its caption is collected too.
        for (int tabs = 0; tabs < 12 && !hasFocus(form, "closebtn"); ++tabs) {
            press(form, Qt::Key_Tab);
            // The pointer cast gives null for controls that are not buttons, and those are passed
            // over.
            if (const auto* button = dynamic_cast<const Button*>(form.gate().current()))
                buttons << button->caption();
        }
        // The messages have one button more, 撥電話, for dialling.
        EXPECT_EQ(buttons.join(' '), QString(list.list) == "registry" ? "查詢資料 撥電話 程式調整 結束作業"
                                                                      : "查詢資料 程式調整 結束作業");
        press(form, Qt::Key_Space);
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_P(DayLists, TheTickOpensTheEditAndStaysAsItWas) {
    office.add(table, {record("A", today), record("B", today)});
    int opened = 0;
    office.with(list.list, [&](Form& form) {
        office.whenOpens(list.edit, [&](Form& edit) {
            ++opened;
            EXPECT_EQ(edit.valueOf(list.number), Value(Text("B")));
            // Changed and then cancelled, so neither the list's tick nor the stored field may
            // follow.
            edit.set(list.closed, 1);
            click(edit, "cancelbtn");
        });
        // Row 1 is B and column 0 is the closed tick.
        clickCell(form, 1, 0);
        EXPECT_EQ(opened, 1);
        EXPECT_THAT(listed(form), ElementsAre("A", "B"));
        EXPECT_EQ(view(form).model()->index(1, 0).data(Qt::CheckStateRole), Qt::Unchecked);

        office.whenOpens(list.edit, [&](Form& edit) {
            ++opened;
            click(edit, "cancelbtn");
        });
        press(form, Qt::Key_Space); // the keyboard's way
        EXPECT_EQ(opened, 2);
    });
    EXPECT_THAT(office.all(list.closed), ElementsAre(0, 0));
}

TEST_P(DayLists, BothEditsRunOneAdjustScriptWhoseFaultIsReportedAndStopsOnlyTheScript) {
    office.add(table, {record("A", today)});
    // The script names a control that does not exist. Both lists are tested with this one file,
    // although the to-do edit is called newwkmsg.
    replaceFile(office.app.resolve("prg\\Scr_newsvevent.prg"), "ooKey.nosuch.caption = \"x\";\n");
    bool opened = false;
    office.with(list.list, [&](Form& form) {
        office.whenOpens(list.edit, [&](Form& edit) {
            opened = true;
            click(edit, "cancelbtn");
        });
        clickCell(form, 0, 0);
    });
    EXPECT_TRUE(opened);
    const QStringList said = office.said();
    // One message only: the fault is told once, and opening and cancelling the edit add nothing.
    ASSERT_EQ(said.size(), 1);
    // Only the beginning is compared, as far as the line number; the wording of the fault itself
    // is left free.
    EXPECT_TRUE(said[0].startsWith("調整程式prg\\Scr_newsvevent.prg有誤,請修正\nprg\\Scr_newsvevent.prg 第1行"))
        << said[0].toStdString();
}

TEST_P(DayLists, TheEditWritesOnlyWhatItChangedAndSaysSoWhenTheRecordIsGone) {
    office.add(table, {record("A", today).set(list.text, "first words")});
    // A second Office on the same folder stands for another workstation working on the same data.
    Office other(office.app.folder);
    office.with(list.list, [&](Form& form) {
        office.whenOpens(list.edit, [&](Form& edit) {
            // Runs while the edit is already open, so the edit still holds "first words" when it
            // saves.
            other.app.data.write([&](Transaction& db) {
                db.update(table, db.find(list.number, "A")->id(),
                          [&](Row& row) { row.set(list.text, "written elsewhere"); });
            });
            // The tick's control name differs between the edits. The QString makes this a
            // comparison of text; two plain char pointers would be compared by address.
            click(edit, list.edit == QString("newsvevent") ? "clsmark" : "okmark");
            click(edit, "savebtn");
        });
        clickCell(form, 0, 0);
        // said() hands over what was told since it was last asked, so the later check sees only
        // "無此資料".
        EXPECT_THAT(office.said(), ElementsAre("處理完成"));
        EXPECT_EQ(view(form).model()->index(0, 0).data(Qt::CheckStateRole), Qt::Checked);
        const Row both = office.all(table).at(0);
        // An edit that wrote back its whole row would have put "first words" here again.
        EXPECT_EQ(both[list.text], "written elsewhere");
        EXPECT_EQ(both[list.closed], 1);
        // Nobody entered this date: it comes with the closing.
        EXPECT_EQ(both[list.closing], today);

        // Now the record is removed while the edit is open; the save must report it, must not
        // bring the row back, and the list must drop it.
        office.whenOpens(list.edit, [&](Form& edit) {
            other.app.data.write([&](Transaction& db) { db.remove(table, db.find(list.number, "A")->id()); });
            edit.set(list.text, "too late");
            click(edit, "savebtn");
        });
        clickCell(form, 0, 0);
        EXPECT_THAT(office.said(), ElementsAre("無此資料"));
        EXPECT_THAT(listed(form), IsEmpty());
    });
    EXPECT_THAT(office.all(table), IsEmpty());
}

// The last argument names the two runs in the test report, where GoogleTest would otherwise number
// them.
INSTANTIATE_TEST_SUITE_P(Both, DayLists, ::testing::Values(&messages, &todos),
                         [](const auto& info) { return std::string(info.param == &messages ? "Messages" : "Todos"); });

} // namespace
} // namespace revoz
