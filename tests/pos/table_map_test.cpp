// The table map: its buttons inside the development host, on tables in the data folder that two workstations share.
#include "platform/tables/free_table.h"
#include "pos/development_host.h"
#include "pos/rules/second_screen.h"
#include "pos/rules/table_map_tables.h"
#include "pos/table_map_host.h"
#include "support/faulty_disk.h"
#include "support/office.h"
#include "support/testing.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace revoz::pos {
namespace {

using testing::ElementsAre;

// Drives the table map by touches on its table buttons and checks the messages, the marks and the
// rows stored on disk. The fixture's station has four tables, A1 dining with order T1, A2 and A3
// empty, A4 checked out; a second station opened on the same folder plays another workstation.
// command() sets what a touch means, and for a move or a merge the first touch picks the main
// table and later touches act on it. The ordering window and the message boxes are replaced by
// lambdas, which lets a test act at the other station in the middle of a touch.
Row table(int key, const char* number, const char* state = "", const char* arrival = "") {
    return tstable.blankRow()
        .set(tstable.areano, Text("A"))
        .set(tstable.pkno, key)
        .set(tstable.line_no, key)
        .set(tstable.tableno, Text(number))
        .set(tstable.tablename, Text("窗邊"))
        .set(tstable.tbleft, 20 + 130 * (key - 1))
        .set(tstable.tbtop, 20)
        .set(tstable.tbwidth, 100)
        .set(tstable.tbheight, 80)
        .set(tstable.nowcond, Text(state))
        .set(tstable.intime, Text(arrival));
}

/// A workstation with the table map.
struct Station {
    // Passing another station's folder puts both on the same files. Their run ids must differ,
    // because a seat is marked with the run id of the station that holds it.
    explicit Station(const Path& folder = {}, const char* run = "RUN-A") : office(folder, {&tableMapDatabase}) {
        registerDevelopmentHost(office.app.forms);
        office.app._xsysrunid = run;
        office.app._xnowuser = Text("U1");
        office.app.marks.put(Mark{'8', 369}, '1'); // the signed-in user's staff number, without a check
    }
    /// Works on the open map.
    void withMap(const std::function<void(TableMapHost&)>& work) {
        // The map exists just for the duration of work. A failed ASSERT inside work returns from
        // work alone, so the form is still closed afterwards.
        office.with("postable", [&](Form& form) {
            work(static_cast<TableMapHost&>(form));
            form.close();
        });
    }
    Office office;
};

class TableMap : public testing::Test {
protected:
    TableMap() {
        // A1 carries the state that a move has to take along: its condition, arrival time, 4
        // people and the amount 880.
        a.office.add(tstable, {table(1, "A1", "用餐中", "12:00").set(tstable.inpeople, 4).set(tstable.tamount, 880),
                               table(2, "A2"), table(3, "A3"), table(4, "A4", "已結帳")});
        // The order is tied to its table by DESKNO, which has to follow when the order moves.
        a.office.add(toutp, {toutp.blankRow().set(toutp.tradeno, Text("T1")).set(toutp.deskno, Text("A1"))});
        a.office.add(psusermark,
                     {psusermark.blankRow().set(psusermark.logno, Text("U1")).set(psusermark.salesno, Text("S1"))});
    }

    /// The stored rows of the tables, as an independent reader sees them.
    std::string stored(const char* fields = "TABLENO NOWCOND INTIME INPEOPLE TAMOUNT OPMARK OPUSER") {
        // Prints one line per row in stored order, with the fields asked for, in the order asked,
        // and a bar between them. Tests compare the start or end of this text, so the order of the
        // fields matters.
        return python(QString("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                              "    print(*[r[f] for f in '%1'.split()], sep='|')")
                          .arg(fields),
                      a.office.app.data.path() / "tstable.dbf");
    }
    std::string heads() {
        return python(
            "import dbfread\nfor r in dbfread.DBF(sys.argv[1]):\n    print(r['TRADENO'], r['DESKNO'], sep='|')",
            a.office.app.data.path() / "toutp.dbf");
    }

    Station a;
};

TEST_F(TableMap, OnlyOneWorkstationTakesTheSeatAndItIsLetGoWhenTheOrderingFormFails) {
    Station b(a.office.app.folder, "RUN-B");
    std::vector<OrderingCall> calls;
    bool bOrdered = false;
    a.withMap([&](TableMapHost& mapA) {
        // The maps are nested so that both are open at once, each with what it read when it
        // opened.
        b.withMap([&](TableMapHost& mapB) {
            mapB.host.windows.output4 = [&](const OrderingCall&) { bOrdered = true; };
            // Runs inside A's touch, at the point where the ordering window would be open. What it
            // checks therefore holds during ordering, not after it.
            mapA.host.windows.output4 = [&](const OrderingCall& call) {
                calls.push_back(call);
                // The seat must already be marked on disk before the ordering window opens. The 13
                // characters cover the row of A1, its line break and the next table number.
                EXPECT_EQ(stored("TABLENO OPMARK OPUSER").substr(0, 13), "A1|1|RUN-A\nA2");
                mapB.table(1)->execbtn->click(); // the other workstation, while this one orders
                EXPECT_EQ(b.office.said(), QStringList{"目前此桌RUN-A已在點餐中"});
                // A refused touch must leave the timer running.
                EXPECT_TRUE(mapB.timer1.isActive());
                // Whatever the other workstation read before, its conditional update takes nothing.
                bool took = true;
                // took starts as true, so the check below also fails if the write never runs its
                // body.
                fileWrite(b.office.app.data)(
                    [&](MapStore& store) { took = takeSeat(store, Text("A"), Text("A1"), Text("RUN-B")); });
                EXPECT_FALSE(took);
                // Ends A's ordering with an error. A's touch has to catch it, show its text, let
                // the seat go and start the timer again, as checked further down.
                throw Error("點餐畫面無法開啟");
            };
            mapA.table(1)->execbtn->click();
        });
        EXPECT_TRUE(mapA.timer1.isActive());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].tableno, Text("A1"));
        EXPECT_EQ(calls[0].area, Text("A"));
        EXPECT_EQ(calls[0].staff, Text("S1"));
        EXPECT_EQ(calls[0].time, Text("09:42"));
    });
    EXPECT_FALSE(bOrdered);
    EXPECT_EQ(a.office.said(), QStringList{"點餐畫面無法開啟"});
    // The seat is free again: the mark is back to 0 and the holder is blank.
    EXPECT_EQ(stored("TABLENO OPMARK OPUSER").substr(0, 8), "A1|0|\nA2");

    // A seat this workstation already holds stays held after ordering.
    a.office.app.data.write([](Transaction& t) {
        // A2 is marked as held by this station's own run id before the map opens. The touch is
        // then let through, and since it did not take the seat itself, it does not give it up
        // afterwards.
        t.updateWhere(
            tstable, [](const Row& r) { return r[tstable.tableno] == Text("A2"); },
            [](Row& r) { r.set(tstable.opmark, 1).set(tstable.opuser, Text("RUN-A")); });
    });
    a.withMap([&](TableMapHost& map) {
        map.host.windows.output4 = [&](const OrderingCall& call) { calls.push_back(call); };
        map.table(2)->execbtn->click();
    });
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_THAT(stored("TABLENO OPMARK OPUSER"), testing::HasSubstr("A2|1|RUN-A\n"));
}

TEST_F(TableMap, AMoveCarriesTheOrderAndRefusesATableSeatedMeanwhile) {
    Station b(a.office.app.folder, "RUN-B");
    a.withMap([&](TableMapHost& map) {
        b.withMap([&](TableMapHost& other) {
            // At the other station, ordering is replaced by a write that seats guests at the
            // touched table at 09:40.
            other.host.windows.output4 = [&](const OrderingCall& call) {
                b.office.app.data.write([&](Transaction& t) {
                    t.updateWhere(
                        tstable, [&](const Row& r) { return r[tstable.tableno] == call.tableno; },
                        [](Row& r) { r.set(tstable.nowcond, Text("用餐中")).set(tstable.intime, Text("09:40")); });
                });
            };
            // Runs while the question is on screen and before it is answered. A2 is thus still
            // empty when this station picks it, but occupied by the time the move is confirmed.
            a.office.dialogs.meanwhile = [&](const MessageBox& box) {
                if (box.text == "確定換桌至A2?")
                    other.table(2)->execbtn->click(); // seated at the other workstation
            };
            a.office.dialogs.answers = {Answer::Yes};
            map.command(Move);
            map.table(1)->execbtn->click();
            // The first touch of a move picks the source and keeps its order number; the second
            // picks the target and brings up the question.
            EXPECT_EQ(map.map.poldtradeno, Text("T1"));
            EXPECT_EQ(map.table(1)->execbtn->mark(), MarkSurface::Chosen);
            map.table(2)->execbtn->click(); // shown empty
        });
        EXPECT_EQ(a.office.said(), QStringList({"確定換桌至A2?", "本桌不是空桌,無法執行換桌作業,請重新點選"}));
        // A refused move falls back to ordering and forgets the source, so the next attempt has to
        // begin with command(Move) again.
        EXPECT_EQ(map.map.pcmdtype, Ordering);
        EXPECT_EQ(map.map.poldpkno, 0);
        EXPECT_TRUE(map.timer1.isActive());
        // Nothing of the refused move may remain: the order is still at A1, and A2 keeps the
        // arrival written by the other station.
        EXPECT_EQ(heads(), "T1|A1\n");
        EXPECT_THAT(stored("TABLENO NOWCOND INTIME"), testing::StartsWith("A1|用餐中|12:00\nA2|用餐中|09:40\n"));

        // To an empty table the order goes with its state, and the source is left blank.
        a.office.dialogs.meanwhile = {};
        a.office.dialogs.answers = {Answer::Yes};
        map.command(Move);
        map.table(1)->execbtn->click();
        map.table(3)->execbtn->click();
        EXPECT_EQ(a.office.said(), QStringList({"確定換桌至A3?", "換桌完成!"}));
        EXPECT_EQ(map.table(1)->execbtn->mark(), MarkSurface::None);
        EXPECT_EQ(map.table(1)->barWidth(), 0);
    });
    EXPECT_EQ(heads(), "T1|A3\n");
    // Condition, arrival, people and amount have all gone from A1 to A3, while A2 keeps what the
    // other station wrote.
    EXPECT_EQ(stored("TABLENO NOWCOND INTIME INPEOPLE TAMOUNT"),
              "A1|||0|0.0\nA2|用餐中|09:40|0|0.0\nA3|用餐中|12:00|4|880.0\nA4|已結帳||0|0.0\n");
}

TEST_F(TableMap, AFailedWriteLeavesTheRowsAndRestartsTheTimer) {
    const std::string before = stored();
    FaultyDisk disk;
    bool armed = false;
    // Called ahead of the disk operations. It disarms itself before throwing, so exactly one write
    // fails and later ones go through.
    disk.before = [&](std::string_view call, const Path& path) {
        if (armed && call == "write") {
            armed = false;
            throw FileError(path, "磁碟已滿");
        }
    };
    a.withMap([&](TableMapHost& map) {
        // The fault is armed when the question appears, so the writes before that succeed and the
        // first write of the move itself fails.
        a.office.dialogs.meanwhile = [&](const MessageBox& box) {
            if (box.text.startsWith("確定換桌至"))
                armed = true;
        };
        a.office.dialogs.answers = {Answer::Yes};
        map.command(Move);
        map.table(1)->execbtn->click();
        map.table(2)->execbtn->click();
        const QStringList said = a.office.said();
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(said[1].startsWith("存檔不成功,請重存!")) << said[1].toStdString();
        EXPECT_FALSE(said.contains("換桌完成!"));
        EXPECT_TRUE(map.timer1.isActive());
        EXPECT_EQ(map.map.pcmdtype, Ordering);
    });
    // Neither table file may show half a move: the tables and the order head must both be as
    // before.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(heads(), "T1|A1\n");
}

TEST_F(TableMap, ATableSeatedBeforeMidnightIsTimedFromYesterday) {
    // Arrival at 23:50 and a clock at 00:10 differ by -1420 minutes; counted from the day before,
    // that is 1440 - 1420 = 20 of the 100 allowed.
    a.office.add(tstable, {table(5, "A5", "用餐中", "23:50").set(tstable.usetime, 100)});
    a.office.app.clock = [] { return QDateTime(QDate(2025, 3, 16), QTime(0, 10)); };
    a.withMap([&](TableMapHost& map) {
        TableButton* late = map.table(5);
        ASSERT_TRUE(late);
        EXPECT_EQ(late->tableform->width(), 100);
        EXPECT_EQ(late->barWidth(), 20); // 20 of 100 minutes
        // Well within its time, the table shows neither of the two lights.
        EXPECT_TRUE(late->notelight->isHidden());
        EXPECT_TRUE(late->notelight2->isHidden());
        EXPECT_EQ(late->tbintime->text(), "23:50");
        EXPECT_EQ(late->tableform->colour(), map.map._xUseColor);
    });
}

TEST_F(TableMap, ClicksOfTheOtherCommands) {
    a.office.add(tstable, {table(5, "A5").set(tstable.tablebind, 1).set(tstable.btableno, Text("A3")),
                           table(6, "A6", "保留中")});
    a.withMap([&](TableMapHost& map) {
        // A checked-out table answers only the clear command: a real click on its surface.
        QTest::mouseClick(map.table(4)->execbtn, Qt::LeftButton);
        EXPECT_EQ(a.office.said(), QStringList{"請先清桌後,再行點餐!"});
        map.table(6)->execbtn->click();
        // Just the newest message is expected: said() returns what was said since it was last
        // called.
        EXPECT_EQ(a.office.said(), QStringList{"本桌保留中,無法執行點餐作業!"});

        map.command(Clear);
        map.table(4)->execbtn->click();
        map.table(4)->execbtn->click();
        map.table(5)->ptablebind = 1;
        map.table(5)->execbtn->click(); // a merged table brings its group
        EXPECT_EQ(a.office.said(), QStringList{"本桌已選入,不必重覆選取"});
        // The keys are collected with a comma before each. The second touch on table 4 was
        // refused, so 4 appears once.
        EXPECT_EQ(map.map.ppklist, ",4,5");
        // The timer stands still while tables are being collected for a command.
        EXPECT_FALSE(map.timer1.isActive());

        map.command(Reserve);
        map.table(2)->execbtn->click();
        map.table(2)->execbtn->click();
        // The new command began with an empty list, so 4 and 5 are gone. Reserve takes the same
        // table twice, where Clear refuses it.
        EXPECT_EQ(map.map.ppklist, ",2,2");

        // In a merge the first table touched becomes the main table and is kept by its number in
        // paddtableno; ppklist holds just the tables joined to it. A1 is refused as dining and A5
        // as already merged, which leaves 3.
        map.command(Merge);
        map.table(2)->execbtn->click();
        map.table(1)->execbtn->click(); // dining: only a merge for checkout takes it
        map.table(5)->execbtn->click();
        map.table(3)->execbtn->click();
        EXPECT_EQ(a.office.said(),
                  QStringList({"本桌用餐中無法執行併桌作業,請重新選擇", "本桌已併桌,無法再執行併桌作業,請重新選擇"}));
        EXPECT_EQ(map.map.paddtableno, Text("A2"));
        EXPECT_EQ(map.map.ppklist, ",3");
        EXPECT_EQ(map.table(3)->execbtn->mark(), MarkSurface::Joined);
        map.command(MergeForCheckout);
        map.table(2)->execbtn->click();
        map.table(1)->execbtn->click();
        // The same touch on the dining table A1 that the plain merge refused is accepted here.
        EXPECT_EQ(map.map.ppklist, ",1");
    });
    a.office.with("postableset", [&](Form& form) {
        auto& setup = static_cast<TableMapHost&>(form);
        setup.table(2)->execbtn->click();
        setup.table(3)->execbtn->click();
        // The setup form holds one table at a time: picking table 3 takes the mark off table 2.
        EXPECT_EQ(setup.table(2)->execbtn->mark(), MarkSurface::None);
        EXPECT_EQ(setup.table(3)->execbtn->mark(), MarkSurface::Picked);
        EXPECT_EQ(setup.map.pprepkno, 3);
        form.close();
    });
}

TEST_F(TableMap, TheSecondScreenIsStartedWhenItsRowSaysItIsNotRunning) {
    a.office.app.marks.put(Mark{'3', 91}, '2');
    const Path file = a.office.app.resolve("scr2_data.dbf");
    int started = 0;
    // Each call opens a fresh map and touches A2. The replaced ordering window returns at once and
    // the seat is let go, so the same table can be used again.
    auto order = [&] {
        a.withMap([&](TableMapHost& map) {
            map.host.windows.output4 = [](const OrderingCall&) {};
            map.host.windows.startSecondScreen = [&] { ++started; };
            map.table(2)->execbtn->click();
        });
    };
    auto row = [&] {
        return python("import dbfread\nfor r in dbfread.DBF(sys.argv[1]):\n    print(r['AUTOEXIT'], r['TAMOUNT'])",
                      file);
    };
    order(); // made, as not running, and started
    EXPECT_EQ(started, 1);
    // AUTOEXIT is 1 once the screen has been started, and the next order then leaves the count of
    // starts at 1.
    EXPECT_EQ(row(), "1 0.0\n");
    order(); // running
    EXPECT_EQ(started, 1);
    // Replaces the file by one without rows, so the next order finds nothing that says the screen
    // is running.
    FreeTable::create(file, scr2_data.shape()); // an empty one gets its row
    order();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(row(), "1 0.0\n");
    // Without the program the table opens all the same.
    a.withMap([&](TableMapHost& map) {
        map.host.windows.output4 = [](const OrderingCall&) {};
        FreeTable::create(file, scr2_data.shape());
        map.table(2)->execbtn->click();
    });
    // startSecondScreen was left unset in the last map although the empty table called for a
    // start; ordering must go on without a message.
    EXPECT_TRUE(a.office.said().isEmpty());
}

TEST_F(TableMap, TheTablesOfAMergeShowTheMainTablesOrder) {
    // A5 points to its main table A1 through btableno and has no condition, people or usage time
    // of its own.
    a.office.add(tstable, {table(5, "A5").set(tstable.btableno, Text("A1")).set(tstable.tablebind, 1)});
    a.office.app.data.write([](Transaction& t) {
        t.updateWhere(
            tstable, [](const Row& r) { return r[tstable.tableno] == Text("A1"); },
            [](Row& r) { r.set(tstable.tablebind, 1).set(tstable.usetime, 200).set(tstable.prncond, 1); });
    });
    a.withMap([&](TableMapHost& map) {
        map.host.windows.output4 = [](const OrderingCall&) {};
        map.table(1)->execbtn->click();
        TableButton* joined = map.table(5);
        EXPECT_EQ(joined->tbnowcond->text(), "用餐中");
        EXPECT_EQ(joined->tbinpno->text(), "4人");
        EXPECT_FALSE(joined->prnlight->isHidden());
        // The bars can match only if A5 also takes over A1's arrival and its 200 minutes, as its
        // own row has neither.
        EXPECT_EQ(joined->barWidth(), map.table(1)->barWidth());
        EXPECT_GT(joined->barWidth(), 0);
    });
    // The main table's state is also written into A5's own row, not just shown on its button.
    EXPECT_THAT(stored("TABLENO NOWCOND INTIME INPEOPLE"), testing::EndsWith("A5|用餐中|12:00|4\n"));
}

TEST_F(TableMap, TheMapOpensWithEveryTableInSightAndItsUsageBarsRounded) {
    // This table reaches to 1000 + 120 = 1120 across, far beyond the row of the other four, so the
    // floor has to make room for it.
    a.office.add(tstable, {table(5, "A9").set(tstable.tbleft, 1000).set(tstable.tbtop, 380).set(tstable.tbwidth, 120)});
    a.withMap([&](TableMapHost& map) {
        auto* floor = map.findChild<QScrollArea*>("floor");
        // The visible area is translated into the floor widget's coordinates, so that it can be
        // compared with the geometry of the buttons.
        const QRect seen(floor->widget()->mapFrom(floor->viewport(), QPoint()), floor->viewport()->size());
        for (int key : {1, 2, 3, 4, 5})
            EXPECT_TRUE(seen.contains(map.table(key)->geometry())) << key;
        EXPECT_FALSE(floor->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(floor->verticalScrollBar()->isVisible());

        // The share is cut to four places, the bar's width rounded.
        TableButton& wide = *map.table(5);
        // The widths expected below hold for a form 120 wide and no other, so the test stops if it
        // differs.
        ASSERT_EQ(wide.tableform->width(), 120);
        // 120 × 0.8333 = 99.996 gives 100 and 120 × 0.0041 = 0.492 gives 0. A share above 1 is not
        // capped: 120 × 1.5 = 180, wider than the form.
        for (auto [share, width] : {std::pair{"0.8333", 100}, {"0.0041", 0}, {"1.5", 180}}) {
            wide.setShare(Decimal::parse(share).value());
            EXPECT_EQ(wide.barWidth(), width) << share;
        }
    });
}

} // namespace
} // namespace revoz::pos
