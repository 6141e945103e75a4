/*
 * Has another station hold the lock on the data and follows what a write or a save does meanwhile.
 * The first tests use the real wait window, worked from a timer callback that runs inside the
 * wait; the later ones use scripted dialogs, which are told when to end the wait. Either the work
 * goes on once the lock is free, or the wait is ended, nothing is stored and a form keeps its
 * text, focus and caret. The lock patience is set to zero, so that a held lock leads to the wait
 * without a delay.
 */
#include "framework/controls/grid_view.h"
#include "framework/focus_gate.h"
#include "framework/poll_timer.h"
#include "framework/test_forms.h"
#include "framework/window_dialogs.h"
#include "support/lock_holder.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace revoz {
namespace {

using namespace std::chrono_literals;

QWidget* shownWaitWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Visibility is asked for too, since Qt lists hidden windows as well until they are
        // destroyed. Null means that no wait is on the screen.
        if (window->objectName() == "keepTrying" && window->isVisible())
            return window;
    }
    return nullptr;
}

/// A second workstation whose messages are real windows.
struct WindowedStation {
    explicit WindowedStation(const Path& folder) : app(folder, allDatabases(), windows, desktop) {
        app.data.lockPatience = 0ms;
    }

    // Declared before app, which is handed both: members are built in this order and destroyed in
    // reverse, so app is gone before they are.
    WindowDialogs windows;
    RecordingDesktop desktop;
    Workspace app;
};

Row cheque(const char* number) {
    return checkin.blankRow().set(checkin.checkno, number);
}

TEST(WaitForTheData, TheWaitWindowKeepsTryingAndTheWriteGoesOnByItselfOnceTheLockIsFree) {
    Office office;
    WindowedStation clerk(office.app.folder);
    Station other = lockHolder(clerk.app.data.path());
    other("take");
    QStringList seen;
    // Queued before the write is called, because the write does not return while it waits; the
    // callback runs from the event loop of the wait.
    QTimer::singleShot(0, [&] {
        QWidget* window = shownWaitWindow();
        ASSERT_TRUE(window);
        seen << window->findChild<QLabel*>()->text();
        auto* retry = window->findChild<PollTimer*>("retry");
        // The window's own timer is stopped and ticked by hand, so that the retries come at known
        // points: one while the lock is held and one after it is free.
        retry->stop();
        retry->tick();
        seen << (shownWaitWindow() ? "still up" : "gone");
        // Other work meanwhile, such as a timer's, gives up at once rather than opening a window of its own.
        EXPECT_THROW(clerk.app.data.read([](Reader&) { return 0; }), LockWaitEnded);
        other("let go");
        retry->tick();
        seen << (shownWaitWindow() ? "still up" : "gone");
    });
    clerk.app.data.write([](Transaction& db) { db.append(checkin, cheque("A")); });
    // Also proves that the callback ran to its end, for a failed ASSERT in there leaves the
    // callback and not the test.
    EXPECT_THAT(seen, ElementsAre("目前檔案被鎖定,請重試", "still up", "gone"));
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("A"));
}

TEST(WaitForTheData, EndingTheWaitGivesUpTheWorkAndNothingIsStored) {
    Office office;
    WindowedStation clerk(office.app.folder);
    Station other = lockHolder(clerk.app.data.path());
    other("take");
    for (const auto& end : std::vector<std::function<void(QWidget&)>>{
             [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
             [](QWidget& window) {
                 window.findChild<QWidget*>("stop")->setFocus();
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
             }}) {
        QTimer::singleShot(0, [&] {
            QWidget* window = shownWaitWindow();
            ASSERT_TRUE(window);
            // With the timer stopped no retry can come in between. The window is made active next,
            // because the keys go to whatever widget has the focus.
            window->findChild<PollTimer*>("retry")->stop();
            QApplication::setActiveWindow(window);
            end(*window);
        });
        EXPECT_THROW(clerk.app.data.write([](Transaction& db) { db.append(checkin, cheque("A")); }), LockWaitEnded);
        EXPECT_FALSE(clerk.app.data.busy());
    }
    other("let go");
    EXPECT_THAT(office.all(checkin.checkno), IsEmpty());
    // B is stored without A, which shows that the ended writes were dropped and not put off until
    // the lock was free.
    EXPECT_TRUE(
        clerk.app.attempt([&] { clerk.app.data.write([](Transaction& db) { db.append(checkin, cheque("B")); }); }));
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("B"));
}

using RecordBarWaiting = FormTest;

TEST_F(RecordBarWaiting, ASaveWhoseWaitIsEndedKeepsAllThatWasTypedAndGoesOnByItselfTheNextTime) {
    app.data.lockPatience = 0ms;
    Station other = lockHolder(app.data.path());
    Form& form = office.open("small");
    alt(form, 'A');
    type(form, "N1\n青山");
    // Taken after the form is open and filled, so that it is the save that meets the lock.
    other("take");
    office.dialogs.endWaitAfter = 2;
    alt(form, 'S');
    EXPECT_THAT(office.dialogs.waits, ElementsAre("目前檔案被鎖定,請重試"));
    EXPECT_THAT(office.said(), IsEmpty()); // the clerk ended the wait, and needs no box to say so
    EXPECT_EQ(form.state(), FormState::Add);
    EXPECT_EQ(form.get(checkin.checkno), "N1");
    EXPECT_EQ(form.get(checkin.paybank), "青山");

    // The next wait goes on by itself as soon as the other workstation lets go.
    office.dialogs.endWaitAfter = -1;
    int tries = 0;
    office.dialogs.meanwhileWaiting = [&] {
        // Letting go on the third call makes the save try more than once before it gets through.
        if (++tries == 3)
            other("let go");
    };
    alt(form, 'S');
    EXPECT_EQ(form.state(), FormState::Browse);
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_THAT(office.all(checkin.paybank), ElementsAre("青山"));
}

TEST_F(RecordBarWaiting, AfterAWaitThatIsEndedTheFocusStaysInItsCellWhenAddingAndWhenEditing) {
    app.data.lockPatience = 0ms;
    app.marks.put(mark::noQuestionAfterSave, '0');
    office.add(account, {account.blankRow().set(account.accno, "A1")});
    Station other = lockHolder(app.data.path());
    struct Case {
        QString form, head; ///< typed into the head of a new document
        const TextField& memo;
    };
    for (const auto& [name, head, memo] :
         {Case{"document", "D1\n", pcashitem.meno}, Case{"bankio", "\nA1\n", bkioitem.bkmemo}}) {
        Form& form = office.open(name);
        auto& grid = dynamic_cast<Grid&>(*form.control("xbrowse1"));
        // Puts into one string whether the gate has the grid as its current control, the row and
        // column of the current cell, and whether the form's focus lies in the grid. A 1 stands
        // for true, so comparing two strings compares all of it.
        const auto where = [&] {
            const QModelIndex cell = grid.view().currentIndex();
            return QString("%1 %2,%3 %4")
                .arg(form.gate().current() == &grid)
                .arg(cell.row())
                .arg(cell.column())
                .arg(form.focusWidget() == grid.focusWidget())
                .toStdString();
        };
        // Editing works on the record stored in the round before it, so adding has to come first.
        for (const char state : {'A', 'E'}) {
            alt(form, state);
            if (state == 'A')
                type(form, head);
            press(form, Qt::Key_F6);
            if (name == "bankio")
                type(form, "\t1140301\t");
            type(form, "a");
            const std::string before = where();
            other("take");
            office.dialogs.endWaitAfter = 1;
            press(form, Qt::Key_F3);
            other("let go");
            EXPECT_EQ(where(), before) << name.toStdString() << " " << state;
            EXPECT_EQ(form.state(), state == 'A' ? FormState::Add : FormState::Edit);
            office.dialogs.endWaitAfter = -1;
            office.dialogs.answers = {Answer::No};
            press(form, Qt::Key_F3); // the lock is free now
            EXPECT_THAT(office.all(memo), ElementsAre("a")) << name.toStdString() << " " << state;
        }
        form.finish();
    }
    EXPECT_THAT(office.dialogs.waits, testing::Each(QString("目前檔案被鎖定,請重試")));
    // Two forms, with one ended wait for adding and one for editing.
    EXPECT_EQ(office.dialogs.waits.size(), 4);
}

TEST_F(RecordBarWaiting, AfterAWaitThatIsEndedTheCaretStaysWhereItWas) {
    app.data.lockPatience = 0ms;
    office.add(account, {account.blankRow().set(account.accno, "A1")});
    Station other = lockHolder(app.data.path());
    struct Case {
        const char* name;
        QString form, before; ///< what is typed from the form's first box, and then into the box
        const TextField& field;
        QString typed, after; ///< typed in front of the caret's last move, and after the wait
        Text stored;
    };
    // What is typed after the wait shows where the caret was: left at the end, it makes R1R2. In
    // the line it stands between two characters, so 丙 makes 甲丙乙, where a caret sent to the end
    // would make 甲乙丙.
    const Case cases[] = {
        {"the bank document's remark", "bankio", "\nA1\n\t\t", bankio.rem, "R1", "R2", "R1R2"},
        {"a line of the bank document", "bankio", "\nA1\n", bkioitem.bkmemo, "甲乙", "丙", "甲丙乙"},
        {"the customer's remark", "ctm", "", ctm.rem, "R1", "R2", "R1R2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto work = [&](Form& form) {
            alt(form, 'A');
            if (test.form == "ctm") {
                fill(form, ctm.ctmno, "C9\n");
                fill(form, ctm.rem, test.typed);
            } else if (&test.field == &bankio.rem) {
                type(form, test.before);
                fill(form, bankio.rem, test.typed);
            } else {
                type(form, test.before);
                press(form, Qt::Key_F6);
                type(form, "\t1140301\t" + test.typed);
                press(form, Qt::Key_Left); // between the two characters
            }
            other("take");
            office.dialogs.endWaitAfter = 1;
            alt(form, 'S');
            other("let go");
            office.dialogs.endWaitAfter = -1;
            type(form, test.after);
            office.dialogs.answers = {Answer::No};
            alt(form, 'S');
            // Two of the cases use the bank form, so its tables can hold a row from the first when
            // the second is checked. The last row is the one just added.
            EXPECT_EQ(office.all(test.field).back(), test.stored);
            form.finish();
        };
        // The cast makes both branches void, as work returns nothing.
        test.form == "ctm" ? void(office.with("ctm", work)) : work(office.open(test.form));
    }
}

} // namespace
} // namespace revoz
