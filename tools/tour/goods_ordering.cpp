// The goods tiles' and the light edition's development hosts, with small tables of their own, at the size of a
// till's screen.
#include "pos/goods_host.h"
#include "pos/light_host.h"
#include "pos/rules/host_tables.h"
#include "pos/rules/light_tables.h"
#include "tour.h"

#include <QLineEdit>

namespace revoz {
namespace {

using namespace pos;

// Makes goods G001 to G020, one for each name, so the loop's 20 must match the list. Prices climb
// by 5 from 30 to 70 and start over after nine goods, so G010 costs 30 again. The add function
// decides where the rows go, which lets the till and the scene share this data.
void fillGoods(const AddRows& add) {
    const char* names[] = {"綠茶", "紅茶", "烏龍茶", "奶茶",   "咖啡", "拿鐵", "可可", "檸檬汁",   "柳橙汁", "蘋果汁",
                           "蛋糕", "布丁", "餅乾",   "三明治", "貝果", "可頌", "鬆餅", "蔬果沙拉", "優格",   "礦泉水"};
    std::vector<Row> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back(goods.blankRow()
                           .set(goods.goodno, Text(QString("G%1").arg(i + 1, 3, 10, QChar('0'))))
                           .set(goods.goodname, Text(names[i]))
                           .set(goods.listprice, 30 + 5 * (i % 9)));
    add(goods, rows);
}

// Fills four tables that refer to each other by tsmno and pkno. All seven items belong to menu A,
// numbered 1 to 7 by pkno, and menu B stays without items.
void fillLight(const AddRows& add) {
    add(tsmenu,
        {tsmenu.blankRow().set(tsmenu.tsmno, Text("A")).set(tsmenu.tsmname, Text("套餐")).set(tsmenu.showmk, 1),
         tsmenu.blankRow().set(tsmenu.tsmno, Text("B")).set(tsmenu.tsmname, Text("單點")).set(tsmenu.showmk, 1)});
    const char* names[] = {"A 雞腿套餐", "B 排骨套餐", "C 魚排套餐", "牛肉麵", "滷肉飯", "燙青菜", "貢丸湯"};
    std::vector<Row> rows;
    // The first three items have goodtype 2 and cost 150, 160 and 170. The rest have goodtype 0
    // and cost 40, 60, 80 and 40.
    for (int i = 0; i < 7; ++i)
        rows.push_back(tsmenui.blankRow()
                           .set(tsmenui.tsmno, Text("A"))
                           .set(tsmenui.pkno, i + 1)
                           .set(tsmenui.goodname, Text(names[i]))
                           .set(tsmenui.saleprice, i < 3 ? 150 + 10 * i : 40 + 20 * (i % 3))
                           .set(tsmenui.goodtype, i < 3 ? 2 : 0));
    add(tsmenui, rows);
    const char* parts[] = {"白飯", "例湯", "紅茶"};
    // The same vector serves the next table, so it must be emptied first, or the items would be
    // added there too.
    rows.clear();
    // The three parts carry pkno 1 of menu A, which ties them to the first item, and line_no tells
    // them apart.
    for (int i = 0; i < 3; ++i)
        rows.push_back(lightTststg.blankRow()
                           .set(lightTststg.tsmno, Text("A"))
                           .set(lightTststg.pkno, 1)
                           .set(lightTststg.line_no, i + 1)
                           .set(lightTststg.goodname, Text(parts[i]))
                           .set(lightTststg.saleprice, 15));
    add(lightTststg, rows);
    const char* tastes[] = {"少冰", "去冰", "加辣", "不要蔥", "加蛋", "大碗"};
    const int prices[] = {0, 0, 0, 0, 10, 15};
    rows.clear();
    // Names and prices are matched by position: T1 to T4 cost nothing, T5 costs 10 and T6 costs
    // 15.
    for (int i = 0; i < 6; ++i)
        rows.push_back(taste.blankRow()
                           .set(taste.tasteno, Text(QString("T%1").arg(i + 1)))
                           .set(taste.taname, Text(tastes[i]))
                           .set(taste.taprice, prices[i]));
    add(taste, rows);
}

// Uses the same goods and the same mark as the scene below, so a change to one should be made to
// both.
const AddTill goodsTill("posgoods", {{&hostDatabase}, [](const AddRows& add, Marks& marks) {
                                         fillGoods(add);
                                         marks.put(Mark{'9', 393}, '1');
                                     }});
const AddTill lightTill("poslight", {{&lightDatabase}, [](const AddRows& add, Marks&) { fillLight(add); }});

const AddScene goodsTiles("posgoods", [](Office&, const std::function<void(QWidget&)>& photograph) {
    // The scene leaves the office it is handed alone and builds its own on the host's database.
    // Forms, goods and mark are all in place before the form is opened.
    Office host({}, {&hostDatabase});
    registerGoodsHost(host.app.forms);
    fillGoods([&](const Table& table, const std::vector<Row>& rows) { host.add(table, rows); });
    host.app.marks.put(Mark{'9', 393}, '1');
    host.with("posgoods", [&](Form& opened) {
        // The cast is not checked at run time; it relies on the form registered as "posgoods"
        // being a GoodsHost.
        auto& form = static_cast<GoodsHost&>(opened);
        opened.resize(1366, 768);
        if (auto* invoice = opened.findChild<QLineEdit*>("getkey11"))
            invoice->setText("三聯");
        // Slot 1 is clicked twice, slots 5 and 11 once. The result of tile is used without a
        // check, so all three slots must exist.
        for (int slot : {1, 1, 5, 11})
            form.tile(slot)->Shape3->click();
        // The picture has to be taken before the form closes, while the clicks above still show.
        photograph(opened);
        opened.close();
    });
});

const AddScene lightOrdering("poslight", [](Office&, const std::function<void(QWidget&)>& photograph) {
    Office host({}, {&lightDatabase});
    registerLightHost(host.app.forms);
    fillLight([&](const Table& table, const std::vector<Row>& rows) { host.add(table, rows); });
    host.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        opened.resize(1366, 768);
        // The clicks go from menu to goods to taste. Each button is checked before use, so a slot
        // without one just skips its click and the picture is still taken.
        if (auto* menu = form.host.slot<LightMenuButton>("kindctn", "kbtn", 1))
            menu->surface->click();
        for (int slot : {1, 4})
            if (auto* item = form.host.slot<LightGoodsButton>("goodctn", "gbtn", slot))
                item->surface->click();
        if (auto* egg = form.host.slot<TasteButton>("menuctn", "mbtn", 2))
            egg->surface->click();
        photograph(opened);
        opened.close();
    });
});

} // namespace
} // namespace revoz
