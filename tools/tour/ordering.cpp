// The development ordering host, with a small menu of its own, at the size of a till's screen.
#include "pos/development_host.h"
#include "pos/option_window.h"
#include "pos/rules/host_tables.h"
#include "tour.h"

namespace revoz {
namespace {

using namespace pos;

/// A drink with sizes and three seasoning groups on menu B, and a set meal on menu A's rice dishes.
void fillOptions(const AddRows& add) {
    add(tsmmk, {tsmmk.blankRow()
                    .set(tsmmk.tsmno, Text("B"))
                    .set(tsmmk.pkno, 1)
                    .set(tsmmk.line_no, 1)
                    .set(tsmmk.mkdname, Text("茶飲"))});
    // The counts must agree with the rows added further down: sizeqty 2 with the two sizes, tstqty
    // 3 with the groups T1 to T3, and pakqty 2 with the courses P1 and P2. The set meal sits in
    // category 2 of menu A, which fillMenu has already added.
    add(tsmmg, {tsmmg.blankRow()
                    .set(tsmmg.tsmno, Text("B"))
                    .set(tsmmg.kpkno, 1)
                    .set(tsmmg.pkno, 1)
                    .set(tsmmg.line_no, 1)
                    .set(tsmmg.goodname2, Text("珍珠奶茶"))
                    .set(tsmmg.listprice, 50)
                    .set(tsmmg.sizeqty, 2)
                    .set(tsmmg.tstqty, 3),
                tsmmg.blankRow()
                    .set(tsmmg.tsmno, Text("A"))
                    .set(tsmmg.kpkno, 2)
                    .set(tsmmg.pkno, 20)
                    .set(tsmmg.line_no, 1)
                    .set(tsmmg.goodname2, Text("排骨飯套餐"))
                    .set(tsmmg.listprice, 120)
                    .set(tsmmg.pakmark, 1)
                    .set(tsmmg.pakqty, 2)});
    const char* sizes[] = {"中杯", "大杯"};
    std::vector<Row> rows;
    // The first size costs 50, the same as the drink's own list price, and the second 50 + 10 * 1
    // = 60.
    for (int i = 0; i < 2; ++i)
        rows.push_back(tsmmgs.blankRow()
                           .set(tsmmgs.tsmno, Text("B"))
                           .set(tsmmgs.kpkno, 1)
                           .set(tsmmgs.gpkno, 1)
                           .set(tsmmgs.pkno, i + 1)
                           .set(tsmmgs.line_no, i + 1)
                           .set(tsmmgs.sizename, Text(sizes[i]))
                           .set(tsmmgs.listprice, 50 + 10 * i));
    add(tsmmgs, rows);
    // One seasoning group as its three kinds of row need it: number is the key that joins them,
    // and maxflag is copied to each of its items.
    struct Group {
        const char* number;
        const char* name;
        std::vector<const char*> items;
        int maxflag;
    };
    const Group groups[] = {
        {"T1",
         "配料",
         {"珍珠", "椰果", "布丁", "仙草", "愛玉", "粉圓", "芋圓", "紅豆", "綠豆", "蘆薈", "咖啡凍", "奶蓋", "小芋圓"},
         3},
        {"T2", "甜度", {"正常", "少糖", "半糖", "微糖", "無糖"}, 0},
        {"T3", "冰塊", {"正常冰", "少冰", "微冰", "去冰", "溫", "熱"}, 0}};
    // One pass over the groups fills three tables: heads ties a group to the drink, names holds
    // its caption and items its choices. The drink's key appears in heads alone; names and items
    // hang on gtstno.
    std::vector<Row> heads, names, items;
    for (int g = 0; g < 3; ++g) {
        heads.push_back(tsmmgt.blankRow()
                            .set(tsmmgt.tsmno, Text("B"))
                            .set(tsmmgt.kpkno, 1)
                            .set(tsmmgt.gpkno, 1)
                            .set(tsmmgt.line_no, g + 1)
                            .set(tsmmgt.gtstno, Text(groups[g].number)));
        names.push_back(
            tstst.blankRow().set(tstst.gtstno, Text(groups[g].number)).set(tstst.gtstname, Text(groups[g].name)));
        // pkno starts at 1 again in each group, so an item is told apart by gtstno and pkno
        // together. Toppings add 10 and have oneflag 0; sweetness and ice add nothing and have
        // oneflag 1.
        for (int i = 0; i < int(groups[g].items.size()); ++i)
            items.push_back(tststm.blankRow()
                                .set(tststm.gtstno, Text(groups[g].number))
                                .set(tststm.pkno, i + 1)
                                .set(tststm.line_no, i + 1)
                                .set(tststm.tstname, Text(groups[g].items[std::size_t(i)]))
                                .set(tststm.addprice, g == 0 ? 10 : 0)
                                .set(tststm.oneflag, g == 0 ? 0 : 1)
                                .set(tststm.maxflag, groups[g].maxflag));
    }
    add(tsmmgt, heads);
    add(tstst, names);
    add(tststm, items);
    // The two courses of the set meal: kpkno 2 and gpkno 20 repeat the kpkno and pkno of its dish
    // row, and gtstno leads on to the choices in tststgi.
    add(tsmmgp, {tsmmgp.blankRow()
                     .set(tsmmgp.tsmno, Text("A"))
                     .set(tsmmgp.kpkno, 2)
                     .set(tsmmgp.gpkno, 20)
                     .set(tsmmgp.line_no, 1)
                     .set(tsmmgp.gtstno, Text("P1"))
                     .set(tsmmgp.pkname, Text("飲料")),
                 tsmmgp.blankRow()
                     .set(tsmmgp.tsmno, Text("A"))
                     .set(tsmmgp.kpkno, 2)
                     .set(tsmmgp.gpkno, 20)
                     .set(tsmmgp.line_no, 2)
                     .set(tsmmgp.gtstno, Text("P2"))
                     .set(tsmmgp.pkname, Text("湯品"))});
    add(tststg, {tststg.blankRow().set(tststg.gtstno, Text("P1")).set(tststg.taddpri, 0),
                 tststg.blankRow().set(tststg.gtstno, Text("P2")).set(tststg.addmark, 1)});
    const char* drinks[] = {"紅茶", "綠茶", "豆漿", "可樂"};
    const char* soups[] = {"味噌湯", "玉米濃湯", "酸辣湯"};
    // The size rows are still in the vector and have already gone to tsmmgs; without the clear
    // they would be added to tststgi as well.
    rows.clear();
    for (int i = 0; i < 4; ++i)
        rows.push_back(tststgi.blankRow()
                           .set(tststgi.gtstno, Text("P1"))
                           .set(tststgi.pkno, i + 1)
                           .set(tststgi.line_no, i + 1)
                           .set(tststgi.pkgoodname, Text(drinks[i]))
                           .set(tststgi.addprice, i == 3 ? 10 : 0)
                           .set(tststgi.oneflag, 1));
    // The soups join the drinks in the same vector, with pkno counted from 1 again under P2. The
    // first adds nothing, the other two 15 each.
    for (int i = 0; i < 3; ++i)
        rows.push_back(tststgi.blankRow()
                           .set(tststgi.gtstno, Text("P2"))
                           .set(tststgi.pkno, i + 1)
                           .set(tststgi.line_no, i + 1)
                           .set(tststgi.pkgoodname, Text(soups[i]))
                           .set(tststgi.addprice, i == 0 ? 0 : 15));
    add(tststgi, rows);
}

// The rows go through the caller's add, so the till can write them to its folder and the scenes to
// an Office of their own. Menu C gets a name and no categories.
void fillMenu(const AddRows& add) {
    add(tsmenu, {tsmenu.blankRow().set(tsmenu.tsmno, Text("A")).set(tsmenu.tsmname, Text("午餐")),
                 tsmenu.blankRow().set(tsmenu.tsmno, Text("B")).set(tsmenu.tsmname, Text("飲料")),
                 tsmenu.blankRow().set(tsmenu.tsmno, Text("C")).set(tsmenu.tsmname, Text("甜點"))});
    const char* categories[] = {"麵食", "飯類", "湯品", "小菜"};
    std::vector<Row> rows;
    // Menu A's categories are numbered 1 to 4. The noodles below use 1 and the set meal in
    // fillOptions uses 2, so a change of order here moves them.
    for (int i = 0; i < 4; ++i)
        rows.push_back(tsmmk.blankRow()
                           .set(tsmmk.tsmno, Text("A"))
                           .set(tsmmk.pkno, i + 1)
                           .set(tsmmk.line_no, i + 1)
                           .set(tsmmk.mkdname, Text(categories[i])));
    add(tsmmk, rows);
    const char* dishes[] = {"牛肉麵",   "陽春麵",     "炸醬麵",   "擔仔麵",   "麻醬麵", "榨菜肉絲麵", "餛飩麵",
                            "酸辣湯麵", "番茄牛肉麵", "什錦炒麵", "鍋燒意麵", "排骨麵", "雞絲麵"};
    rows.clear();
    // The count must match the dishes listed. Prices climb to 110 and start again after six: dish
    // 6 costs 60 + 10 * 5 = 110, dish 7 costs 60.
    for (int i = 0; i < 13; ++i)
        rows.push_back(tsmmg.blankRow()
                           .set(tsmmg.tsmno, Text("A"))
                           .set(tsmmg.kpkno, 1)
                           .set(tsmmg.pkno, i + 1)
                           .set(tsmmg.line_no, i + 1)
                           .set(tsmmg.goodname2, Text(dishes[i]))
                           .set(tsmmg.listprice, 60 + 10 * (i % 6)));
    add(tsmmg, rows);
    fillOptions(add);
}

const AddTill orderingTill("posorder", {{&hostDatabase}, [](const AddRows& add, Marks&) { fillMenu(add); }});

const AddScene ordering("posorder", [](Office&, const std::function<void(QWidget&)>& photograph) {
    // A separate Office with the host database keeps these rows out of the tour's own data.
    Office host({}, {&hostDatabase});
    registerDevelopmentHost(host.app.forms);
    fillMenu([&](const Table& table, const std::vector<Row>& rows) { host.add(table, rows); });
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

/// An option window as the first dish of a menu's category opens it, photographed once `choose` has made choices.
Scene optionScene(const QString& window, int menu, int category, std::function<void(OptionWindow&)> choose) {
    // Everything is captured by value because the scene runs long after the call that made it,
    // when that call's arguments are gone.
    return [=](Office&, const std::function<void(QWidget&)>& photograph) {
        Office host({}, {&hostDatabase});
        registerDevelopmentHost(host.app.forms);
        fillMenu([&](const Table& table, const std::vector<Row>& rows) { host.add(table, rows); });
        host.with("posorder", [&](Form& opened) {
            auto& form = static_cast<OrderingHost&>(opened);
            opened.resize(1366, 768);
            // Set before the touches below, since the last of them opens the window, and the
            // choices are made while it is open.
            host.whenOpens(window, [&](Form& shown) {
                auto& options = static_cast<OptionWindow&>(shown);
                choose(options);
                photograph(shown);
                options.cancel();
            });
            // Menu, then category, then dish. fillMenu must supply all three tiles, since their
            // pointers are used directly: menu 2 with category 1 leads to the drink, menu 1 with
            // category 2 to the set meal.
            form.host.slot<MenuButton>("menuctn", "mbtn", menu)->surface->click();
            form.host.slot<CategoryButton>("kindctn", "kbtn", category)->surface->click();
            form.host.slot<DishButton>("goodctn", "gbtn", 1)->surface->click();
            opened.close();
        });
    };
}

/// The size and seasoning window, a size and two toppings chosen.
const AddScene sizesAndSeasonings("tsbomadd1", optionScene("tsbomadd1", 2, 1, [](OptionWindow& options) {
                                      // By their line numbers these are 珍珠 and 布丁, 10 each, and
                                      // size 2 is 大杯 at 60.
                                      for (int item : {1, 3})
                                          options.host.slot<OptionTile>("menuctnoi", "gbtnoi", item)->surface->click();
                                      options.host.slot<OptionTile>("menuctn", "gbtns", 2)->surface->click();
                                  }));

/// The set-meal window, a drink and a soup chosen.
const AddScene setMeal("tsbomadd2", optionScene("tsbomadd2", 1, 2, [](OptionWindow& options) {
                           // The gbtnpi tiles serve both courses: slot 2 picks a drink first,
                           // then, once group tile 2 has turned to the soups, the same slot picks
                           // a soup. By line number they are 綠茶 and 玉米濃湯, which adds 15.
                           options.host.slot<OptionTile>("menuctnpi", "gbtnpi", 2)->surface->click();
                           options.host.slot<GroupTile>("menuctnp", "gbtnp", 2)->surface->click();
                           options.host.slot<OptionTile>("menuctnpi", "gbtnpi", 2)->surface->click();
                       }));

} // namespace
} // namespace revoz
