// The server goods tile: the goods, customer, stop-sale periods and bills of material come from the server's
// tables, every value a parameter.
#include "pos/goods_host.h"
#include "pos/rules/host_tables.h"
#include "remote/server.h"
#include "support/office.h"

#include <QLabel>
#include <QLineEdit>

namespace revoz {
namespace {

using namespace pos;

TEST(GoodsServer, TheServerTileAddsFromTheServersTablesAndSaysWhenItFails) {
    ServerDatabase server;
    server.run("create table st_goods (goodno varchar(20), gbarcode varchar(30), goodname varchar(60), "
               "listprice numeric(14,4), listprice1 numeric(14,4), listprice5 numeric(14,4), cost numeric(14,4), "
               "scost numeric(14,4), cobmk int)");
    server.run("create table st_ctm (ctmno varchar(10), outside int, discrate numeric(10,4))");
    server.run("create table st_endsales (goodno varchar(20), gmark int, besdate date, eesdate date)");
    server.run("create table st_bom (prodno varchar(20))");
    server.run("create table st_bitem (prodno varchar(20), line_no int, goodno varchar(20), bomqty numeric(14,4))");
    // A code with a quote in it travels as a parameter, and so finds its goods.
    server.run("insert into st_goods values ('G''1', '471', '便當', 90, 70, 75, 40, 30, 1), "
               "('X1', '', '餐盒', 5, 0, 0, 2, 1, 0), ('S1', '', '停賣品', 10, 0, 0, 0, 0, 0)");
    server.run("insert into st_ctm values ('C7', 7, 0), ('C1', 1, 0)");
    server.run("insert into st_endsales values ('S1', 0, '2025-03-01', '2025-03-31'), ('X1', 0, '2025-03-01', null)");
    server.run("insert into st_bom values ('G''1')");
    server.run("insert into st_bitem values ('G''1', 2, 'X1', 2), ('G''1', 1, 'X1', 1)");

    Office office({}, {&hostDatabase});
    server.connect(office.app);
    office.app.marks.put(Mark{'4', 79}, '1'); // dealer prices
    office.app.marks.put(Mark{'1', 274}, '1');
    registerGoodsHost(office.app.forms);
    office.with("posgoods", [&](Form& opened) {
        auto& form = static_cast<GoodsHost&>(opened);
        form.placeTiles(GoodsTileKind::Server, {goods.blankRow().set(goods.goodno, Text("G'1")),
                                                goods.blankRow().set(goods.goodno, Text("471")),
                                                goods.blankRow().set(goods.goodno, Text("S1"))});
        auto* customer = opened.findChild<QLineEdit*>("fgetkey2");
        customer->setText("C7"); // level 7 has no dealer price on the server: the list price
        ASSERT_TRUE(form.tile(1)->onTouch(*form.tile(1)));
        ASSERT_EQ(form.sale.lines.size(), 3u);
        const Row& line = form.sale.lines[0];
        EXPECT_EQ(line[opitem_v.goodno], Text("G'1"));
        EXPECT_EQ(line[opitem_v.saleprice], Decimal(90));
        EXPECT_EQ(line[opitem_v.gamount], Decimal(90));
        EXPECT_EQ(line[opitem_v.cost], Decimal(40));
        for (std::size_t i : {1u, 2u}) { // the parts by line number, without product or quantity text
            EXPECT_EQ(form.sale.lines[i][opitem_v.okind], Text("附"));
            EXPECT_EQ(form.sale.lines[i][opitem_v.gamount], Decimal(0));
            EXPECT_EQ(form.sale.lines[i][opitem_v.prodno], Text());
            EXPECT_EQ(form.sale.lines[i][opitem_v.pkno], Decimal(int(i) + 1));
        }
        EXPECT_EQ(form.sale.lines[1][opitem_v.tradeqty], Decimal(1));
        EXPECT_EQ(form.sale.lines[2][opitem_v.tradeqty], Decimal(2));

        customer->setText("C1"); // by barcode, at level 1's dealer price
        ASSERT_TRUE(form.tile(2)->onTouch(*form.tile(2)));
        ASSERT_EQ(form.sale.lines.size(), 6u);
        EXPECT_EQ(form.sale.lines[3][opitem_v.saleprice], Decimal(70));
        EXPECT_EQ(opened.findChild<QLineEdit*>("getkey6")->text(), "160");
        EXPECT_EQ(opened.findChild<QLabel*>("stextbox8")->text(), "6");
        EXPECT_TRUE(office.said().isEmpty());

        // Stopped through March; a stop without its last day stops nothing (the parts above).
        EXPECT_TRUE(form.tile(3)->onTouch(*form.tile(3)));
        ASSERT_EQ(office.said().size(), 1);
        EXPECT_EQ(form.sale.lines.size(), 6u);

        server.run("drop table st_endsales");
        EXPECT_FALSE(form.tile(1)->onTouch(*form.tile(1)));
        EXPECT_EQ(office.said(), QStringList{"無法建立通道,請重新進入系統"});
        EXPECT_EQ(form.sale.lines.size(), 6u);
        EXPECT_EQ(opened.findChild<QLineEdit*>("getkey6")->text(), "160");
        opened.close();
    });
}

} // namespace
} // namespace revoz
