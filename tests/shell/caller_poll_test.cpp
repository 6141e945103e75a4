// The desktop's watch on a stand-in telephony host, whose tables the test writes as another program would.
#include "contacts/rules/caller_id.h"
#include "framework/poll_timer.h"
#include "platform/os/files.h"
#include "shell/desktop/caller_poll.h"
#include "shell/main_window.h"
#include "support/faulty_disk.h"
#include "support/lock_holder.h"
#include "support/office.h"
#include "support/testing.h"

#include <QApplication>

namespace revoz {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Rows of (callid, telidno, wstatus, minutes after nine), as the host writes them.
void writeCalls(const Path& folder, const std::string& rows, const char* file = "fstatus.dbf") {
    // The rows are pasted into the script as Python tuples, so they must be valid Python source.
    // The folder arrives as sys.argv[1]. Minutes count from nine o'clock, so 5 gives 09:05, and
    // the date, time and DateM columns all come from that one moment. Naming the fields makes a
    // new table, so a second call replaces the calls of the first.
    python(QString::fromStdString(R"(
import dbf, datetime
t = dbf.Table(sys.argv[1] + '/)" + std::string(file) +
                                  R"(', 'callid C(20); telidno C(10); wstatus C(1); datadate D; ttime C(5); DateM T',
              dbf_type='vfp', codepage='cp950')
t.open(dbf.READ_WRITE)
for callid, telidno, wstatus, minutes in [)" +
                                  rows + R"(]:
    at = datetime.datetime(2025, 3, 15, 9) + datetime.timedelta(minutes=minutes)
    t.append((callid, telidno, wstatus, at.date(), at.strftime('%H:%M'), at))
t.close()
)"),
           folder);
}

TEST(TelephonyHost, TheEarliestWaitingCallOfTheExtensionIsTaken) {
    const TempFolder host;
    EXPECT_EQ(waitingCall(host.path(), "1"), std::nullopt);
    writeCalls(host.path(), "('0911', '12', '1', 1), ('0922', ' 1 ', '1', 5), ('0933', '1', '1', 3), "
                            "('0944', '1', '2', 0), ('0955', '', '1', 4)");
    // For extension 1, 0933 at minute 3 goes before 0955 at 4 and 0922 at 5; 0944 is earlier but
    // has status 2, and 0911 belongs to 12. A call without an extension is for everyone, so 7 gets
    // 0955. An empty extension takes the calls of all, and 0911 at minute 1 is the earliest
    // waiting.
    const std::pair<const char*, const char*> cases[] = {{"1", "0933"}, {"12", "0911"}, {"", "0911"}, {"7", "0955"}};
    for (const auto& [extension, number] : cases)
        EXPECT_EQ(waitingCall(host.path(), extension), Text(number)) << extension;
    // An unreadable table counts as no call and raises no error.
    replaceFile(host / "fstatus.dbf", "not a table");
    EXPECT_EQ(waitingCall(host.path(), "1"), std::nullopt);
}

// A running main window whose desktop watches a host folder that has no table at first. A test
// writes the calls, gives the ticks by hand and looks at the panel and at the windows that open.
class CallerPoll : public ::testing::Test {
protected:
    CallerPoll() {
        makeFolders(app.resolve("host"));
        app.marks.put(mark::callerId, '1');
        app.marks.put(mark::answerCalls, '1');
        app.marks.put(mark::telephonyFolder, "host/");
        app._xtelidno = "1";
        // C002 is stored first and has the number within a list; C001 has it with dashes. Both
        // must match 0912345678, so the choice between them falls to the code and not to the row
        // order.
        office.add(
            ctm, {ctm.blankRow().set(ctm.ctmno, "C002").set(ctm.ctmname, "乙公司").set(ctm.tellist, "111,0912345678,"),
                  ctm.blankRow().set(ctm.ctmno, "C001").set(ctm.ctmname, "甲公司").set(ctm.mobtel, "0912-345-678")});
        // S002 shares the customers' number, which shows that customers go before suppliers. S001
        // is found by 22223333, without the area code 02.
        office.add(sup, {sup.blankRow().set(sup.supno, "S001").set(sup.supname, "丙廠商").set(sup.tel1, "02-2222-3333"),
                         sup.blankRow().set(sup.supno, "S002").set(sup.supname, "丁廠商").set(sup.tel1, "0912345678")});
        window = std::make_unique<MainWindow>(app);
        window->show();
        window->beginWork();
        QApplication::processEvents();
        desktop = app.activeForm();
        // A missing timer, or one of another type, leaves null here, which the first test on this
        // fixture asserts against.
        timer = dynamic_cast<PollTimer*>(desktop->findChild<QObject*>("calltimer"));
        // The test gives every tick itself: a live one would come whenever a step took longer than a second.
        startedByTheDesktop = timer && timer->isActive();
        if (timer)
            timer->stop();
    }

    // Events are processed after the tick, so what it posted has run by the time this returns.
    void tick() {
        timer->tick();
        QApplication::processEvents();
    }
    CallerPanel& panel() { return *desktop->findChild<CallerPanel*>("callpanel"); }
    QStringList openForms() {
        QStringList names;
        for (const Form* form : app.openForms())
            names << form->name();
        return names;
    }
    void closeAll() {
        app.closeAll();
        QApplication::processEvents();
    }

    // The order matters: app refers into office, and window, declared after both, is destroyed
    // before the office it works on.
    Office office;
    Workspace& app = office.app;
    std::unique_ptr<MainWindow> window;
    Form* desktop = nullptr;
    PollTimer* timer = nullptr;
    bool startedByTheDesktop = false;
};

TEST_F(CallerPoll, OpensTheCallersEditorAgainAfterItClosesWhileTheCallWaits) {
    ASSERT_TRUE(timer && startedByTheDesktop);
    tick(); // no table: nothing
    EXPECT_FALSE(panel().isVisible());
    writeCalls(app.resolve("host"), "('0912345678', '1', '1', 0)");
    // The table belongs to the other program, so its bytes must be the same after the ticks.
    const std::string before = readFile(app.resolve("host/fstatus.dbf"));
    int opened = 0;
    // Runs while the editor is open, inside the outer tick. The count of 1 afterwards shows that
    // the tick given in here opened no second editor.
    const auto answer = [&](Form& form) {
        ++opened;
        EXPECT_EQ(form.get(ctm.ctmno), "C001"); // the lower code, and no supplier
        EXPECT_EQ(form.arguments.menu, (MenuPosition{6, 1}));
        EXPECT_EQ(panel().number(), "0912345678");
        EXPECT_EQ(panel().name(), "甲公司");
        tick(); // the window's own ticks are let go
        form.finish();
    };
    office.whenOpens("ctm", answer);
    tick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(app._xtelstatus, 0);
    // The row still has status 1, so closing the editor does not settle the call and the next tick
    // opens it again.
    office.whenOpens("ctm", answer);
    tick();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(readFile(app.resolve("host/fstatus.dbf")), before);
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(CallerPoll, AnEditorOpenedByHandOrAMissingRightKeepsToThePanel) {
    writeCalls(app.resolve("host"), "('22223333', '1', '1', 0)");
    office.whenOpens("ctm", [&](Form& form) {
        tick();
        EXPECT_EQ(panel().name(), "丙廠商");
        form.finish();
    });
    // The customer editor opened by hand holds back the supplier's editor; the panel names the
    // supplier meanwhile.
    app.open("ctm", {MenuPosition{6, 1}});
    EXPECT_THAT(office.said(), IsEmpty()); // no window opened meanwhile
    bool opened = false;
    office.whenOpens("sup", [&](Form& form) {
        opened = true;
        EXPECT_EQ(form.get(sup.supno), "S001");
        form.finish();
    });
    tick();
    EXPECT_TRUE(opened);

    // With rights in force and the first digit for suppliers' menu position 0, the tick opens no
    // editor and shows no refusal either, since nobody asked for the window.
    app.marks.put(mark::rights, '1');
    app._xur[{6, 2}] = RightsString("0111111");
    tick();
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(CallerPoll, WaitsWhileAWindowOpenedFromTheDesktopIsUp) {
    app.marks.put(mark::mail, '1');
    app.marks.put(mark::sms, '1');
    writeCalls(app.resolve("host"), "('0912345678', '1', '1', 0)");
    // Each name is both the control clicked on the desktop and the window it opens.
    for (const char* window : {"addmail", "addmsg2", "registry"}) {
        bool up = false;
        office.whenOpens(window, [&](Form& form) {
            up = true;
            tick();
            EXPECT_EQ(panel().name(), "甲公司") << "the call shows all the same";
            form.finish();
        });
        click(*desktop, window);
        // Without this, a click that opened nothing would pass, as the checks inside the window
        // would not have run.
        EXPECT_TRUE(up) << window;
        EXPECT_THAT(office.said(), IsEmpty()) << "no editor over " << window;
        bool opened = false;
        office.whenOpens("ctm", [&](Form& form) {
            opened = true;
            form.finish();
        });
        tick();
        EXPECT_TRUE(opened) << "once " << window << " has closed";
    }
}

TEST_F(CallerPoll, AnUnlistedCallerGetsTheCallerWindowAgainWhileTheCallWaits) {
    // The number is in neither customers nor suppliers, and the blank extension lets the call
    // reach extension 1.
    writeCalls(app.resolve("host"), "('0800', '', '1', 0)");
    for (int round = 0; round < 2; ++round) {
        bool opened = false;
        office.whenOpens("tunknow", [&](Form& window) {
            opened = true;
            EXPECT_EQ(window.get(TextField("callid", 20)), "0800");
            EXPECT_EQ(panel().name(), "未知來電");
            window.finish();
        });
        tick();
        EXPECT_TRUE(opened);
        EXPECT_EQ(app._xtelstatus, 0);
    }
}

TEST_F(CallerPoll, WithoutPopUpShowsTheUnknownCallerAndHidesThePanelOnceTheCallIsOver) {
    app.marks.put(mark::answerCalls, '0');
    writeCalls(app.resolve("host"), "('0800', '1', '1', 0)");
    tick();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().name(), "未知來電");
    EXPECT_THAT(openForms(), IsEmpty());
    // The same call, now with status 2, no longer counts as waiting.
    writeCalls(app.resolve("host"), "('0800', '1', '2', 0)");
    // Set by hand, so that the 0 checked below can come only from the tick.
    app._xtelstatus = 1;
    tick();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(app._xtelstatus, 0);
}

TEST_F(CallerPoll, AFailingTickEndsThereAndItsBoxComesOnceTillATickGoesThrough) {
    app.marks.put(mark::answerCalls, '0');
    writeCalls(app.resolve("host"), "('0912345678', '1', '1', 0)");
    FaultyDisk disk;
    bool broken = true;
    // Throwing before the read makes just the customers' table fail. The flag is captured by
    // reference, so the test can break and mend the disk between ticks.
    disk.before = [&](std::string_view call, const Path& path) {
        if (broken && call == "read" && path.filename() == "CTM.DBF")
            throw FileError(path, "讀取失敗");
    };
    // Three failing ticks give one box. The good tick at the end of the round makes the next
    // failure news again, so the second round gives one box as well.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i)
            tick();
        // Takes the boxes since the last call; if they piled up, the second round would count two.
        const QStringList said = office.said();
        EXPECT_EQ(said.size(), 1) << round;
        EXPECT_TRUE(said.value(0).contains("讀取失敗")) << said.join("; ").toStdString();
        broken = false;
        tick();
        EXPECT_EQ(panel().name(), "甲公司");
        broken = true;
    }
}

TEST_F(CallerPoll, ATickWhileASaveWaitsForTheDataGivesUpQuietlyAndTheNextOneLooksAgain) {
    app.marks.put(mark::answerCalls, '0');
    writeCalls(app.resolve("host"), "('0912345678', '1', '1', 0)");
    // No patience, so the save goes into its wait at once instead of first trying for a while.
    app.data.lockPatience = 0ms;
    Station other = lockHolder(app.data.path()); // another workstation, in the middle of its save
    other("take");
    office.dialogs.endWaitAfter = 3;
    int ticks = 0;
    // Ticks arrive in the middle of the save's wait, while the other workstation holds the lock.
    // Each has to end without an exception, and the empty said() below shows that none put up a
    // box.
    office.dialogs.meanwhileWaiting = [&] {
        ++ticks;
        EXPECT_NO_THROW(tick());
    };
    // The wait is ended while the lock is still held, so the save is given up and the attempt
    // reports false.
    EXPECT_FALSE(app.attempt([&] { app.data.write([](Transaction& db) { db.append(ctm, ctm.blankRow()); }); }));
    office.dialogs.meanwhileWaiting = nullptr;
    // Proves that ticks really came during the wait; otherwise the checks within them would mean
    // nothing.
    EXPECT_GT(ticks, 0);
    other("let go");
    EXPECT_THAT(office.said(), IsEmpty());
    tick();
    EXPECT_EQ(panel().name(), "甲公司");
}

} // namespace
} // namespace revoz
