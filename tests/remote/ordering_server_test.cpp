// The ordering tiles on the server path: the menu rows come from the server's tables, every value a parameter.
#include "pos/development_host.h"
#include "pos/rules/host_tables.h"
#include "remote/server.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

using namespace pos;

TEST(OrderingServer, TilesLoadTheServersRowsAndSayWhenItFails) {
    ServerDatabase server;
    server.run("create table ts_tsmmk (tsmno varchar(10), pkno int, line_no int, mkdname varchar(40), "
               "tskfont varchar(40), tskcolor int, tskbcolor int, tstqty int)");
    server.run("create table ts_tsmmg (tsmno varchar(10), kpkno int, pkno int, line_no int, goodno varchar(20), "
               "goodname2 varchar(40), listprice numeric(14,4), tsgfont varchar(40), tsgcolor int, tsgbcolor int)");
    server.run("create table st_goods (goodno varchar(20), listprice numeric(14,4))");
    // A menu code with a quote in it travels as a parameter, and so finds its rows.
    server.run("insert into ts_tsmmk values ('M''1', 1, 1, '麵食', '', 0, 0, 0)");
    server.run("insert into ts_tsmmg values ('M''1', 1, 1, 2, 'G1', '牛肉麵', 70, '', 0, 0), "
               "('M''1', 1, 2, 1, 'G2', '陽春麵', 50, '', 0, 0), ('M''1', 2, 3, 1, 'G3', '別類', 10, '', 0, 0)");
    server.run("insert into st_goods values ('G1', 85), ('G2', 0)");
    // A timed promotion on Saturdays, the day of the office's clock, but not on holidays.
    server.run(
        "create table ts_promotion1 (tsmno varchar(10), gpkno int, begdate date, enddate date, beghour int, "
        "begmin int, endhour int, endmin int, promprice numeric(14,4), promdis numeric(10,4), gsize varchar(20), "
        "day6 int, day8 int)");
    server.run(
        "insert into ts_promotion1 values ('M''1', 1, '2025-03-01', '2025-03-31', 0, 0, 23, 59, 77, 0, '', 1, 1)");
    server.run("create table sa_holitem (holdate date, holname varchar(40))");

    Office office({}, {&hostDatabase});
    server.connect(office.app);
    office.app.marks.put(Mark{'8', 363}, '1');
    office.app.marks.put(Mark{'3', 91}, '2'); // the second screen, with the lines
    office.app.marks.put(Mark{'8', 390}, '1');
    auto shownLines = [&] {
        return python("import dbfread\nprint(len(dbfread.DBF(sys.argv[1])))", office.app.resolve("scr2_datai.dbf"));
    };
    registerDevelopmentHost(office.app.forms);
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        form.state.psqlquery = true;
        auto* category = form.host.slot<CategoryButton>("kindctn", "kbtn", 1);
        category->ptsmenuno = Text("M'1");
        category->ptskno = 1;
        ASSERT_TRUE(category->load());
        auto* first = form.host.slot<DishButton>("goodctn", "gbtn", 1);
        auto* second = form.host.slot<DishButton>("goodctn", "gbtn", 2);
        EXPECT_EQ(first->pgoodname, Text("陽春麵")); // by line number
        EXPECT_EQ(first->pprice, Decimal(50));       // the master's 0 gives way to the menu's
        EXPECT_EQ(second->pprice, Decimal(85));
        EXPECT_TRUE(form.host.slot<DishButton>("goodctn", "gbtn", 3)->isHidden());
        EXPECT_EQ(form.state.ptsgno, 2);
        EXPECT_TRUE(office.said().isEmpty());

        // A dish touched on the server path reads its dish row, goods, promotions and holidays there too.
        second->surface->click();
        ASSERT_EQ(form.sale.lines.size(), 1u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.goodname2], Text("牛肉麵"));
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice2], Decimal(77));
        EXPECT_EQ(form.sale.lines[0][opitem_v.tsmno], Text("M'1"));
        server.run("insert into sa_holitem values ('2025-03-15', '補假')");
        second->surface->click();
        ASSERT_EQ(form.sale.lines.size(), 2u);
        EXPECT_EQ(form.sale.lines[1][opitem_v.saleprice], Decimal(85)); // the goods' price on a holiday
        EXPECT_EQ(shownLines(), "2\n");
        // Failing after the dish was added, the touch keeps it, on the customer's screen too.
        server.run("drop table sa_holitem");
        second->surface->click();
        EXPECT_EQ(office.said(), QStringList{"無法建立通道,請重新進入系統"});
        EXPECT_EQ(form.sale.lines.size(), 3u);
        EXPECT_EQ(shownLines(), "3\n");
        server.run("drop table st_goods");
        second->surface->click();
        EXPECT_EQ(office.said(), QStringList{"無法建立通道,請重新進入系統"});
        EXPECT_EQ(form.sale.lines.size(), 3u);
        EXPECT_EQ(shownLines(), "3\n");

        server.run("drop table ts_tsmmg");
        second->surface->click(); // its own dish row cannot be read: said in the dish tile's other wording
        EXPECT_EQ(office.said(), QStringList{"通道無法建立,請重新進入系統"});
        EXPECT_FALSE(category->load());
        EXPECT_EQ(office.said(), QStringList{"無法建立通道,請重新進入系統"});
        EXPECT_TRUE(first->isHidden()); // the row stays cleared
        opened.close();
    });
}

} // namespace
} // namespace revoz
