// The tiles as a finger meets them: a touch at a point of the screen goes to whatever widget lies there, and a
// failure inside a touch leaves the sale as it was.
#include "menu_fixtures.h"
#include "platform/os/files.h"
#include "pos/development_host.h"
#include "pos/goods_host.h"
#include "pos/light_host.h"
#include "pos/option_tiles.h"
#include "pos/option_window.h"
#include "pos/rules/host_tables.h"
#include "pos/rules/light_tables.h"
#include "schema/st.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace revoz::pos {
namespace {

// Anything added to this price, be it a seasoning of 10 or a taste of 5, no longer fits the field.
const Decimal topOfField = "999999999.9999"_dec; // the most that a price field holds

/// A finger at this point of the widget: the press and the release go to the widget of the window that lies there.
void touchAt(QWidget& widget, QPoint point) {
    // A click sent straight to the tile would reach it even if another widget covered it. The
    // point is therefore turned into window coordinates and the widget lying there is looked up,
    // as happens with a real touch.
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, point);
    // The lookup passes over hidden widgets and those transparent to the mouse, and is null where
    // no child lies; the window itself takes the touch then.
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    // The click needs the point in the coordinates of the widget that was found, which need not be
    // the tile.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

/// A tile's centre, the centre of its name, and a point near each of its corners.
std::vector<std::pair<const char*, QPoint>> placesOf(QWidget& tile, QWidget* name) {
    // The corner points lie 6 pixels inside. A QRect's right and bottom are its last pixels, so
    // for a tile 60 wide the top right corner is at 59 and the touch lands at 53, 6.
    const QRect all = tile.rect();
    const int in = 6;
    std::vector<std::pair<const char*, QPoint>> places{{"centre", all.center()},
                                                       {"top left", all.topLeft() + QPoint(in, in)},
                                                       {"top right", all.topRight() + QPoint(-in, in)},
                                                       {"bottom left", all.bottomLeft() + QPoint(in, -in)},
                                                       {"bottom right", all.bottomRight() + QPoint(-in, -in)}};
    // The name may be null or hidden, and then gives no point. Otherwise it must lie inside the
    // tile, at whatever depth, for its centre to be mapped to the tile.
    if (name && name->isVisible())
        places.emplace_back("name", name->mapTo(&tile, name->rect().center()));
    return places;
}

/// One kind of tile: where it stands, how its touch shows, and what is set back before each touch.
struct TileKind {
    // Only names the tile in the list of missed touches.
    const char* kind;
    // Called when the turn of this kind comes, not when the table is written, so a tile may depend
    // on what the kinds before it did.
    std::function<QWidget*()> tile;
    // Called only once the tile is known to be there, so it may reach through the tile without a
    // check.
    std::function<QWidget*()> name;
    // Runs before each touch, so that a success left over from the touch before cannot count
    // again. It may be empty, as it is for the tiles that toggle.
    std::function<void()> before;
    // Asked exactly once after each touch; the function made by toggles relies on that, as each
    // call moves its remembered tick.
    std::function<bool()> done;
};

/// Touches each tile at each of its places, and says which touches did not do the tile's work.
QStringList touchEverywhere(const std::vector<TileKind>& kinds) {
    // The kinds are worked through in order and a miss does not stop the rest, so one run lists
    // each failing tile and place. An empty list means that all of them worked.
    QStringList missed;
    for (const TileKind& kind : kinds) {
        QWidget* tile = kind.tile();
        // A tile that is missing or hidden counts as a miss; otherwise a screen without tiles
        // would pass.
        if (!tile || !tile->isVisible()) {
            missed << QString("%1: not shown").arg(kind.kind);
            continue;
        }
        for (auto [place, point] : placesOf(*tile, kind.name())) {
            if (kind.before)
                kind.before();
            touchAt(*tile, point);
            if (!kind.done())
                missed << QString("%1 at its %2").arg(kind.kind, place);
        }
    }
    return missed;
}

/// Whether a tickable tile's tick moved at each touch, from the tick it had when the table of kinds was made.
std::function<bool()> toggles(std::function<bool()> ticked) {
    // The tick is held through a shared pointer because the returned function is copied into the
    // table of kinds, and the copies must go on from the same value. It is read at once, so the
    // tile has to exist by then.
    auto last = std::make_shared<bool>(ticked());
    return [=] {
        const bool now = ticked();
        // Stores the new tick and compares it with the old one. From unticked, a touch that ticks
        // gives true; one that changes nothing, or that ticks and unticks at once, gives false.
        return std::exchange(*last, now) != now;
    };
}

// Gives each test a till with the ordering and goods screens and another with the light screen,
// each with its own database. The rows are stored before a test opens a form, and a form's sale is
// reached through the host class it is cast to.
class Touch : public testing::Test {
protected:
    Touch() {
        registerDevelopmentHost(office.app.forms);
        registerGoodsHost(office.app.forms);
        registerLightHost(light.app.forms);
        // The two offices share no tables, so menu M1 is stored in each.
        light.add(
            tsmenu,
            {tsmenu.blankRow().set(tsmenu.tsmno, Text("M1")).set(tsmenu.tsmname, Text("午餐")).set(tsmenu.showmk, 1)});
        office.add(
            tsmenu,
            {tsmenu.blankRow().set(tsmenu.tsmno, Text("M1")).set(tsmenu.tsmname, Text("午餐")).set(tsmenu.showmk, 1)});
        // The colour of the category, which a dish without a colour of its own takes over.
        office.add(tsmmk, {tsmmk.blankRow()
                               .set(tsmmk.tsmno, Text("M1"))
                               .set(tsmmk.pkno, 1)
                               .set(tsmmk.mkdname, Text("麵食"))
                               .set(tsmmk.tskcolor, 0x0000CC)});
        // Each dish has its part: 1 goes into the sale directly, 2 opens the window of sizes and
        // seasonings, 3 the window of set meals, and 4 has a seasoning on a price already at the
        // top. Only dish 1 has its own colour.
        office.add(tsmmg,
                   {dishRow("M1", 1, 1, "牛肉麵").set(tsmmg.listprice, 120).set(tsmmg.tsgcolor, 0xCC0000),
                    dishRow("M1", 1, 2, "奶茶").set(tsmmg.sizeqty, 1).set(tsmmg.tstqty, 1).set(tsmmg.listprice, 40),
                    dishRow("M1", 1, 3, "套餐").set(tsmmg.pakmark, 1).set(tsmmg.pakqty, 1),
                    dishRow("M1", 1, 4, "天價麵").set(tsmmg.tstqty, 1).set(tsmmg.listprice, topOfField)});
        office.add(tsmmgs, {tsmmgs.blankRow()
                                .set(tsmmgs.tsmno, Text("M1"))
                                .set(tsmmgs.kpkno, 1)
                                .set(tsmmgs.gpkno, 2)
                                .set(tsmmgs.pkno, 1)
                                .set(tsmmgs.sizename, Text("大杯"))
                                .set(tsmmgs.listprice, 50)});
        // Dishes 2 and 4 share seasoning group S1. Its one seasoning costs 10, which is harmless
        // on 40 and too much on the top price.
        for (int dish : {2, 4})
            office.add(tsmmgt, {tsmmgt.blankRow()
                                    .set(tsmmgt.tsmno, Text("M1"))
                                    .set(tsmmgt.kpkno, 1)
                                    .set(tsmmgt.gpkno, dish)
                                    .set(tsmmgt.gtstno, Text("S1"))});
        office.add(tstst, {tstst.blankRow().set(tstst.gtstno, Text("S1")).set(tstst.gtstname, Text("配料"))});
        office.add(tststm, {seasoningRow("S1", 1, "珍珠", 10)});
        // Ties dish 3 to part group P1, as the seasoning rows tie dishes 2 and 4 to S1.
        office.add(tsmmgp, {tsmmgp.blankRow()
                                .set(tsmmgp.tsmno, Text("M1"))
                                .set(tsmmgp.kpkno, 1)
                                .set(tsmmgp.gpkno, 3)
                                .set(tsmmgp.gtstno, Text("P1"))
                                .set(tsmmgp.pkname, Text("飲品"))});
        office.add(tststg, {tststg.blankRow().set(tststg.gtstno, Text("P1"))});
        office.add(tststgi, {partRow("P1", 1, "紅茶", 5)});
        // One ordinary price and one at the top, so a test can make a good line first and then a
        // refused one.
        office.add(
            goods,
            {goods.blankRow().set(goods.goodno, Text("A1")).set(goods.goodname, Text("綠茶")).set(goods.listprice, 30),
             goods.blankRow()
                 .set(goods.goodno, Text("Z9"))
                 .set(goods.goodname, Text("金條"))
                 .set(goods.listprice, topOfField)});
        // The second price fits its field by itself; only the taste below, at 5, takes it over the
        // top.
        light.add(tsmenui, {tsmenui.blankRow()
                                .set(tsmenui.tsmno, Text("M1"))
                                .set(tsmenui.pkno, 1)
                                .set(tsmenui.goodname, Text("便當"))
                                .set(tsmenui.saleprice, 80),
                            tsmenui.blankRow()
                                .set(tsmenui.tsmno, Text("M1"))
                                .set(tsmenui.pkno, 2)
                                .set(tsmenui.goodname, Text("鮑魚便當"))
                                .set(tsmenui.saleprice, topOfField)});
        light.add(
            taste,
            {taste.blankRow().set(taste.tasteno, Text("T1")).set(taste.taname, Text("加辣")).set(taste.taprice, 5)});
    }

    /// The sale's boxes and lines as the cashier sees them.
    static QStringList saleShown(Form& form) {
        // Labels and edit boxes are listed with their object names, then the grid cell by cell.
        // Two lists taken from the same open form can be compared whole, and a difference tells
        // which box changed.
        QStringList shown;
        for (auto* label : form.findChild<QWidget*>("salepanel")->findChildren<QLabel*>())
            shown << label->objectName() + "=" + label->text();
        for (auto* edit : form.findChild<QWidget*>("salepanel")->findChildren<QLineEdit*>())
            shown << edit->objectName() + "=" + edit->text();
        auto* grid = form.findChild<QTableWidget*>("xbrowse1");
        // An empty cell still adds an empty string, so the cells after it keep their places in the
        // list.
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                shown << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return shown;
    }
    // Reads the sale itself and not the grid, so a line that was changed but not redrawn is found
    // too. Quantities have two decimals and prices four: a price of 30 reads 30.0000.
    static std::vector<std::string> linesOf(const Sale& sale) {
        std::vector<std::string> lines;
        for (const Row& line : sale.lines)
            lines.push_back(line[opitem_v.goodname2].str().toStdString() + " " + line[opitem_v.tradeqty].fixed(2) +
                            " " + line[opitem_v.saleprice].fixed(4));
        return lines;
    }

    // Serves the ordering and the goods screens.
    Office office{{}, {&hostDatabase}};
    // Serves the light screen.
    Office light{{}, {&lightDatabase}};
};

TEST_F(Touch, EveryTileTakesATouchAtItsCentreOnItsNameAndNearItsCorners) {
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        Host& host = form.host;
        HostState& state = form.state;
        // Fetches a slot as the base tile, which is enough to touch it and to find its name.
        auto slot = [&](const char* row, const char* prefix, int i) { return host.slot<Tile>(row, prefix, i); };
        std::size_t lines = 0;
        // The menu and the category are set to values that the touch must replace, X and 0. Dish 1
        // has no options, so each touch adds one line, and the count is taken anew before each.
        // The order matters: the menu comes first, then its category, then the dish.
        EXPECT_EQ(
            touchEverywhere({
                {"menu", [&] { return slot("menuctn", "mbtn", 1); }, [&] { return slot("menuctn", "mbtn", 1)->gname; },
                 [&] { state.ptsmenuno = Text("X"); }, [&] { return state.ptsmenuno.trimmed() == Text("M1"); }},
                {"category", [&] { return slot("kindctn", "kbtn", 1); },
                 [&] { return slot("kindctn", "kbtn", 1)->gname; }, [&] { state.ptskno = 0; },
                 [&] { return state.ptskno == 1; }},
                {"dish", [&] { return slot("goodctn", "gbtn", 1); }, [&] { return slot("goodctn", "gbtn", 1)->gname; },
                 [&] { lines = form.sale.lines.size(); }, [&] { return form.sale.lines.size() == lines + 1; }},
            }),
            QStringList());

        // The option windows, as their dishes open them.
        QStringList missed;
        // Only says what to do when the window opens; the clicks on dishes 2 and 3 further down
        // open it. It has to be set before them.
        office.whenOpens("tsbomadd1", [&](Form& window) {
            auto& options = static_cast<OptionWindow&>(window);
            auto tile = [&](const char* row, const char* prefix) { return options.host.slot<Tile>(row, prefix, 1); };
            // The same slots, fetched as option tiles, because the tick is read from those.
            auto option = [&](const char* row, const char* prefix) {
                return options.host.slot<OptionTile>(row, prefix, 1);
            };
            // Sizes and seasonings have nothing to set back, so a touch counts when the tick moves
            // either way. A group counts when its number returns after being cleared.
            missed << touchEverywhere({
                {"size",
                 [&] { return tile("menuctn", "gbtns"); },
                 [&] { return tile("menuctn", "gbtns")->gname; },
                 {},
                 toggles([&] { return option("menuctn", "gbtns")->pselect; })},
                {"seasoning group", [&] { return tile("menuctno", "gbtno"); },
                 [&] { return tile("menuctno", "gbtno")->gname; }, [&] { options.state.ptsgsno = Text(); },
                 [&] { return options.state.ptsgsno == Text("S1"); }},
                {"seasoning",
                 [&] { return tile("menuctnoi", "gbtnoi"); },
                 [&] { return tile("menuctnoi", "gbtnoi")->gname; },
                 {},
                 toggles([&] { return option("menuctnoi", "gbtnoi")->pselect; })},
            });
            // Leaves the window without confirming the ticks that the touches left behind.
            options.cancel();
        });
        office.whenOpens("tsbomadd2", [&](Form& window) {
            auto& options = static_cast<OptionWindow&>(window);
            auto tile = [&](const char* row, const char* prefix) { return options.host.slot<Tile>(row, prefix, 1); };
            // The same two ways of checking: the group by its number, the part by its tick.
            missed << touchEverywhere({
                {"set-meal group", [&] { return tile("menuctnp", "gbtnp"); },
                 [&] { return tile("menuctnp", "gbtnp")->gname; }, [&] { options.state.ptsgsno = Text(); },
                 [&] { return options.state.ptsgsno == Text("P1"); }},
                {"set-meal part",
                 [&] { return tile("menuctnpi", "gbtnpi"); },
                 [&] { return tile("menuctnpi", "gbtnpi")->gname; },
                 {},
                 toggles([&] { return options.host.slot<OptionTile>("menuctnpi", "gbtnpi", 1)->pselect; })},
            });
            options.cancel();
        });
        // Pressed through the surface, since the touches on the dish tile were checked above; here
        // the dishes only have to open their windows.
        form.host.slot<DishButton>("goodctn", "gbtn", 2)->surface->click();
        form.host.slot<DishButton>("goodctn", "gbtn", 3)->surface->click();
        EXPECT_EQ(missed, QStringList());
        opened.close();
    });

    office.with("posgoods", [&](Form& opened) {
        auto& form = static_cast<GoodsHost&>(opened);
        // The goods are put on the tile by hand, and refresh makes the tile show them.
        form.tile(1)->pgoodno = Text("A1");
        form.tile(1)->pgoodname = Text("綠茶");
        form.tile(1)->refresh();
        Decimal quantity;
        // Adds up quantities and does not count lines, so the check holds whether a repeated touch
        // adds a line or raises the quantity of one.
        auto counted = [&] {
            Decimal all;
            for (const Row& line : form.sale.lines)
                all += line[opitem_v.tradeqty];
            return all;
        };
        EXPECT_EQ(
            touchEverywhere({{"goods", [&] { return form.tile(1); }, [&] { return form.tile(1)->Slabel1; },
                              [&] { quantity = counted(); }, [&] { return counted() == quantity + Decimal(1); }}}),
            QStringList());
        opened.close();
    });

    light.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        Host& host = form.host;
        // The row names differ in use from the ordering screen: here kindctn holds the menus and
        // menuctn the tastes.
        auto slot = [&](const char* row, const char* prefix) { return host.slot<Tile>(row, prefix, 1); };
        std::size_t lines = 0;
        // The goods come before the taste, so the sale has a line for the taste to go on.
        EXPECT_EQ(
            touchEverywhere({
                {"light menu", [&] { return slot("kindctn", "kbtn"); }, [&] { return slot("kindctn", "kbtn")->gname; },
                 [&] { form.state.ptsmenuno = Text("X"); },
                 [&] { return form.state.ptsmenuno.trimmed() == Text("M1"); }},
                {"light goods", [&] { return slot("goodctn", "gbtn"); }, [&] { return slot("goodctn", "gbtn")->gname; },
                 [&] { lines = form.sale.lines.size(); }, [&] { return form.sale.lines.size() == lines + 1; }},
                {"taste",
                 [&] { return slot("menuctn", "mbtn"); },
                 [&] { return slot("menuctn", "mbtn")->gname; },
                 {},
                 toggles([&] { return host.slot<TasteButton>("menuctn", "mbtn", 1)->pselect; })},
            }),
            QStringList());
        opened.close();
    });
}

TEST_F(Touch, APriceAtTheTopOfItsFieldIsSaidOnceAndLeavesTheSaleAsItWas) {
    office.with("posgoods", [&](Form& opened) {
        auto& form = static_cast<GoodsHost&>(opened);
        // Slot 1 gets the goods that can be sold, slot 2 those that must be refused.
        for (auto [slot, code] : {std::pair{1, "A1"}, {2, "Z9"}}) {
            form.tile(slot)->pgoodno = Text(code);
            form.tile(slot)->refresh();
        }
        // One good line first, so that an unchanged sale means more than an empty one.
        touchAt(*form.tile(1), form.tile(1)->rect().center());
        const QStringList shown = saleShown(opened);
        const std::vector<std::string> lines = linesOf(form.sale);
        // Empties the list of messages, so the check after the next touch proves that the failure
        // is said exactly once.
        office.said();
        touchAt(*form.tile(2), form.tile(2)->rect().center());
        EXPECT_EQ(office.said(), QStringList{"數值超出欄位範圍"});
        EXPECT_EQ(linesOf(form.sale), lines);
        EXPECT_EQ(saleShown(opened), shown);
        touchAt(*form.tile(1), form.tile(1)->rect().center()); // and the till goes on
        // The two touches on the first goods; the refused one between them left no line.
        EXPECT_EQ(form.sale.lines.size(), 2u);
        opened.close();
    });

    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        opened.findChild<QLineEdit*>("getkey11")->setText("三聯");
        auto dish = [&](int i) { return form.host.slot<DishButton>("goodctn", "gbtn", i); };
        // Choosing the menu fills the dish slots that are touched next.
        form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface->click();
        touchAt(*dish(1), dish(1)->rect().center());
        const QStringList shown = saleShown(opened);
        const std::vector<std::string> lines = linesOf(form.sale);
        // A copy, so that the head can still be compared after the refused touch has worked on the
        // sale.
        const Row head = form.sale.head;
        office.said();
        // A seasoning on top of the price: more than the line's price field holds.
        office.whenOpens("tsbomadd1", [&](Form& window) {
            // Runs within the touch on dish 4: the window opens, the seasoning is ticked and
            // confirmed, and 999999999.9999 + 10 no longer fits the line.
            auto& options = static_cast<OptionWindow&>(window);
            QTest::mouseClick(options.host.slot<OptionTile>("menuctnoi", "gbtnoi", 1)->surface, Qt::LeftButton);
            options.confirm();
        });
        touchAt(*dish(4), dish(4)->rect().center());
        EXPECT_EQ(office.said(), QStringList{"數值超出欄位範圍"});
        EXPECT_EQ(linesOf(form.sale), lines);
        // The counter in the head has to go back along with the line, or the refused dish would
        // leave a trace in the sale.
        EXPECT_EQ(form.sale.head[outp_v.imaxno], head[outp_v.imaxno]);
        EXPECT_EQ(saleShown(opened), shown);
        touchAt(*dish(1), dish(1)->rect().center());
        // Dish 1 twice, so the refusal did not block the next sale.
        EXPECT_EQ(form.sale.lines.size(), 2u);
        opened.close();
    });

    light.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        auto goods = [&](int i) { return form.host.slot<LightGoodsButton>("goodctn", "gbtn", i); };
        form.host.slot<LightMenuButton>("kindctn", "kbtn", 1)->surface->click();
        touchAt(*goods(1), goods(1)->rect().center());
        touchAt(*goods(2), goods(2)->rect().center()); // the price fits its field
        // Both lines have to be there before the taste is tried; the checks below index them.
        ASSERT_EQ(form.sale.lines.size(), 2u);
        const QStringList shown = saleShown(opened);
        const std::vector<std::string> lines = linesOf(form.sale);
        light.said();
        // No line has been chosen by hand, so the taste meets the one added last, whose price has
        // no room for another 5.
        auto* hot = form.host.slot<TasteButton>("menuctn", "mbtn", 1);
        touchAt(*hot, hot->rect().center()); // and its taste on top does not
        EXPECT_EQ(light.said(), QStringList{"數值超出欄位範圍"});
        EXPECT_EQ(linesOf(form.sale), lines);
        EXPECT_EQ(form.sale.lines[1][opitem_v.omemo], Text());
        // The tile must not stay ticked for a taste that the line did not take.
        EXPECT_FALSE(hot->pselect);
        EXPECT_EQ(saleShown(opened), shown);
        // Moves to the first line, where 80 leaves room for the same taste.
        form.findChild<QTableWidget*>("xbrowse1")->setCurrentCell(0, 1);
        touchAt(*hot, hot->rect().center()); // on the other line it is taken
        EXPECT_TRUE(hot->pselect);
        EXPECT_EQ(form.sale.lines[0][opitem_v.rem], Text("加辣"));
        opened.close();
    });
}

TEST_F(Touch, ARefusedTouchLeavesTheSecondScreenAsItWas) {
    // The customer's screen lists the lines, of the dishes and of the goods.
    for (auto [mark, value] :
         {std::pair{Mark{'3', 91}, '2'}, {Mark{'8', 390}, '1'}, {Mark{'6', 208}, '1'}, {Mark{'6', 308}, '1'}})
        office.app.marks.put(mark, value);
    // This dish fits a line alone, but with the 120 of dish 1 the total is 1000000119, one digit
    // too long.
    office.add(tsmmg, {dishRow("M1", 1, 5, "金麵").set(tsmmg.listprice, 999999999)});
    office.add(goods, {goods.blankRow()
                           .set(goods.goodno, Text("Z8"))
                           .set(goods.goodname, Text("金塊"))
                           .set(goods.listprice, 999999900)});
    // The folder is asked of the application and not assumed, as both files of the customer's
    // screen are read from it.
    const Path folder = office.app.resolve("scr2_data.dbf").parent_path();
    // The raw bytes of the head and the lines, joined, so a change in either file shows.
    auto screen = [&] { return readFile(folder / "scr2_data.dbf") + readFile(folder / "scr2_datai.dbf"); };

    // The dish fits its line, but the sale's total no longer fits the head.
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        auto dish = [&](int i) { return form.host.slot<DishButton>("goodctn", "gbtn", i); };
        form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface->click();
        touchAt(*dish(1), dish(1)->rect().center());
        // Taken after the first dish, so the files already show a sale that the refused touch
        // could spoil.
        const std::string before = screen();
        office.said();
        touchAt(*dish(5), dish(5)->rect().center());
        EXPECT_EQ(office.said(), QStringList{"數值超出欄位範圍"});
        // The line was added before the total failed, so it has to be taken back out.
        EXPECT_EQ(form.sale.lines.size(), 1u);
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the bytes of both files on a
        // failure.
        EXPECT_TRUE(screen() == before) << "the customer's screen changed";
        opened.close();
    });

    // The goods' amount fits, but not with the tax on top.
    office.with("posgoods", [&](Form& opened) {
        auto& form = static_cast<GoodsHost&>(opened);
        for (auto [slot, code] : {std::pair{1, "A1"}, {2, "Z8"}}) {
            form.tile(slot)->pgoodno = Text(code);
            form.tile(slot)->refresh();
        }
        // Chosen before the first touch, so the tax comes on top for both goods. The amounts alone
        // make 30 + 999999900 = 999999930, which still has nine digits.
        form.findChild<QLineEdit*>("getkey11")->setText("三聯");
        touchAt(*form.tile(1), form.tile(1)->rect().center());
        const std::string before = screen();
        office.said();
        touchAt(*form.tile(2), form.tile(2)->rect().center());
        EXPECT_EQ(office.said(), QStringList{"數值超出欄位範圍"});
        EXPECT_EQ(form.sale.lines.size(), 1u);
        // The refusal comes later here, with the tax, and must still reach neither file.
        EXPECT_TRUE(screen() == before) << "the customer's screen changed";
        opened.close();
    });
}

TEST_F(Touch, ADishShowsItsNamePriceAndNoteInOneColour) {
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        // Set before the menu is chosen, so it is in force when the dishes are drawn.
        form.state.lcFont_Default_mark = Text("1");
        form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface->click();
        // The dish's own colour, else its category's; on the texts that are shown disabled too.
        for (auto [slot, colour] : {std::pair{1, QColor(0xCC0000)}, {2, QColor(0x0000CC)}}) {
            auto* dish = form.host.slot<DishButton>("goodctn", "gbtn", slot);
            // A disabled widget is painted from the Disabled group of its palette, so a colour set
            // for Active alone would be lost there. The casts give the list one element type, as
            // the three texts may be of different classes.
            for (QWidget* text : {static_cast<QWidget*>(dish->gname), static_cast<QWidget*>(dish->gnote),
                                  static_cast<QWidget*>(dish->gprice)})
                for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled})
                    EXPECT_EQ(text->palette().color(group, QPalette::WindowText), colour)
                        << slot << " " << text->objectName().toStdString() << " " << group;
        }
        // The boxes of the goods tiles, which no dish writes, are not shown.
        for (const char* unused : {"stextbox2", "stextbox9"})
            EXPECT_FALSE(opened.findChild<QWidget*>(unused)->isVisible()) << unused;
        // The counterpart: a box that is shown proves that the two above are hidden by themselves
        // and not because the whole form is.
        EXPECT_TRUE(opened.findChild<QWidget*>("stextbox5")->isVisible());
        opened.close();
    });
}

} // namespace
} // namespace revoz::pos
