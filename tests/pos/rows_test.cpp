// The ordering rows in the development host: a touch on a real menu or category tile fills the rows below it from
// the menu tables, and the pagers step through the pages.
#include "maintenance/rules/structure_update.h"
#include "platform/os/files.h"
#include "pos/development_host.h"
#include "pos/goods_tiles.h"
#include "pos/light_tiles.h"
#include "pos/option_tiles.h"
#include "pos/rules/host_tables.h"
#include "pos/table_buttons.h"
#include "pos/tile_classes.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz::pos {
namespace {

// Drives the ordering form through clicks on its tiles and checks the captions, state fields and
// sale lines that follow. The fixture registers the forms and stores two menus, two categories and
// twelve dishes before a form is opened; a test that needs more rows adds them before opening
// "posorder", because the menu row is already filled when the form appears. Touching a menu fills
// the categories and selects the first, touching a category fills the dishes, and touching a dish
// adds a sale line. Tiles are found by container, prefix and a slot number counted from 1. The
// last tests cover the tile factories, the structure update and the paging arithmetic without a
// form.
class Rows : public testing::Test {
protected:
    Rows() {
        registerDevelopmentHost(office.app.forms);
        // M2 is stored before M1, so the expected order 午餐, 飲料 can come only from sorting by menu
        // number and not from the order in the file.
        office.add(tsmenu, {tsmenu.blankRow().set(tsmenu.tsmno, Text("M2")).set(tsmenu.tsmname, Text("飲料")),
                            tsmenu.blankRow().set(tsmenu.tsmno, Text("M1")).set(tsmenu.tsmname, Text("午餐"))});
        office.add(tsmmk, {category(2, 1, "湯品"), category(1, 2, "麵食")});
        std::vector<Row> dishes;
        for (int i = 1; i <= 12; ++i)
            dishes.push_back(tsmmg.blankRow()
                                 .set(tsmmg.tsmno, Text("M1"))
                                 .set(tsmmg.kpkno, 1)
                                 .set(tsmmg.pkno, 100 + i)
                                 .set(tsmmg.line_no, 13 - i) // stored backwards: shown by line number
                                 .set(tsmmg.goodno, Text(QString("G%1").arg(i)))
                                 .set(tsmmg.goodname2, Text(QString("麵%1").arg(i)))
                                 .set(tsmmg.listprice, 70));
        office.add(tsmmg, dishes);
        // One dish has a master price, one a master price of 0.
        office.add(goods, {goods.blankRow().set(goods.goodno, Text("G12")).set(goods.listprice, 85),
                           goods.blankRow().set(goods.goodno, Text("G11")).set(goods.listprice, 0)});
    }

    static Row category(int serial, int line, const char* name) {
        return tsmmk.blankRow()
            .set(tsmmk.tsmno, Text("M1"))
            .set(tsmmk.pkno, serial)
            .set(tsmmk.line_no, line)
            .set(tsmmk.mkdname, Text(name));
    }

    // Returns the captions of the visible tiles in slot order. Hidden and absent slots are skipped
    // without a mark, so the list's size is the number of visible tiles, but a gap between two
    // tiles would not show.
    static QStringList shown(OrderingHost& form, const QString& container, const QString& prefix, int slots) {
        QStringList captions;
        for (int i = 1; i <= slots; ++i)
            if (Tile* tile = form.host.slot<Tile>(container, prefix, i); tile && !tile->isHidden())
                captions << tile->gname->text();
        return captions;
    }

    // Members are built before the constructor's body runs, so the office and its host tables
    // exist when Rows() begins to add rows.
    Office office{{}, {&hostDatabase}};
};

TEST_F(Rows, MenuAndCategoryFillTheRowsAndThePagerSteps) {
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        EXPECT_EQ(shown(form, "MENUCTN", "mbtn", 6), (QStringList{"午餐", "飲料"})); // by menu number, any case
        auto* lunch = form.host.slot<MenuButton>("menuctn", "MBTN", 1);
        // In a lambda, ASSERT_TRUE returns from the lambda alone. That is enough here to keep a
        // missing tile from being dereferenced on the next line.
        ASSERT_TRUE(lunch);
        // The click must go to the tile's surface; the end of this test shows that a click on the
        // caption selects nothing.
        QTest::mouseClick(lunch->surface, Qt::LeftButton);

        HostState& state = form.state;
        EXPECT_EQ(state.ptsmenuno, Text("M1"));
        EXPECT_EQ(state.ptsmenuno.bytes(), "M1"); // the key is padded to 10 and stored without trailing blanks
        EXPECT_EQ(state.ptskno, 2);               // the first category by line number
        // ptskpage is the number of pages and ptskpagen the page being shown. Two categories fit
        // in eight slots, so both are 1. The menu and dish rows keep the same pair of fields.
        EXPECT_EQ(state.ptskpage, 1);
        EXPECT_EQ(state.ptskpagen, 1);
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 8), (QStringList{"湯品", "麵食"}));
        // An empty row has 0 pages, not 1, which agrees with pageCount giving 0 for no entries.
        EXPECT_EQ(state.ptsgpage, 0); // category 2 has no dishes
        EXPECT_TRUE(shown(form, "goodctn", "gbtn", 12).isEmpty());

        auto* noodles = form.host.slot<CategoryButton>("kindctn", "kbtn", 2);
        QTest::mouseClick(noodles->surface, Qt::LeftButton);
        EXPECT_EQ(state.ptskno, 1);
        // A page holds one entry fewer than the row has slots. Twelve dishes in 12 slots go 11 to
        // a page, which makes 2 pages.
        EXPECT_EQ(state.ptsgpage, 2);
        EXPECT_EQ(state.ptsgpagen, 1);
        EXPECT_EQ(state.ptsgno, 112); // line 1 is the dish stored last
        QStringList first = shown(form, "goodctn", "gbtn", 12);
        // The size is asserted, not just expected, because front() and back() on an empty list are
        // undefined.
        ASSERT_EQ(first.size(), 11);
        EXPECT_EQ(first.front(), "麵12");
        EXPECT_EQ(first.back(), "麵2");
        Pager* pager = form.host.pager("goodctn");
        ASSERT_TRUE(pager);
        EXPECT_FALSE(pager->isHidden());
        // ppmode tells the rows' pagers apart: 3 for the dishes here, 1 for the menus in the
        // paging test below.
        EXPECT_EQ(pager->ppmode, 3);

        // The tile is looked up anew at each call, so the price read belongs to whatever the slot
        // shows after the latest click. The slot must exist, as the result is dereferenced
        // directly.
        auto price = [&](int slot) { return form.host.slot<DishButton>("goodctn", "gbtn", slot)->pprice; };
        auto priceText = [&](int slot) { return form.host.slot<DishButton>("goodctn", "gbtn", slot)->gprice->text(); };
        // Slot 1 shows G12, whose goods row says 85 against 70 in the menu. Slot 2 shows G11,
        // whose goods row says 0.
        EXPECT_EQ(price(1), Decimal(85)); // the master's price
        EXPECT_EQ(price(2), Decimal(70)); // a master price of 0 gives way to the menu's
        EXPECT_EQ(priceText(1), "NT$85");

        // Back on page 1 shows page 1 again.
        QTest::mouseClick(pager->backbtn, Qt::LeftButton);
        EXPECT_EQ(state.ptsgpagen, 1);
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), first);
        EXPECT_EQ(price(1), Decimal(85));

        QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
        EXPECT_EQ(state.ptsgpagen, 2);
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), QStringList{"麵1"});
        EXPECT_FALSE(pager->isHidden());
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton); // the last page again
        EXPECT_EQ(state.ptsgpagen, 2);
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), QStringList{"麵1"});

        QTest::mouseClick(pager->backbtn, Qt::LeftButton);
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), first);
        EXPECT_EQ(price(1), Decimal(85)); // paged back, the dish keeps the price it was first shown with

        // A touch on a caption only sinks the tile.
        auto* soup = form.host.slot<CategoryButton>("kindctn", "kbtn", 1);
        QTest::mouseClick(soup->gname, Qt::LeftButton);
        EXPECT_EQ(soup->frameShadow(), QFrame::Sunken);
        // The caption clicked belongs to category 2, so a selection would have changed this value
        // from 1.
        EXPECT_EQ(state.ptskno, 1);
        opened.close();
    });
}

TEST_F(Rows, ATouchedDishTileAddsItsLineAndTheTotals) {
    // Category 2 had no dishes, so this one takes its first slot, while the slots of category 1
    // used below stay as they were.
    office.add(tsmmg, {tsmmg.blankRow()
                           .set(tsmmg.tsmno, Text("M1"))
                           .set(tsmmg.kpkno, 2)
                           .set(tsmmg.pkno, 1)
                           .set(tsmmg.goodname2, Text("停售湯"))
                           .set(tsmmg.stopmark, 1)});
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface->click();
        form.host.slot<CategoryButton>("kindctn", "kbtn", 2)->surface->click();
        opened.findChild<QLineEdit*>("getkey11")->setText("三聯");
        auto* first = form.host.slot<DishButton>("goodctn", "gbtn", 1);
        // Two touches on the same tile give two sale lines, not one line with a larger quantity;
        // together with the third touch that makes the three lines checked below.
        QTest::mouseClick(first->surface, Qt::LeftButton);
        QTest::mouseClick(first->surface, Qt::LeftButton);
        QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", 2)->surface, Qt::LeftButton);
        // Looks for an edit box first and falls back to a label, since the totals are shown in
        // both kinds. The name must belong to one of them, as the label is dereferenced without a
        // check.
        auto text = [&](const char* name) {
            if (auto* edit = opened.findChild<QLineEdit*>(name))
                return edit->text();
            return opened.findChild<QLabel*>(name)->text();
        };
        // Twice the first dish and once the second: 85 + 85 + 70 = 240.
        EXPECT_EQ(text("getkey6"), "240");
        EXPECT_EQ(text("getkey7"), ""); // the tax box is left as it was
        // The total is 12 above the amount, which is 5 percent of 240, although the tax box stays
        // empty.
        EXPECT_EQ(text("stextbox3"), "252");
        // Three lines and a total quantity of three give the same figure, so these two checks
        // cannot tell which of the boxes counts what.
        EXPECT_EQ(text("stextbox5"), "3");
        EXPECT_EQ(text("stextbox8"), "3");
        // The name shown is that of the dish touched last, 麵11 in slot 2.
        EXPECT_EQ(text("stextbox1"), "麵11");
        ASSERT_EQ(form.sale.lines.size(), 3u);
        EXPECT_EQ(form.sale.lines[2][opitem_v.line_no], Decimal(3));
        EXPECT_EQ(opened.findChild<QTableWidget*>("xbrowse1")->rowCount(), 3);

        // Slot 1 of the categories is 湯品, where the dish with the stop mark was added.
        form.host.slot<CategoryButton>("kindctn", "kbtn", 1)->surface->click();
        form.host.slot<DishButton>("goodctn", "gbtn", 1)->surface->click();
        EXPECT_EQ(office.said(), QStringList{"此商品已停售"});
        // The refused touch gives its message and leaves the sale at the three earlier lines.
        EXPECT_EQ(form.sale.lines.size(), 3u);
        opened.close();
    });
}

TEST_F(Rows, TheMenuRowPagesByMenuNumber) {
    std::vector<Row> more;
    // M7 down to M3 are stored after the fixture's M2 and M1, so the row again has to be sorted to
    // come out as expected.
    for (int i = 7; i >= 3; --i)
        more.push_back(tsmenu.blankRow()
                           .set(tsmenu.tsmno, Text(QString("M%1").arg(i)))
                           .set(tsmenu.tsmname, Text(QString("菜單%1").arg(i))));
    office.add(tsmenu, more);
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        HostState& state = form.state;
        EXPECT_EQ(state.ptsmpage, 2); // 7 menus, 5 a page in 6 slots
        EXPECT_EQ(shown(form, "menuctn", "mbtn", 6), (QStringList{"午餐", "飲料", "菜單3", "菜單4", "菜單5"}));
        Pager* pager = form.host.pager("menuctn");
        ASSERT_TRUE(pager);
        EXPECT_FALSE(pager->isHidden());
        EXPECT_EQ(pager->ppmode, 1);
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
        EXPECT_EQ(state.ptsmpagen, 2);
        // Page 2 holds the 7 - 5 = 2 menus left over, and a further step forward stays on it.
        EXPECT_EQ(shown(form, "menuctn", "mbtn", 6), (QStringList{"菜單6", "菜單7"}));
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
        EXPECT_EQ(shown(form, "menuctn", "mbtn", 6), (QStringList{"菜單6", "菜單7"}));
        QTest::mouseClick(form.host.slot<MenuButton>("menuctn", "mbtn", 2)->surface, Qt::LeftButton);
        // A slot is read through the page being shown: slot 2 on page 2 is entry 5 + 2 = 7, hence
        // M7.
        EXPECT_EQ(state.ptsmenuno, Text("M7"));
        QTest::mouseClick(pager->backbtn, Qt::LeftButton);
        EXPECT_EQ(state.ptsmpagen, 1);
        EXPECT_EQ(shown(form, "menuctn", "mbtn", 6).size(), 5);
        opened.close();
    });
}

TEST_F(Rows, TheQuantityPadAndTheSecondScreenSummary) {
    // The dish belongs to category 2, which a touch on the menu selects by itself, so the test
    // needs no touch on a category. Its kbmark makes the touch open the quantity pad.
    office.add(tsmmg, {tsmmg.blankRow()
                           .set(tsmmg.tsmno, Text("M1"))
                           .set(tsmmg.kpkno, 2)
                           .set(tsmmg.pkno, 1)
                           .set(tsmmg.goodname2, Text("酸辣湯"))
                           .set(tsmmg.listprice, 35)
                           .set(tsmmg.kbmark, 1)});
    office.app.marks.put(Mark{'3', 91}, '2');
    // Plays the clerk at the pad by finishing it with "4". This has to be registered before the
    // dish is touched, because the touch waits for the pad's answer.
    office.whenOpens("tqtyadd", [](Form& pad) { pad.finish(Text("4")); });
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface->click();
        QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", 1)->surface, Qt::LeftButton);
        ASSERT_EQ(form.sale.lines.size(), 1u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(4)); // from the pad the dish asks for
        EXPECT_EQ(opened.findChild<QLineEdit*>("getkey6")->text(), "140");
        // The table is read from disk by a separate program while the form is still open, so the
        // summary must already have been written. ITEMCOUNT is 1 for a quantity of 4: it counts
        // lines, not pieces.
        EXPECT_EQ(python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                         "    print(r['SCR_LINE1'], r['SCR_LINE2'], r['SCR_LINE3'], r['ITEMCOUNT'], r['TAMOUNT'],"
                         " r['CASHPAY'], r['AUTOEXIT'], sep='|')",
                         office.app.resolve("scr2_data.dbf")),
                  "酸辣湯|4 X 35=140||1|140.0|0.0|-1\n");
        opened.close();
    });
}

TEST_F(Rows, TilesAreMadeByTheirClassNamesInAnyCase) {
    QWidget root;
    HostState state;
    Host host(root, state, office.app);
    // The casts check which class each name yields. Names that differ in their last letter alone
    // lead to different classes or settings, and several are spelled in mixed case on purpose.
    EXPECT_TRUE(dynamic_cast<MenuButton*>(makeTile("MMenuBtn", host, "mbtn1", &root)));
    EXPECT_TRUE(dynamic_cast<CategoryButton*>(makeTile("kmenubtn", host, "kbtn1", &root)));
    EXPECT_TRUE(dynamic_cast<DishButton*>(makeTile("gmenubtn", host, "gbtn1", &root)));
    EXPECT_TRUE(dynamic_cast<OptionTile*>(makeTile("gmenubtns", host, "gbtns1", &root)));
    // Both names give a GroupTile; the setMeal flag alone separates the seasoning groups from the
    // set meal's parts.
    auto* seasonings = dynamic_cast<GroupTile*>(makeTile("gmenubtno", host, "gbtno1", &root));
    auto* parts = dynamic_cast<GroupTile*>(makeTile("gmenubtnp", host, "gbtnp1", &root));
    ASSERT_TRUE(seasonings && parts);
    EXPECT_FALSE(seasonings->setMeal);
    EXPECT_TRUE(parts->setMeal);
    EXPECT_TRUE(dynamic_cast<Pager*>(makeTile("pointbtn", host, "point1", &root)));
    auto* pager = dynamic_cast<OptionPager*>(makeTile("pointbtnp", host, "point1", &root));
    ASSERT_TRUE(pager);
    EXPECT_TRUE(pager->setMeal);
    EXPECT_EQ(pager->objectName(), "point1");
    EXPECT_EQ(makeTile("gmenubtn", host, "gbtn2", &root)->objectName(), "gbtn2");
    EXPECT_TRUE(dynamic_cast<ServerGoodsTile*>(makeTile("THOBJS", host, "thobj1", &root)));
    EXPECT_TRUE(dynamic_cast<CompactGoodsTile*>(makeTile("thobjp", host, "thobj2", &root)));
    EXPECT_TRUE(dynamic_cast<LightGoodsButton*>(makeTile("tgmenubtn", host, "tgbtn1", &root)));
    EXPECT_TRUE(dynamic_cast<TasteButton*>(makeTile("TaMenuBtn", host, "tabtn1", &root)));
    auto* tastes = dynamic_cast<LightPager*>(makeTile("tapointbtn", host, "point1", &root));
    ASSERT_TRUE(tastes);
    // The two pagers are of different classes, so the list has to be spelled as pointers to their
    // common base; the compiler cannot deduce one type from both.
    for (PagerFrame* frame : std::initializer_list<PagerFrame*>{pager, tastes}) { // the buttons bear their pictures
        EXPECT_FALSE(frame->backbtn->icon().isNull());
        EXPECT_FALSE(frame->nextbtn->icon().isNull());
        EXPECT_EQ(frame->backbtn->text(), "上頁");
    }
    // A name the factory does not know gives a null pointer, not an exception.
    EXPECT_FALSE(makeTile("tablebtnx", host, "t1", &root));

    // The table buttons take the map host and the table's key, and are named by the key.
    TableMapState map;
    QTimer timer1;
    MapHost tables(root, state, map, office.app, timer1);
    // The object name is "Tablebtn" followed by the key, in that spelling whatever the case of the
    // class name asked for.
    auto* full = dynamic_cast<TableButton*>(makeTableButton("TableBtn", tables, 7, &root));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->objectName(), "Tablebtn7");
    EXPECT_EQ(full->ppkno, 7);
    // A leading blank and upper case are both accepted in the class name. The light button gets
    // the same form of name as the full one and is found again by its key.
    auto* light = dynamic_cast<LightTableButton*>(makeTableButton(" QZTABLEBTN", tables, 3, &root));
    ASSERT_TRUE(light);
    EXPECT_EQ(light->objectName(), "Tablebtn3");
    EXPECT_EQ(tables.button<LightTableButton>(3), light);
    // The two factories do not overlap: a goods tile's name gives null here, and a table button's
    // name gives null from makeTile.
    EXPECT_FALSE(makeTableButton("thobj", tables, 1, &root));
    EXPECT_FALSE(makeTile("tablebtn", host, "Tablebtn1", &root));
}

TEST_F(Rows, TheRegistersStructureUpdateLeavesTheHostTablesAlone) {
    // A deleted row, which a rewritten table would no longer hold.
    office.app.data.write([](Transaction& t) { t.remove(tsmenu, t.append(tsmenu, tsmenu.blankRow())); });
    const Path menus = office.app.data.path() / tsmenu.fileName();
    // The whole file is kept in memory, so that the comparison after the update also covers the
    // header and the deleted row.
    const std::string before = readFile(menus);
    updateStructure(office.app, {.source = "BAK\\"});
    EXPECT_TRUE(readFile(menus) == before); // byte for byte, its deleted row still there
    // The reader skips deleted rows, so just the fixture's two menus appear, in the order they
    // were stored.
    EXPECT_EQ(
        python(
            "import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n    print(r['TSMNO'], r['TSMNAME'])",
            menus),
        "M2 飲料\nM1 午餐\n");
}

// With n slots a page holds n - 1 entries: in 5 slots, 4 entries make one page and 5 make two, the
// second with a single entry. Pages are numbered from 1.
TEST(PosRows, PagesHoldOneSlotFewer) {
    EXPECT_EQ(pageCount(4, 5), 1);
    EXPECT_EQ(pageCount(5, 5), 2);
    EXPECT_EQ(pageCount(0, 5), 0);
    std::vector<TileEntry> five(5);
    EXPECT_EQ(pageOf(five, 1, 5).size(), 4u);
    EXPECT_EQ(pageOf(five, 2, 5).size(), 1u);
    EXPECT_EQ(pageOf(std::vector<TileEntry>(4), 1, 5).size(), 4u);
    // The string is name, size and a further part, divided by commas. Blanks around the name are
    // dropped, and the last part may be blank.
    auto font = parseFontString(Text(" 標楷體,16, "));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "標楷體");
    EXPECT_EQ(*font->size, 16);
    // A font needs a name and at least one comma; without either, nothing is returned.
    EXPECT_FALSE(parseFontString(Text(",16,")));
    EXPECT_FALSE(parseFontString(Text("標楷體")));
    // With a single comma the name is accepted but the size stays empty: 16 counts only when a
    // second comma follows it, as in the first string.
    EXPECT_FALSE(parseFontString(Text("標楷體,16"))->size);
}

} // namespace
} // namespace revoz::pos
