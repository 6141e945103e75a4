// The table map on the server path: its locks and its moves are statements whose row counts decide, in one
// transaction that a failed statement rolls back.
#include "core/server_access.h"
#include "platform/tables/free_table.h"
#include "pos/development_host.h"
#include "pos/rules/table_map_tables.h"
#include "pos/table_map_host.h"
#include "remote/server.h"
#include "support/office.h"

namespace revoz {
namespace {

using namespace pos;

/// A server table in the shape of a host table.
void create(ServerDatabase& server, const Table& table) {
    // Numbers keep their width and decimals; a column of any other type becomes varchar of its
    // width. The table's name comes from mapServerName, which the tests also hand to serverWrite,
    // so both sides mean the same table.
    QStringList columns;
    for (const Column& column : table.shape().columns())
        columns << QString::fromStdString(column.name()) +
                       (column.type == FieldType::Number
                            ? QString(" numeric(%1,%2)").arg(column.width).arg(column.decimals)
                            : QString(" varchar(%1)").arg(column.width));
    server.run("create table " + QString::fromStdString(mapServerName(table)) + " (" + columns.join(", ") + ")");
}

// Sets up one area with three tables: A1 is occupied and has the order T1, A2 is held by another
// workstation's run, RUN-B, and A3 is free. Their keys are 1, 2 and 5; the gap lets a test tell
// the highest key from the number of tables.
class TableMapServer : public testing::Test {
protected:
    TableMapServer() {
        for (const Table* table : tableMapDatabase.tables)
            create(server, *table);
        server.run("insert into st_tstable (areano, pkno, line_no, tableno, tbleft, tbtop, tbwidth, tbheight, nowcond, "
                   "intime, inpeople, tamount, opmark, paylock) values "
                   "('A', 1, 1, 'A1', 20, 20, 100, 80, '用餐中', '12:00', 4, 880, 0, 0), "
                   "('A', 2, 2, 'A2', 150, 20, 100, 80, '', '', 0, 0, 1, 0), "
                   "('A', 5, 3, 'A3', 280, 20, 100, 80, '', '', 0, 0, 0, 0)");
        server.run("insert into st_toutp (tradeno, deskno) values ('T1', 'A1')");
        server.run("insert into ts_usermark (logno, salesno) values ('U1', 'S1')");
        server.run("update st_tstable set opuser = 'RUN-B' where tableno = 'A2'");
        server.connect(office.app);
        registerDevelopmentHost(office.app.forms);
        // Differs from the RUN-B that holds A2, so the map sees that table as taken by somebody
        // else.
        office.app._xsysrunid = "RUN-A";
        office.app._xnowuser = Text("U1");
    }

    // psqlquery has to be set before loadArea, so that the area is read from the server tables
    // filled above. The form is closed here once the work is done, and changes to the rows stay
    // for the checks that follow.
    void withMap(const std::function<void(TableMapHost&)>& work) {
        office.with("postable", [&](Form& form) {
            auto& map = static_cast<TableMapHost&>(form);
            map.state.psqlquery = true;
            map.loadArea(Text("A"));
            work(map);
            form.close();
        });
    }
    // Gives one line for each table in the order of pkno, with the fields parted by bars: A1
    // starts as "A1|用餐中|12:00|4|0|0". The line break hangs on paylock, so that column must stay
    // last in the select.
    std::string rows() {
        std::string text;
        for (const Row& row : server.witness().select("select tableno, nowcond, intime, inpeople, opmark, paylock "
                                                      "from st_tstable order by pkno"))
            for (const Column& column : row.shape().columns()) {
                const Value value = row.valueAt(column);
                text += value.is<Text>() ? value.as<Text>().trimmed().str().toStdString()
                                         : std::to_string(value.as<Decimal>().toInt());
                text += column.name() == "paylock" ? "\n" : "|";
            }
        return text;
    }
    // The order must exist, since the result is dereferenced without a check.
    Text deskOf(const char* tradeno) {
        return server.witness().scalar("select deskno from st_toutp where tradeno = ?", {Text(tradeno)})->as<Text>();
    }

    ServerDatabase server;
    Office office{{}, {&tableMapDatabase}};
};

TEST_F(TableMapServer, TheSeatIsTakenByARowCountAndTheCheckoutLockNeedsAStaff) {
    // The row count decides: a seat somebody holds is not taken, whatever was read before.
    RemoteConnection& connection = *sharedConnection(office.app);
    const MapWrite write = serverWrite(connection, mapServerName);
    // Starts out true, so the false expected for A2 must come from takeSeat itself.
    bool took = true;
    write([&](MapStore& store) { took = takeSeat(store, Text("A"), Text("A2"), Text("RUN-A")); });
    EXPECT_FALSE(took);
    write([&](MapStore& store) { took = takeSeat(store, Text("A"), Text("A3"), Text("RUN-A")); });
    EXPECT_TRUE(took);
    // Gives A3 back, because the rows compared at the end expect it to be free.
    write([&](MapStore& store) { releaseSeat(store, Text("A"), Text("A3")); });

    office.app.marks.put(Mark{'8', 369}, '0'); // a staff check opens the table
    office.app.marks.put(Mark{'7', 323}, '0');
    std::vector<OrderingCall> calls;
    StaffAnswer staff;
    std::vector<bool> forms;
    withMap([&](TableMapHost& map) {
        map.host.windows.output4 = [&](const OrderingCall& call) { calls.push_back(call); };
        // Returns whatever staff holds at the time of the click. It is empty at first, so the
        // first check fails; filling it later lets the same click through.
        map.host.windows.staffCheck = [&](bool class2) {
            forms.push_back(class2);
            return staff;
        };
        // This text arms the next click: with 鎖定處理 in it a click turns the checkout lock instead
        // of just opening the table. It is cleared when the lock turns and kept when the staff
        // check fails, so the user can simply try again.
        auto* pending = map.findChild<QLineEdit*>("stextbox1");
        pending->setText("鎖定處理");
        map.table(1)->execbtn->click(); // the staff check fails: the lock stays as it was
        EXPECT_EQ(office.said(), QStringList{"請輸入正確的資訊"});
        EXPECT_EQ(pending->text(), "鎖定處理");

        staff = {Text("S7"), Text("2")};
        map.table(1)->execbtn->click();
        EXPECT_EQ(office.said(), QStringList{"A1用餐結帳鎖定,目前無法再加點餐!"});
        EXPECT_EQ(pending->text(), "");
        // Nothing is armed now, so the click is an attempt to order, which the lock set just
        // before refuses.
        map.table(1)->execbtn->click();
        EXPECT_EQ(office.said(), QStringList{"A1目前此桌用餐結帳鎖定,無法加點餐!"});
        pending->setText("鎖定處理");
        map.table(1)->execbtn->click(); // unlocked, and so opened
        EXPECT_EQ(office.said(), QStringList{"A1用餐結帳鎖定已解鎖,目前可再加點餐!"});
        EXPECT_EQ(map.map._xSchno, Text("2"));

        map.table(2)->execbtn->click(); // held by the other workstation
        EXPECT_EQ(office.said(), QStringList{"目前此桌RUN-B已在點餐中"});
        // The refusal must leave the map's timer running.
        EXPECT_TRUE(map.timer1.isActive());
        pending->setText("鎖定處理"); // which does not keep the checkout lock from turning
        map.table(2)->execbtn->click();
        // Both messages come from one click: the seat is still refused, and the lock turns all the
        // same.
        EXPECT_EQ(office.said(), QStringList({"目前此桌RUN-B已在點餐中", "A2用餐結帳鎖定,目前無法再加點餐!"}));
    });
    // Of six clicks only the unlocking one opened the table for ordering. The staff check was
    // asked at each of the six.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].staff, Text("S7"));
    EXPECT_EQ(forms, std::vector<bool>(6, true));
    // A1 was locked and unlocked again, so its paylock is back to 0. A2 keeps the other
    // workstation's opmark and has gained the lock.
    EXPECT_EQ(rows(), "A1|用餐中|12:00|4|0|0\nA2|||0|1|1\nA3|||0|0|0\n");
}

TEST_F(TableMapServer, AMoveIsOneTransactionThatATableSeatedMeanwhileOrAFailedStatementUndoes) {
    office.app.marks.put(Mark{'8', 369}, '1');
    const std::string before = rows();
    withMap([&](TableMapHost& map) {
        // One whole move: the Yes for the question, the command, then a click on the occupied
        // table 1 and one on the target. The tables are named by pkno, so 5 is A3.
        auto moveTo = [&](int key) {
            office.dialogs.answers = {Answer::Yes};
            map.command(Move);
            map.table(1)->execbtn->click();
            map.table(key)->execbtn->click();
        };
        // Runs while the question is on screen, that is after the map has accepted the target and
        // before it writes. Renaming the orders table makes a later statement of the same
        // transaction fail.
        office.dialogs.meanwhile = [&](const MessageBox& box) {
            if (box.text == "確定換桌至A3?")
                server.run("alter table st_toutp rename to st_toutp_away");
        };
        moveTo(5);
        EXPECT_EQ(office.said(), QStringList({"確定換桌至A3?", "通道無法建立,請重新進入"}));
        EXPECT_TRUE(map.timer1.isActive());
        EXPECT_EQ(rows(), before); // the target's update went back with the failed statement
        // The table needs its name back before the next attempt, which is meant to fail for
        // another reason.
        server.run("alter table st_toutp_away rename to st_toutp");

        // The map still shows A3 as empty when it asks. Only the update on the server can notice
        // that somebody has sat down there since.
        office.dialogs.meanwhile = [&](const MessageBox& box) {
            if (box.text == "確定換桌至A3?")
                server.run("update st_tstable set nowcond = '用餐中', intime = '09:40' where tableno = 'A3'");
        };
        moveTo(5);
        EXPECT_EQ(office.said(), QStringList({"確定換桌至A3?", "本桌不是空桌,無法執行換桌作業,請重新點選"}));
        // The order stays with its old table, because the refused move has changed nothing.
        EXPECT_EQ(deskOf("T1"), Text("A1"));
        // Frees A3 again, or the last move would be refused as well.
        server.run("update st_tstable set nowcond = '', intime = '' where tableno = 'A3'");

        office.dialogs.meanwhile = {};
        moveTo(5);
        EXPECT_EQ(office.said(), QStringList({"確定換桌至A3?", "換桌完成!"}));
    });
    EXPECT_EQ(deskOf("T1"), Text("A3"));
    // A3 has taken over A1's time and number of guests, and A1 is empty. A2, which had no part in
    // the move, is unchanged.
    EXPECT_EQ(rows(), "A1|||0|0|0\nA2|||0|1|0\nA3|用餐中|12:00|4|0|0\n");
}

TEST_F(TableMapServer, ASplitRaisesTheAreasCounterFirstAndReadsItBack) {
    office.app.marks.put(Mark{'8', 369}, '1');
    // Runs once with no counter row for the area and once with a counter of 3, which lies below
    // the highest key in use. Both must end with the same keys.
    for (const char* counter : {"", "insert into st_tsarea (areano, imaxno) values ('A', 3)"}) {
        SCOPED_TRACE(counter);
        // Takes away the tables split off in the pass before and makes A1 whole and free again;
        // the fixture had it occupied. In the first pass there is nothing to delete.
        server.run("delete from st_tstable where mpkno = 1 and sonmark = 1");
        server.run("update st_tstable set dpmark = 0, tablebind = 0, nowcond = '' where tableno = 'A1'");
        server.run("delete from st_tsarea");
        if (*counter)
            server.run(counter);
        withMap([&](TableMapHost& map) {
            // Answers in place of the split window: it writes the resulting tables to the file
            // that the call names and returns "1".
            map.host.windows.sptable = [](const SplitCall& call) {
                auto place = [](const char* number) {
                    return tstable.blankRow()
                        .set(tstable.tableno, Text(number))
                        .set(tstable.tbwidth, 60)
                        .set(tstable.tbheight, 80);
                };
                // The table object is a temporary, so it is gone at the end of this statement,
                // before the map is told to go on and read the file.
                FreeTable(call.path, FreeTable::Access::Write).append({place("A1"), place("A1-1"), place("A1-2")});
                return Text("1");
            };
            map.command(Split);
            map.table(1)->execbtn->click();
            EXPECT_EQ(office.said(), QStringList{"A1拆桌作業完成!"});
            EXPECT_TRUE(map.table(6) && map.table(7)); // above the highest key 5, not the counter's 3
        });
        // Two tables are added above key 5, so the counter ends at 5 + 2 = 7, whether it was
        // missing or stood at 3.
        EXPECT_EQ(server.witness().scalar("select imaxno from st_tsarea where areano = 'A'"), Value(Decimal(7)));
        QStringList added;
        for (const Row& row : server.witness().select("select pkno, tableno, mpkno, dpmark from st_tstable "
                                                      "where tablebind = 2 order by pkno"))
            added << QString("%1 %2 %3 %4")
                         .arg(row.valueAt(row.shape().columns()[0]).as<Decimal>().toInt())
                         .arg(row.valueAt(row.shape().columns()[1]).as<Text>().str())
                         .arg(row.valueAt(row.shape().columns()[2]).as<Decimal>().toInt())
                         .arg(row.valueAt(row.shape().columns()[3]).as<Decimal>().toInt());
        // A1 keeps its key 1 and becomes part of its own group. The two new tables get 6 and 7,
        // and all three name 1 as the table they came from.
        EXPECT_EQ(added, QStringList({"1 A1 1 1", "6 A1-1 1 1", "7 A1-2 1 1"}));
    }
}

} // namespace
} // namespace revoz
