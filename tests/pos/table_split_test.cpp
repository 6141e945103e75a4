// Splitting a table of the map into several and undoing it, through the split form's stand-in.
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "pos/development_host.h"
#include "pos/rules/table_map_tables.h"
#include "pos/table_map_host.h"
#include "support/faulty_disk.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz::pos {
namespace {

// A stored table whose place follows from its key: the left edge is 20 + 130 * (key % 5), so keys
// 1, 2 and 9 stand at 150, 280 and 540. The expected rows and rectangles below rest on these
// numbers.
Row table(int key, const char* number, const char* state = "") {
    return tstable.blankRow()
        .set(tstable.areano, Text("A"))
        .set(tstable.pkno, key)
        .set(tstable.line_no, key)
        .set(tstable.tableno, Text(number))
        .set(tstable.tbleft, 20 + 130 * (key % 5))
        .set(tstable.tbtop, 20)
        .set(tstable.tbwidth, 120)
        .set(tstable.tbheight, 90)
        .set(tstable.tbcolor, 0xDDEEFF)
        .set(tstable.usetime, 90)
        .set(tstable.nowcond, Text(state));
}

// A row as the split form returns it: number, place, size and seats, but no key and no area, which
// the map has to supply. Its top of 200 differs from the 20 of a stored table, so a moved tile
// shows in its geometry.
Row place(const char* number, int left, int people) {
    return tstable.blankRow()
        .set(tstable.tableno, Text(number))
        .set(tstable.tbtop, 200)
        .set(tstable.tbleft, left)
        .set(tstable.tbwidth, 60)
        .set(tstable.tbheight, 90)
        .set(tstable.tbpamt, people);
}

/// A map whose area A holds A1, A2 (dining) and A9, keys 1, 2 and 9.
struct SplitMap {
    // The tables are stored before a map is opened. Only A2 has a state, a time and guests, so the
    // tests can tell what a split keeps of the main table and what an undo clears.
    SplitMap() {
        registerDevelopmentHost(office.app.forms);
        office.app.marks.put(Mark{'8', 369}, '1');
        office.add(tstable, {table(1, "A1"),
                             table(2, "A2", "用餐中").set(tstable.intime, Text("09:00")).set(tstable.inpeople, 6),
                             table(9, "A9")});
    }

    // The form is closed inside the callback, after the work; what a test reads after this call is
    // what the closed map left on disk.
    void withMap(const std::function<void(TableMapHost&)>& work) {
        office.with("postable", [&](Form& form) {
            work(static_cast<TableMapHost&>(form));
            form.close();
        });
    }
    /// Splits A2 into the places the split form gives back.
    void split(TableMapHost& map, const std::vector<Row>& places, const char* workMark = "1") {
        map.host.windows.sptable = [&, places](const SplitCall& call) {
            EXPECT_EQ(call.tableno, Text("A2"));
            EXPECT_EQ(call.area, Text("A"));
            EXPECT_EQ(call.key, 2);
            EXPECT_TRUE(isFile(call.path));
            FreeTable(call.path, FreeTable::Access::Write).append(places);
            handed = call.path;
            return Text(workMark);
        };
        // The command comes first, since the touch on a table is what carries it out.
        map.command(Split);
        map.table(2)->execbtn->click();
    }
    // Reads the file with a separate DBF reader, so the check does not lean on the program's own
    // table code. That reader leaves out deleted records, and a blank state prints as nothing
    // after the last bar.
    std::string stored() {
        return python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                      "    print(r['PKNO'], r['TABLENO'], r['LINE_NO'], r['MPKNO'], r['SONMARK'], r['DPMARK'], "
                      "r['TABLEBIND'], r['TBLEFT'], r['ACTLEFT'], r['TBPAMT'], r['NOWCOND'], sep='|')",
                      office.app.data.path() / "tstable.dbf");
    }
    // One line for each area that has a counter row, and an empty string while there is none.
    std::string counters() {
        return python("import dbfread\nfor r in dbfread.DBF(sys.argv[1]):\n    print(r['AREANO'], r['IMAXNO'])",
                      office.app.data.path() / "tsarea.dbf");
    }

    Office office{{}, {&tableMapDatabase}};
    Path handed;
};

// The row with the main table's own number gives its new place; the other two become new tables.
const std::vector<Row> threeWays{place("A2", 20, 2), place("A2-1", 90, 2), place("A2-2", 160, 2)};

TEST(TableSplit, NewTablesGetKeysAboveTheCounterAndTheAreasHighestKey) {
    struct Case {
        std::optional<int> counter;
        int first;
    };
    // The first new key is one above the larger of the counter and the highest key, 9: no counter
    // gives 10, 20 gives 21, and 4 gives 10 because the counter lags behind the keys.
    for (const Case& c : {Case{std::nullopt, 10}, Case{20, 21}, Case{4, 10}}) {
        SCOPED_TRACE(c.counter.value_or(-1));
        SplitMap split;
        if (c.counter)
            split.office.add(tsarea, {tsarea.blankRow().set(tsarea.areano, Text("A")).set(tsarea.imaxno, *c.counter)});
        split.withMap([&](TableMapHost& map) {
            split.split(map, threeWays);
            EXPECT_EQ(split.office.said(), QStringList{"A2拆桌作業完成!"});
            EXPECT_EQ(map.map.pcmdtype, Ordering);
            EXPECT_TRUE(map.timer1.isActive());
            for (int key : {c.first, c.first + 1}) {
                TableButton* added = map.table(key);
                // A missing tile ends the callback here, before it is dereferenced; the map is
                // still closed and the stored rows are still compared.
                ASSERT_TRUE(added);
                EXPECT_EQ(added->parentWidget()->objectName(), "tablectn");
                EXPECT_EQ(added->objectName(), QString("Tablebtn%1").arg(key));
                EXPECT_EQ(added->ptablebind, 2);
                EXPECT_EQ(added->width(), 60);
                // The tile counts guests, not seats: a new table has 2 seats in TBPAMT and shows
                // none, while A2 keeps its 6.
                EXPECT_EQ(added->tbinpno->text(), "0人");
            }
            EXPECT_EQ(map.table(2)->geometry(), QRect(20, 200, 60, 90));
            EXPECT_EQ(map.table(2)->tbintime->text(), "09:00");
            EXPECT_EQ(map.table(2)->tbinpno->text(), "6人");
        });
        EXPECT_FALSE(isFile(split.handed));
        const std::string a = std::to_string(c.first), b = std::to_string(c.first + 1);
        // A2 keeps its TBLEFT of 280 and gets the split place, 20, in ACTLEFT, so its old place is
        // still there for the undo. LINE_NO goes on from the highest line, 9, and is 10 and 11
        // even where the keys are 21 and 22.
        EXPECT_EQ(split.stored(), "1|A1|1|0|0|0|0|150|0|0|\n"
                                  "2|A2|2|2|0|1|2|280|20|0|用餐中\n"
                                  "9|A9|9|0|0|0|0|540|0|0|\n" +
                                      a + "|A2-1|10|2|1|1|2|90|90|2|\n" + b + "|A2-2|11|2|1|1|2|160|160|2|\n");
        // The counter ends at the last key given, 11 or 22, and its row is made if the area had
        // none.
        EXPECT_EQ(split.counters(), "A " + b + "\n");
    }
}

TEST(TableSplit, AnUndoIsRefusedWhileATableOfTheGroupIsUnpaid) {
    SplitMap split;
    split.withMap([&](TableMapHost& map) {
        split.split(map, threeWays);
        // Takes away the split's own message, so the next check sees only what the undo says.
        split.office.said();
        // Changes the stored row directly while the map stays open.
        auto setState = [&](const char* number, const char* state) {
            split.office.app.data.write([&](Transaction& t) {
                t.updateWhere(
                    tstable, [&](const Row& r) { return r[tstable.tableno] == Text(number); },
                    [&](Row& r) { r.set(tstable.nowcond, Text(state)); });
            });
        };
        // A Yes is ready, but the refusal has to come before the question, so the question is not
        // among the messages.
        split.office.dialogs.answers = {Answer::Yes};
        map.command(Split);
        map.table(2)->execbtn->click(); // the main table itself is dining
        EXPECT_EQ(split.office.said(), QStringList{"本桌用餐中,無法取消拆桌作業,請重新選擇"});
        setState("A2", "");
        setState("A2-2", "待結帳");
        // Taken after both changes of state, so it holds exactly what the refused undo must leave.
        const std::string before = split.stored();
        map.command(Split);
        map.table(10)->execbtn->click(); // an added table
        EXPECT_EQ(split.office.said(), QStringList{"還原拆桌請點選主桌,請重新選擇"});
        // A touch on the wrong table keeps the command and the timer stays stopped, so the main
        // table can be touched next without choosing Split again.
        EXPECT_EQ(map.map.pcmdtype, Split);
        EXPECT_FALSE(map.timer1.isActive());
        split.office.dialogs.answers = {Answer::Yes};
        map.table(2)->execbtn->click();
        EXPECT_EQ(split.office.said(), QStringList({"確定執行還原拆桌處理?", "桌位A2-2待結帳無法取消拆桌!"}));
        // A refusal because of an unpaid table does end the command, which is why Split is given
        // again below.
        EXPECT_EQ(map.map.pcmdtype, Ordering);
        EXPECT_TRUE(map.table(10) && map.table(11));
        EXPECT_EQ(split.stored(), before);

        setState("A2-2", "已結帳"); // any other state lets the undo go on
        map.command(Split);
        split.office.dialogs.answers = {Answer::Yes};
        map.table(2)->execbtn->click();
        EXPECT_EQ(split.office.said(), QStringList({"確定執行還原拆桌處理?", "桌位併桌已取消完成!"}));
        EXPECT_EQ(map.map.pcmdtype, Split); // the command stays
        EXPECT_FALSE(map.table(10) || map.table(11));
        // The place from before the split: 280 is 20 + 130 * 2, with the stored top and size.
        EXPECT_EQ(map.table(2)->geometry(), QRect(280, 20, 120, 90));
        EXPECT_EQ(map.table(2)->tbinpno->text(), "0人");
    });
    EXPECT_EQ(split.stored(), "1|A1|1|0|0|0|0|150|0|0|\n2|A2|2|2|0|0|0|280|0|0|\n9|A9|9|0|0|0|0|540|0|0|\n");
}

TEST(TableSplit, AFailedWriteAddsNoTable) {
    SplitMap split;
    const std::string before = split.stored();
    // Put in place after the fixture has stored its tables, so only the map's own writes meet the
    // fault.
    FaultyDisk disk;
    disk.before = [&](std::string_view call, const Path& path) {
        if (call == "write" && path.filename() == "DATA.LCK")
            throw FileError(path, "磁碟已滿");
    };
    split.withMap([&](TableMapHost& map) {
        split.split(map, threeWays);
        const QStringList said = split.office.said();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith("存檔不成功,請重存!")) << said[0].toStdString();
        EXPECT_FALSE(map.table(10));
        EXPECT_TRUE(map.timer1.isActive());
    });
    disk.before = {};
    EXPECT_EQ(split.stored(), before);
    // No counter row either: the keys and the tables are saved together or not at all.
    EXPECT_EQ(split.counters(), "");
}

TEST(TableSplit, ASplitFormThatGivesUpChangesNothing) {
    for (const char* workMark : {"0", "1"}) {
        SplitMap split;
        const std::string before = split.stored();
        split.withMap([&](TableMapHost& map) {
            // Given up, or a result without the main table's own row.
            split.split(map, {place("A2-1", 90, 2)}, workMark);
            EXPECT_EQ(split.office.said(), QStringList{"放棄拆桌作業"});
            EXPECT_FALSE(map.table(10));
            EXPECT_TRUE(map.timer1.isActive());
        });
        EXPECT_FALSE(isFile(split.handed));
        EXPECT_EQ(split.stored(), before);
    }
}

} // namespace
} // namespace revoz::pos
