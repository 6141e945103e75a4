// The development table map, its layout set-up and the light edition's map, with a floor of tables in every state.
#include "platform/tables/free_table.h"
#include "pos/development_host.h"
#include "pos/rules/table_map_tables.h"
#include "pos/table_map_host.h"
#include "tour.h"

namespace revoz {
namespace {

using namespace pos;

// Ten tables of area A, some in use and others reserved, awaiting payment, paid or free, shared by
// the till and the map scenes. The caller's add decides which database takes them.
void fillFloor(const AddRows& add) {
    struct Table {
        const char* number;
        const char* name;
        const char* state;
        const char* arrival;
        int people, amount, type, printed;
    };
    const Table tables[] = {
        {"A01", "窗邊", "用餐中", "09:05", 4, 1280, 20, 1},
        {"A02", "窗邊", "", "", 0, 0, 20, 0},
        {"A03", "窗邊", "保留中", "", 0, 0, 20, 0},
        {"A04", "包廂", "待結帳", "08:20", 8, 5640, 10, 1},
        {"A05", "吧台", "已結帳", "08:40", 2, 460, 99, 0},
        {"A06", "吧台", "", "", 0, 0, 99, 0},
        {"A07", "中央", "用餐中", "09:30", 6, 2150, 40, 0},
        {"A08", "中央", "", "", 0, 0, 40, 0},
        {"A09", "露台", "", "", 0, 0, 0, 0},
        {"A10", "露台", "用餐中", "07:55", 3, 720, 0, 1},
    };
    std::vector<Row> rows;
    int key = 0;
    for (const Table& t : tables) {
        ++key;
        // Five tables to a row, 205 apart across and 240 down: table 7 lies at 40 + 1 * 205 = 245
        // and 30 + 1 * 240 = 270. At 170 wide a table leaves a gap of 35, and the fifth ends at
        // 1030.
        rows.push_back(tstable.blankRow()
                           .set(tstable.areano, Text("A"))
                           .set(tstable.pkno, key)
                           .set(tstable.line_no, key)
                           .set(tstable.tableno, Text(t.number))
                           .set(tstable.tablename, Text(t.name))
                           .set(tstable.tbtype, t.type)
                           .set(tstable.tbleft, 40 + (key - 1) % 5 * 205)
                           .set(tstable.tbtop, 30 + (key - 1) / 5 * 240)
                           .set(tstable.tbwidth, 170)
                           .set(tstable.tbheight, 130)
                           .set(tstable.usetime, 120)
                           .set(tstable.nowcond, Text(t.state))
                           .set(tstable.intime, Text(t.arrival))
                           .set(tstable.inpeople, t.people)
                           .set(tstable.tamount, t.amount)
                           .set(tstable.prncond, t.printed));
    }
    add(tstable, rows);
    // A01 alone gets an order row; the other occupied tables have just their state in tstable.
    add(toutp, {toutp.blankRow().set(toutp.tradeno, Text("T0001")).set(toutp.deskno, Text("A01"))});
}

const AddTill
    mapTill("postable",
            {{&tableMapDatabase}, [](const AddRows& add, Marks& marks) {
                 marks.put(Mark{'7', 340}, '1');
                 marks.put(Mark{'8', 369}, '1'); // the signed-in user's staff number, unchecked
                 fillFloor(add);
                 // runTill signs in as U1, and this row gives that user the staff number S1.
                 add(psusermark,
                     {psusermark.blankRow().set(psusermark.logno, Text("U1")).set(psusermark.salesno, Text("S1"))});
             }});

// Opens a map form by name on an Office of its own, so what one scene does to the floor stays out
// of the others. prepare runs after the resize and before the picture.
void photographMap(const char* name, const std::function<void(TableMapHost&)>& prepare,
                   const std::function<void(QWidget&)>& photograph) {
    Office host({}, {&tableMapDatabase});
    registerDevelopmentHost(host.app.forms);
    host.app.marks.put(Mark{'7', 340}, '1'); // the amounts are shown
    host.app.marks.put(Mark{'8', 360}, Text("95"));
    fillFloor([&](const Table& table, const std::vector<Row>& rows) { host.add(table, rows); });
    host.with(name, [&](Form& opened) {
        opened.resize(1366, 768);
        prepare(static_cast<TableMapHost&>(opened));
        photograph(opened);
        opened.close();
    });
}

const AddScene map("postable", [](Office&, const std::function<void(QWidget&)>& photograph) {
    photographMap(
        "postable",
        [](TableMapHost& map) {
            // The command comes before the table it applies to. No second table is touched, so the
            // picture is taken with the move begun and A01 chosen.
            map.command(Move);
            map.table(1)->execbtn->click();
        },
        photograph);
});

const AddScene split("postablesplit", [](Office&, const std::function<void(QWidget&)>& photograph) {
    photographMap(
        "postable",
        [](TableMapHost& map) {
            // A01 split in three by the split form, in compact labels.
            map.host.windows.sptable = [](const SplitCall& call) {
                // The labels stand at 560, below the second row of the floor, which ends at 30 +
                // 240 + 130 = 400. They are 110 wide and 130 apart, which leaves 20 between them.
                auto place = [](const char* number, int left) {
                    return tstable.blankRow()
                        .set(tstable.tableno, Text(number))
                        .set(tstable.tbleft, left)
                        .set(tstable.tbtop, 560)
                        .set(tstable.tbwidth, 110)
                        .set(tstable.tbheight, 90);
                };
                // The result of the split travels in the table file at call.path, which is opened
                // here and not created. The temporary is gone at the end of the statement, before
                // the answer goes back to the map.
                FreeTable(call.path, FreeTable::Access::Write)
                    .append({place("A01", 40), place("A01-1", 170), place("A01-2", 300)});
                return Text("1");
            };
            // windows.sptable must be set by now, because the touch on A01 under this command
            // leads to it.
            map.command(Split);
            map.table(1)->execbtn->click();
        },
        photograph);
});

const AddScene setup("postableset", [](Office&, const std::function<void(QWidget&)>& photograph) {
    // Table numbers count from 1, so this touches A07.
    photographMap(
        "postableset", [](TableMapHost& map) { map.table(7)->execbtn->click(); }, photograph);
});

const AddScene light("posltable", [](Office&, const std::function<void(QWidget&)>& photograph) {
    Office host({}, {&lightTableMapDatabase});
    registerDevelopmentHost(host.app.forms);
    Row area = lightTstable.blankRow().set(lightTstable.areano, Text("A")).set(lightTstable.usetime, 90);
    // The light map keeps a whole area in one row, with numbered fields for its tables, where the
    // full map has a row for each table. Table 2 gets a time, a quantity and an amount, table 5 no
    // amount, and table 7 a colour alone.
    area.setValue(LightTstableTable::ttime(2), Text("09:10"))
        .setValue(LightTstableTable::tmqty(2), Decimal(4))
        .setValue(LightTstableTable::tamo(2), Decimal(960))
        .setValue(LightTstableTable::ttime(5), Text("08:55"))
        .setValue(LightTstableTable::tmqty(5), Decimal(2))
        .setValue(LightTstableTable::tabcolor(7), Decimal(0xFFF3D6));
    host.add(lightTstable, {area});
    host.with("posltable", [&](Form& opened) {
        opened.resize(1366, 768);
        photograph(opened);
        opened.close();
    });
});

} // namespace
} // namespace revoz
