// Adding a dish: its options and set-meal parts become lines, and the promotions reprice, refuse or add to it.
#include "menu_fixtures.h"
#include "pos/rules/dish_sale.h"
#include "pos/rules/host_tables.h"
#include "schema/st.h"
#include "support/office.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace revoz::pos {
namespace {

// Drives addDish with a sale, settings and tables kept by the fixture, and checks the lines,
// prices and counters left in the sale. A test first adds the rows and switches it needs, then
// touches dishes. Where a dish asks for choices, addDish calls a window that the test has replaced
// by a lambda, which answers through the host's memos or the offer it is handed. The state and the
// sale carry over from touch to touch within a test, so later expectations build on earlier lines.
class Dish : public testing::Test {
protected:
    Dish() {
        office.add(goods,
                   {goods.blankRow().set(goods.goodno, Text("G1")).set(goods.listprice, 100).set(goods.scost, 40)});
        // Dish 2 is the set meal with two part groups, dish 3 has sizes and seasonings, dish 4 is
        // stopped. Dishes 3 and 5 have no goods code, so no goods row can supply their price.
        office.add(tsmmg, {dish(1, "牛肉麵", "G1"), dish(2, "套餐", "G1").set(tsmmg.pakmark, 1).set(tsmmg.pakqty, 2),
                           dish(3, "奶茶", "").set(tsmmg.sizeqty, 2).set(tsmmg.tstqty, 1).set(tsmmg.listprice, 40),
                           dish(4, "停售", "G1").set(tsmmg.stopmark, 1), dish(5, "小菜", "").set(tsmmg.listprice, 30)});
        office.add(tsmmgp, {group(2, 1, "P1"), group(2, 2, "P2")});
        // P1 charges a flat 50 whatever the part costs; P2 has addmark, and its part's own price
        // is charged instead.
        office.add(tststg, {tststg.blankRow().set(tststg.gtstno, Text("P1")).set(tststg.taddpri, 50),
                            tststg.blankRow().set(tststg.gtstno, Text("P2")).set(tststg.addmark, 1)});
        office.add(tststgi, {part("P1", 1, "紅茶", 5, "T1"), part("P2", 1, "薯條", 15, "F1").set(tststgi.qtyflag, 1)});
        state.decimals = {0, 0, 0};
    }

    static Row dish(int serial, const char* name, const char* goodno) { return dishRow("M1", 1, serial, name, goodno); }
    static Row group(int dishSerial, int line, const char* number) {
        return tsmmgp.blankRow()
            .set(tsmmgp.tsmno, Text("M1"))
            .set(tsmmgp.kpkno, 1)
            .set(tsmmgp.gpkno, dishSerial)
            .set(tsmmgp.line_no, line)
            .set(tsmmgp.gtstno, Text(number));
    }
    static Row part(const char* group, int serial, const char* name, Decimal price, const char* goodno) {
        return partRow(group, serial, name, price, goodno);
    }

    // The goods code comes from the caller and not from the dish row, so a dish without one must
    // be touched with an empty code. A price of 0 leaves the price to the goods row.
    DishAdded touch(int serial, const char* name, Decimal price = 0, const char* goodno = "G1") {
        return addDish(fileRows(office.app.data), state, sale, {Text(goodno), Text(name), price, Text("M1"), 1, serial},
                       settings, windows, now, screen);
    }

    Office office{{}, {&hostDatabase}};
    HostState state;
    Sale sale;
    DishSettings settings;
    OrderingWindows windows;
    SecondScreenWrites screen;              ///< what the last touch would show the customer
    Moment now{Date{2025, 3, 17}, "12:00"}; // a Monday
};

TEST_F(Dish, SetMealPartsFollowTheDishInItsGroup) {
    windows.setMeal = [&](HostState& host, const DishPlace& place) {
        // The groups are read from the tables for the touched place, then each choice goes into
        // the host's memos, from which addDish builds the part lines once the window returns.
        auto groups = readWith(fileRows(office.app.data), [&](RowSource& r) { return setMealGroups(r, place); });
        auto three = [] { return 3; };
        touchPart(host.memos, groups, "P2", 1, three, 0); // in either order the groups add up alike
        touchPart(host.memos, groups, "P1", 1, three, 0);
    };
    // The plain dish goes first so that the meal's numbers start at 2, and a counter restarted by
    // each touch would show.
    touch(1, "牛肉麵");
    DishAdded added = touch(2, "套餐");
    ASSERT_TRUE(added.added);
    ASSERT_EQ(sale.lines.size(), 4u);
    const Row& meal = sale.lines[1];
    EXPECT_EQ(meal[opitem_v.saleprice2], Decimal(100));
    // 50 flat for P1 plus 3 × 15 for P2. The 5 of P1's part shows in the note but is not charged.
    EXPECT_EQ(meal[opitem_v.paddpri], Decimal(50 + 45));
    EXPECT_EQ(meal[opitem_v.saleprice], Decimal(195));
    EXPECT_EQ(meal[opitem_v.line_no], Decimal(2));
    EXPECT_EQ(meal[opitem_v.pgrem], Text("紅茶(+5),薯條(+45)"));
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(sale.lines[i][opitem_v.okind], Text("附"));
        // Parts bear the meal's bpkno, which ties them to it, while pkno stays their own.
        EXPECT_EQ(sale.lines[i][opitem_v.bpkno], meal[opitem_v.bpkno]);
        EXPECT_EQ(sale.lines[i][opitem_v.line_no], Decimal(int(i) + 1));
        // Zero because the meal's price already includes them; a price here would be charged
        // twice.
        EXPECT_EQ(sale.lines[i][opitem_v.saleprice], Decimal(0));
    }
    EXPECT_EQ(sale.lines[2][opitem_v.goodname2], Text("-紅茶")); // in the groups' order
    EXPECT_EQ(sale.lines[3][opitem_v.tradeqty], Decimal(3));
    EXPECT_EQ(sale.lines[3][opitem_v.pkno], Decimal(4)); // serials go on from the head's counter
    EXPECT_EQ(sale.lines[3][opitem_v.pmemo], Text::fromBytes(selectionCode("P2", 1))); // the code, without quantity
    // imaxno counts lines and bmaxno dishes: the two parts raise the first from 2 to 4 and leave
    // the second at 2.
    EXPECT_EQ(sale.head[outp_v.imaxno], Decimal(4));
    EXPECT_EQ(sale.head[outp_v.bmaxno], Decimal(2));
}

TEST_F(Dish, OptionsConfirmedCancelledOrRefused) {
    windows.sizesAndSeasonings = [&](HostState& host, const DishPlace&, bool) {
        host.memos.lcSmemo = sizeCode(2);
        host.memos.lcSmemon = Text("大杯");
        host.memos.lnSizeprice = 55;
        host.memos.lcOmemo = "," + selectionCode("S1", 1);
        host.memos.lcOmemon = Text("珍珠(+10)");
        host.memos.lnOaddprice = 10;
        host.memos.lRet = true;
    };
    ASSERT_TRUE(touch(3, "奶茶", 40, "").added);
    // The size's 55 replaces the tile's 40, and the seasoning's 10 comes on top, which makes 65.
    EXPECT_EQ(sale.lines[0][opitem_v.saleprice2], Decimal(55));
    EXPECT_EQ(sale.lines[0][opitem_v.saleprice], Decimal(65));
    EXPECT_EQ(sale.lines[0][opitem_v.rem], Text("大杯/珍珠(+10)"));

    // lRet is not set this time although the first touch set it to true, so the test also fails if
    // an old confirmation carries over.
    windows.sizesAndSeasonings = [&](HostState& host, const DishPlace&, bool) {
        host.memos.lcOmemo = "," + selectionCode("S1", 1); // ticked, then cancelled
    };
    EXPECT_FALSE(touch(3, "奶茶", 40, "").added);
    EXPECT_EQ(sale.lines.size(), 1u);

    DishAdded stopped = touch(4, "停售");
    EXPECT_FALSE(stopped.added);
    ASSERT_TRUE(stopped.refusal);
    EXPECT_STREQ(stopped.refusal->words.chinese, "此商品已停售");
    // A tile with a blank name adds nothing, even where its serial belongs to a dish on sale.
    EXPECT_FALSE(touch(1, "  ").added);
    EXPECT_EQ(sale.lines.size(), 1u);
}

TEST_F(Dish, CustomerDiscountAndPrices) {
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, Text("C1")).set(ctm.discrate, 90)});
    settings.customerDiscount = true;
    auto customerTouch = [&](int serial, const char* name, Decimal price, const char* goodno) {
        return addDish(fileRows(office.app.data), state, sale,
                       {Text(goodno), Text(name), price, Text("M1"), 1, serial, Text("C1")}, settings, windows, now,
                       screen);
    };
    customerTouch(1, "牛肉麵", 0, "G1");
    EXPECT_EQ(sale.lines[0][opitem_v.saleprice2], Decimal(100)); // the goods' price, the tile's being 0
    EXPECT_EQ(sale.lines[0][opitem_v.saleprice], Decimal(90));
    EXPECT_EQ(sale.lines[0][opitem_v.cost], Decimal(0)); // the dish row's cost wins over the goods'
    // The dish row has a list price of 30, yet this touch does not use it: the price comes from
    // the tile or else the goods row.
    customerTouch(5, "小菜", 0, "");
    EXPECT_EQ(sale.lines[1][opitem_v.saleprice], Decimal(0)); // no goods row and no tile price
}

// One promotion row and its outcome. When refusal is set the price is not looked at; what only
// labels failures.
struct PromotionCase {
    const char* what;
    const Table* table;
    std::function<void(Row&)> fill;
    const char* refusal; ///< none when the dish is sold
    Decimal price;       ///< of the dish line when sold
};

// Dish already brings testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring a second Test base.
class Promotions : public Dish, public testing::WithParamInterface<PromotionCase> {};

TEST_P(Promotions, RepriceOrRefuse) {
    const PromotionCase& c = GetParam();
    // All three kinds are on in each case, but only the table of the case gets a row, so the
    // outcome is due to that row.
    settings.timedSale = settings.timedPromotion = settings.amountPromotion = true;
    Row row = period(*static_cast<const PromotionTable*>(c.table), Date{2025, 3, 1}, Date{2025, 3, 31});
    c.fill(row);
    office.add(*c.table, {row});
    office.add(tsmmg, {});
    // Another dish on the sale, for the amount threshold.
    sale.lines.push_back(
        opitem_v.blankRow().set(opitem_v.tradeqty, 1).set(opitem_v.saleprice, 300).set(opitem_v.bpkno, 99));
    DishAdded added = touch(1, "牛肉麵");
    if (c.refusal) {
        ASSERT_TRUE(added.refusal) << c.what;
        EXPECT_STREQ(added.refusal->words.chinese, c.refusal) << c.what;
        EXPECT_EQ(sale.lines.size(), 1u) << c.what;
    } else {
        EXPECT_FALSE(added.refusal) << c.what;
        ASSERT_EQ(sale.lines.size(), 2u) << c.what;
        EXPECT_EQ(sale.lines[1][opitem_v.saleprice], c.price) << c.what;
    }
}

// Without a promotion the dish costs 100. A timed promotion on the wrong weekday refuses only with
// day[9]. The last two cases fix the amount rule: 300 on the other line reaches 300 but not 301,
// so the threshold is inclusive and the dish's own 100 does not count. Names come from the index
// because test names allow no spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Promotions,
    testing::Values(
        PromotionCase{"timed sale in its period, at 80 percent", &promotion3,
                      [](Row& r) { r.set(promotion3.promdis, 80); }, nullptr, 80},
        PromotionCase{"timed sale out of its period", &promotion3,
                      [](Row& r) {
                          r.set(promotion3.enddate, Date{2025, 3, 16});
                      },
                      "此商品為限時銷售", 0},
        PromotionCase{"timed promotion on a Monday", &promotion1,
                      [](Row& r) { r.set(promotion1.day[0], 1).set(promotion1.promprice, 88); }, nullptr, 88},
        PromotionCase{"timed promotion only on Tuesdays, sold only then", &promotion1,
                      [](Row& r) { r.set(promotion1.day[1], 1).set(promotion1.day[9], 1); }, "此商品為限時促銷", 0},
        PromotionCase{"timed promotion on Tuesdays, sold at its price otherwise", &promotion1,
                      [](Row& r) { r.set(promotion1.day[1], 1).set(promotion1.promprice, 88); }, nullptr, 100},
        PromotionCase{
            "amount reached by the rest of the sale", &promotion4,
            [](Row& r) { r.set(promotion4.dstype, 2).set(promotion4.setamo, 300).set(promotion4.promprice, 70); },
            nullptr, 70},
        PromotionCase{
            "amount not reached", &promotion4,
            [](Row& r) { r.set(promotion4.dstype, 2).set(promotion4.setamo, 301).set(promotion4.promprice, 70); },
            nullptr, 100}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Dish, QuantityPromotionOffersItsAddOn) {
    settings.quantityPromotion = true;
    Row row = period(promotion2, Date{2025, 3, 1}, Date{2025, 3, 31})
                  .set(promotion2.tsmno2, Text("M1"))
                  .set(promotion2.gpkno2, 5)
                  .set(promotion2.tradeqty, 2)
                  .set(promotion2.tradeqty2, 1)
                  .set(promotion2.promdis, 50);
    office.add(promotion2, {row});
    std::vector<AddOnOffer> offers;
    // The offer is copied before it is answered, so offers keeps what the cashier was asked.
    windows.addOn = [&](AddOnOffer& offer) {
        offers.push_back(offer);
        offer.lnRet_ok = 1;
        offer.lnRet_gqty = 2;
    };
    touch(1, "牛肉麵");
    EXPECT_TRUE(offers.empty()); // one of two
    // Three here and one from the next touch make four, counted across lines.
    sale.lines[0].set(opitem_v.tradeqty, 3);
    touch(1, "牛肉麵");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].lnTot_tsqty, Decimal(4));
    EXPECT_EQ(offers[0].lnMaxqty, Decimal(2)); // twice the required quantity: twice the add-on quantity
    ASSERT_EQ(sale.lines.size(), 3u);
    const Row& addOn = sale.lines[2];
    EXPECT_EQ(addOn[opitem_v.goodname2], Text("小菜"));
    // 50 percent of 30, the list price in the add-on's dish row.
    EXPECT_EQ(addOn[opitem_v.saleprice], Decimal(15));
    EXPECT_EQ(addOn[opitem_v.tradeqty], Decimal(2));
    EXPECT_EQ(addOn[opitem_v.okind], Text("促"));
    EXPECT_EQ(sale.lines[0][opitem_v.gnote15], Text("Y"));
    touch(1, "牛肉麵"); // the rewarded lines count no more
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(Dish, TheSecondScreenKeepsOneRowForEachLineShown) {
    const TempFolder folder;
    settings.secondScreen = folder.path();
    settings.timedSale = true;
    Row sale3 = period(promotion3, Date{2025, 3, 1}, Date{2025, 3, 31}).set(promotion3.promprice, 77);
    Row closed = period(promotion3, Date{2025, 3, 1}, Date{2025, 3, 2}).set(promotion3.gpkno, 5);
    office.add(promotion3, {sale3, closed});
    touch(1, "牛肉麵"); // repriced by its timed sale
    // Written before the next touch, since that touch replaces what screen holds.
    screen.write(folder.path());
    EXPECT_TRUE(touch(5, "小菜", 30, "").refusal); // out of its period: the customer never sees it
    EXPECT_TRUE(screen.empty());
    // Reads the file with dbfread, a reader independent of the code under test, so the file format
    // is checked too.
    auto rows = [&] {
        return python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                      "    print(r['GOODNAME2'], r['OKIND'], r['SALEPRICE'], r['PKNO'], r['BPKNO'], sep='|')",
                      folder / "scr2_datai.dbf");
    };
    EXPECT_EQ(rows(), "牛肉麵|促|77.0|1|1\n"); // rewritten at its new price, not left at 100
}

} // namespace
} // namespace revoz::pos
