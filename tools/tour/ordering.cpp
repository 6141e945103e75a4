// The development ordering host, with a small menu of its own, at the size of a till's screen.
#include "pos/development_host.h"
#include "pos/rules/host_tables.h"
#include "tour.h"

namespace revoz {
namespace {

using namespace pos;

void fillMenu(Office& office) {
    office.add(tsmenu, {tsmenu.blankRow().set(tsmenu.tsmno, Text("A")).set(tsmenu.tsmname, Text("午餐")),
                        tsmenu.blankRow().set(tsmenu.tsmno, Text("B")).set(tsmenu.tsmname, Text("飲料")),
                        tsmenu.blankRow().set(tsmenu.tsmno, Text("C")).set(tsmenu.tsmname, Text("甜點"))});
    const char* categories[] = {"麵食", "飯類", "湯品", "小菜"};
    std::vector<Row> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(tsmmk.blankRow()
                           .set(tsmmk.tsmno, Text("A"))
                           .set(tsmmk.pkno, i + 1)
                           .set(tsmmk.line_no, i + 1)
                           .set(tsmmk.mkdname, Text(categories[i])));
    office.add(tsmmk, rows);
    const char* dishes[] = {"牛肉麵",   "陽春麵",     "炸醬麵",   "擔仔麵",   "麻醬麵", "榨菜肉絲麵", "餛飩麵",
                            "酸辣湯麵", "番茄牛肉麵", "什錦炒麵", "鍋燒意麵", "排骨麵", "雞絲麵"};
    rows.clear();
    for (int i = 0; i < 13; ++i)
        rows.push_back(tsmmg.blankRow()
                           .set(tsmmg.tsmno, Text("A"))
                           .set(tsmmg.kpkno, 1)
                           .set(tsmmg.pkno, i + 1)
                           .set(tsmmg.line_no, i + 1)
                           .set(tsmmg.goodname2, Text(dishes[i]))
                           .set(tsmmg.listprice, 60 + 10 * (i % 6)));
    office.add(tsmmg, rows);
}

const AddScene ordering("posorder", [](Office&, const std::function<void(QWidget&)>& photograph) {
    Office host({}, {&hostDatabase});
    registerDevelopmentHost(host.app.forms);
    fillMenu(host);
    host.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        opened.resize(1366, 768);
        if (auto* lunch = form.host.slot<MenuButton>("menuctn", "mbtn", 1))
            lunch->surface->click();
        if (auto* invoice = opened.findChild<QLineEdit*>("getkey11"))
            invoice->setText("三聯");
        for (int slot : {1, 1, 4})
            if (auto* dish = form.host.slot<DishButton>("goodctn", "gbtn", slot))
                dish->surface->click();
        photograph(opened);
        opened.close();
    });
});

} // namespace
} // namespace revoz
