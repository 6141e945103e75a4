// The light edition on the server path: its menus, goods, components and tastes come from the server's tables, the
// customer's rate or the members' price applies, and a failed statement is said and changes nothing.
#include "pos/light_host.h"
#include "pos/rules/light_tables.h"
#include "remote/server.h"
#include "support/office.h"

#include <QLineEdit>

namespace revoz {
namespace {

using namespace pos;

TEST(LightServer, TheLightEditionReadsTheServerAndPricesForTheCustomer) {
    ServerDatabase server;
    server.run("create table ts_tsmenu (tsmno varchar(10), tsmname varchar(40), showmk int)");
    server.run("create table ts_tsmenui (tsmno varchar(10), pkno int, goodno varchar(20), goodname varchar(60), "
               "saleprice numeric(14,4), goodtype int, mebprice numeric(14,4))");
    server.run("create table ts_tststg (tsmno varchar(10), pkno int, line_no int, goodname varchar(60), "
               "saleprice numeric(14,4))");
    server.run("create table ts_taste (tasteno varchar(10), taname varchar(40), taprice numeric(14,4))");
    server.run("create table st_ctm (ctmno varchar(10), discrate numeric(10,4))");
    // A menu code with a quote in it travels as a parameter.
    server.run("insert into ts_tsmenu values ('M''1', '套餐', 1), ('M2', '停用', 0)");
    server.run("insert into ts_tsmenui values ('M''1', 1, 'G1', '雞腿套餐', 150, 2, 120), "
               "('M''1', 2, 'G2', '滷肉飯', 40, 0, 0)");
    server.run("insert into ts_tststg values ('M''1', 1, 1, '例湯', 15), ('M''1', 1, 2, '紅茶', 10)");
    server.run("insert into ts_taste values ('T1', '加辣', 5)");
    server.run("insert into st_ctm values ('C9', 90)");

    Office office({}, {&lightDatabase});
    server.connect(office.app);
    registerLightHost(office.app.forms);
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        form.state.psqlquery = true;
        ASSERT_TRUE(loadLightRow(form.host, LightRow::Menus));
        auto* menu = form.host.slot<LightMenuButton>("kindctn", "kbtn", 1);
        EXPECT_EQ(menu->gname->text(), "套餐");
        EXPECT_TRUE(form.host.slot<LightMenuButton>("kindctn", "kbtn", 2)->isHidden());
        ASSERT_TRUE(menu->load());
        auto* set = form.host.slot<LightGoodsButton>("goodctn", "gbtn", 2); // by name: 滷肉飯 first
        EXPECT_EQ(set->pgoodname, Text("雞腿套餐"));

        opened.findChild<QLineEdit*>("fgetkey2")->setText("C9");
        office.app.marks.put(Mark{'2', 353}, '1'); // the customer's rate
        set->surface->click();
        ASSERT_EQ(form.sale.lines.size(), 3u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(135));
        EXPECT_EQ(form.sale.lines[0][opitem_v.goodno], Text("G1"));
        EXPECT_EQ(form.sale.lines[2][opitem_v.goodname2], Text("-紅茶"));
        office.app.marks.put(Mark{'2', 353}, '2'); // the members' price
        set->surface->click();
        EXPECT_EQ(form.sale.lines[3][opitem_v.saleprice], Decimal(120));
        ASSERT_TRUE(loadLightRow(form.host, LightRow::Tastes));
        form.host.slot<TasteButton>("menuctn", "mbtn", 1)->surface->click(); // on the current, last line
        EXPECT_EQ(form.sale.lines[3][opitem_v.oaddpri], Decimal(5));
        EXPECT_EQ(form.sale.lines[3][opitem_v.saleprice], Decimal(125));
        EXPECT_TRUE(office.said().isEmpty());

        server.run("drop table ts_tststg");
        set->surface->click();
        EXPECT_EQ(office.said(), QStringList{"無法建立通道,請重新進入系統"});
        EXPECT_EQ(form.sale.lines.size(), 6u);
        EXPECT_EQ(form.sale.head[outp_v.imaxno], Decimal(6));
        opened.close();
    });
}

} // namespace
} // namespace revoz
