// The ordering rules without a screen: option lists and their texts, sale totals, promotions and the pole display.
#include "menu_fixtures.h"
#include "platform/tables/data_folder.h"
#include "pos/rules/host_tables.h"
#include "pos/rules/messages.h"
#include "pos/rules/option_memos.h"
#include "pos/rules/pole_display.h"
#include "pos/rules/promotions.h"
#include "pos/rules/sale.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <gtest/gtest.h>

namespace revoz::pos {
namespace {

// Checks the ordering rules by calling them directly, with no form open. The option tests store
// group heads and their options in a fresh folder, read them into lists, and then pass the lists
// with an OptionMemos to the touch functions, which keep the stored codes, the shown text and the
// added price in step. Touching an option again takes it back. The tests of sales, promotions and
// the pole display need no folder and work on rows or values built in memory.
class Host : public testing::Test {
protected:
    // The folder starts out empty, so the tables have to be created before the first append.
    Host() : data(folder.path(), {&hostDatabase}) { data.createMissing(); }

    // All the rows go into one transaction, in the order given.
    void add(const Table& table, const std::vector<Row>& rows) {
        data.write([&](Transaction& t) {
            for (const Row& row : rows)
                t.append(table, row);
        });
    }
    // Must stay above data: members are built in order of declaration, and data is opened on this
    // folder's path. They are destroyed in reverse, so data is gone before its folder.
    TempFolder folder;
    DataFolder data;
};

// Names the menu, category and dish that groupHead writes into its rows; if either changes alone,
// no groups are found.
const DishPlace place{"M1", 1, 7};

// Takes the fields as arguments so that one function serves both the seasoning and the set meal
// heads. The dish field is a pointer and may be null, in which case the row keeps its blank dish
// number.
Row groupHead(const Table& table, const TextField& menu, const NumberField& category, const NumberField* dish,
              const NumberField& order, int line, const TextField& group, const char* number) {
    Row row = table.blankRow().set(menu, Text("M1")).set(category, 1).set(order, line).set(group, Text(number));
    if (dish)
        row.set(*dish, 7);
    return row;
}

// A set oneflag allows one choice in the group. maxflag is the number of choices allowed, and 0
// sets no limit.
Row seasoning(const char* group, int serial, const char* name, Decimal price, int oneflag = 0, int maxflag = 0) {
    return seasoningRow(group, serial, name, price).set(tststm.oneflag, oneflag).set(tststm.maxflag, maxflag);
}

// With qtyflag set, a touch asks for a quantity; without it the quantity is 1.
Row part(const char* group, int serial, const char* name, Decimal price, int qtyflag = 0) {
    return partRow(group, serial, name, price).set(tststgi.qtyflag, qtyflag);
}

TEST_F(Host, SeasoningListsAreByteExactAndMatchWholeEntries) {
    add(tsmmgt, {groupHead(tsmmgt, tsmmgt.tsmno, tsmmgt.kpkno, &tsmmgt.gpkno, tsmmgt.line_no, 1, tsmmgt.gtstno, "G1")});
    // Serial 1 and serial 11: a substring match of " 1" would confuse them.
    add(tststm, {seasoning("G1", 1, "少冰", 0), seasoning("G1", 11, "加珍珠", "10.5"_dec)});
    // The list is built inside the read and returned from it, so the touches below work on the
    // list alone.
    auto groups = readWith(fileRows(data), [](RowSource& r) { return seasoningGroups(r, place, true); });
    ASSERT_EQ(groups.size(), 1u);

    OptionMemos memos;
    EXPECT_TRUE(touchSeasoning(memos, groups, "G1", 11).done);
    // A code is 30 bytes: the group number filled out to 20, then the serial right-aligned in 10.
    // Serial 11 therefore has 8 blanks before it.
    const std::string code11 = std::string("G1") + std::string(18, ' ') + std::string(8, ' ') + "11";
    EXPECT_EQ(memos.lcOmemo, "," + code11);
    EXPECT_FALSE(memos.hasSeasoning(selectionCode("G1", 1)));
    EXPECT_EQ(memos.lcOmemon, Text("加珍珠(+11)")); // the bracket rounds, the total does not
    EXPECT_EQ(memos.lnOaddprice, "10.5"_dec);

    touchSeasoning(memos, groups, "G1", 1);
    // Each entry is a comma and a 30-byte code, so two entries take 2 × 31 = 62 bytes.
    EXPECT_EQ(memos.lcOmemo.size(), 62u);
    EXPECT_EQ(memos.lcOmemon, Text("少冰,加珍珠(+11)")); // in the group's order, not the touch order
    // The second touch removes the entry together with its comma. What is left is serial 1, which
    // costs nothing, so the added price falls back to 0.
    touchSeasoning(memos, groups, "G1", 11);
    EXPECT_EQ(memos.lcOmemo, "," + selectionCode("G1", 1));
    EXPECT_EQ(memos.lnOaddprice, Decimal(0));
}

TEST_F(Host, OneChoiceAndLimitCoverTheWholeGroup) {
    add(tsmmgt, {groupHead(tsmmgt, tsmmgt.tsmno, tsmmgt.kpkno, &tsmmgt.gpkno, tsmmgt.line_no, 1, tsmmgt.gtstno, "G1"),
                 groupHead(tsmmgt, tsmmgt.tsmno, tsmmgt.kpkno, &tsmmgt.gpkno, tsmmgt.line_no, 2, tsmmgt.gtstno, "G2")});
    // Limit and single choice are written on every option of a group, not on its head: G1 allows
    // two of its three, G2 allows one.
    add(tststm, {seasoning("G1", 1, "甲", 0, 0, 2), seasoning("G1", 2, "乙", 0, 0, 2),
                 seasoning("G1", 3, "丙", 0, 0, 2), seasoning("G2", 1, "熱", 0, 1), seasoning("G2", 2, "冰", 0, 1)});
    auto groups = readWith(fileRows(data), [](RowSource& r) { return seasoningGroups(r, place, true); });

    OptionMemos memos;
    touchSeasoning(memos, groups, "G1", 1); // say, on page 1
    touchSeasoning(memos, groups, "G1", 2); // on page 2
    // The refused touch returns the limit for a message and leaves the memos unchanged.
    Touched third = touchSeasoning(memos, groups, "G1", 3);
    EXPECT_FALSE(third.done);
    EXPECT_EQ(third.limit, 2);
    EXPECT_EQ(memos.lcOmemon, Text("甲,乙"));
    // Unticking 乙 leaves one of two choices in use, so 丙 now fits.
    EXPECT_TRUE(touchSeasoning(memos, groups, "G1", 2).done); // unticking is never refused
    EXPECT_TRUE(touchSeasoning(memos, groups, "G1", 3).done);

    touchSeasoning(memos, groups, "G2", 1);
    touchSeasoning(memos, groups, "G2", 2); // one choice: clears 熱 wherever it was ticked, and leaves G1 alone
    EXPECT_EQ(memos.lcOmemon, Text("甲,丙,冰"));
}

TEST_F(Host, SetMealGroupsArePricedEachByItsOwnHead) {
    add(tsmmgp, {groupHead(tsmmgp, tsmmgp.tsmno, tsmmgp.kpkno, &tsmmgp.gpkno, tsmmgp.line_no, 1, tsmmgp.gtstno, "P1"),
                 groupHead(tsmmgp, tsmmgp.tsmno, tsmmgp.kpkno, &tsmmgp.gpkno, tsmmgp.line_no, 2, tsmmgp.gtstno, "P2")});
    // P1 costs a fixed 50 whichever part is chosen. P2 has addmark set and is charged by the
    // prices of its parts.
    add(tststg, {tststg.blankRow().set(tststg.gtstno, Text("P1")).set(tststg.taddpri, 50),
                 tststg.blankRow().set(tststg.gtstno, Text("P2")).set(tststg.addmark, 1)});
    add(tststgi, {part("P1", 1, "紅茶", 5), part("P2", 1, "薯條", 15, 1)});
    auto groups = readWith(fileRows(data), [](RowSource& r) { return setMealGroups(r, place); });

    auto three = [] { return 3; };
    OptionMemos first, second;
    // The same two parts are touched in opposite orders, because the price must not depend on
    // which group was touched first.
    touchPart(first, groups, "P1", 1, three, 0);
    touchPart(first, groups, "P2", 1, three, 0);
    touchPart(second, groups, "P2", 1, three, 0);
    touchPart(second, groups, "P1", 1, three, 0);
    EXPECT_EQ(first.lnPaddprice, Decimal(95)); // 50 for the first group, 3 × 15 for the second
    EXPECT_EQ(second.lnPaddprice, first.lnPaddprice);
    // The text still shows 紅茶 with its own +5, although P1's fixed price means that the 5 is not
    // part of the 95.
    EXPECT_EQ(first.lcPmemon, Text("紅茶(+5),薯條(+45)"));
    // A part's entry is 36 bytes: a comma, the 30-byte code and the quantity right-aligned in 5.
    // The second entry starts at 36, and its quantity 31 bytes further on.
    EXPECT_EQ(first.lcPmemo.size(), 72u);
    EXPECT_EQ(first.lcPmemo.substr(36 + 31), "    3");
    EXPECT_EQ(*first.partQuantity(selectionCode("P1", 1)), 1); // asked only where the part wants it

    // A group with a fixed price but nothing chosen adds nothing.
    touchPart(second, groups, "P1", 1, three, 0);
    // The second touch took P1's part away and its 50 with it: 95 - 50 = 45.
    EXPECT_EQ(second.lnPaddprice, Decimal(45));
}

TEST_F(Host, SizesHoldOneChoice) {
    add(tsmmgs, {tsmmgs.blankRow()
                     .set(tsmmgs.tsmno, Text("M1"))
                     .set(tsmmgs.kpkno, 1)
                     .set(tsmmgs.gpkno, 7)
                     .set(tsmmgs.pkno, 1)
                     .set(tsmmgs.line_no, 1)
                     .set(tsmmgs.sizename, Text("中杯"))
                     .set(tsmmgs.listprice, 40),
                 tsmmgs.blankRow()
                     .set(tsmmgs.tsmno, Text("M1"))
                     .set(tsmmgs.kpkno, 1)
                     .set(tsmmgs.gpkno, 7)
                     .set(tsmmgs.pkno, 2)
                     .set(tsmmgs.line_no, 2)
                     .set(tsmmgs.sizename, Text("大杯"))
                     .set(tsmmgs.listprice, 50)});
    auto sizes = readWith(fileRows(data), [](RowSource& r) { return dishSizes(r, place); });
    OptionMemos memos;
    touchSize(memos, sizes, 1);
    // Touching another size replaces the one held; no untick is needed in between.
    touchSize(memos, sizes, 2);
    // At most one size is held, so the memo is just its serial right-aligned in 10, with neither
    // group nor comma.
    EXPECT_EQ(memos.lcSmemo, "         2");
    EXPECT_EQ(memos.lcSmemon, Text("大杯"));
    EXPECT_EQ(memos.lnSizeprice, Decimal(50));
    // Touching the size that is held clears the code and the price together.
    touchSize(memos, sizes, 2);
    EXPECT_EQ(memos.lcSmemo, "");
    EXPECT_EQ(memos.lnSizeprice, Decimal(0));
}

Row line(const char* name, Decimal qty, Decimal price, const char* kind = "") {
    return opitem_v.blankRow()
        .set(opitem_v.goodname2, Text(name))
        .set(opitem_v.tradeqty, qty)
        .set(opitem_v.saleprice, price)
        .set(opitem_v.okind, Text(kind));
}

TEST(Sale, TotalsAndCounts) {
    // The lines come to 241 + 0 - 20 + 30 + 24 = 275.
    std::vector<Row> lines{line("牛肉麵", 2, "120.5"_dec), line("-小菜", 2, 0, "附"), line("折扣", 1, -20, "折"),
                           line("可樂", 1, 30, "刪"), line("服務費", 1, 24)};
    SaleTotals onTop = saleTotals(lines, 7, true, 5, 0);
    EXPECT_EQ(onTop.amount, Decimal(275)); // cancelled lines count in the amount
    EXPECT_EQ(onTop.discounts, Decimal(-20));
    // The tax is worked out anew, 5 percent of 275 = 13.75, rounded to 14 and added on top: 275 +
    // 14 = 289. The 7 passed in is not used.
    EXPECT_EQ(onTop.tax, Decimal(14));
    EXPECT_EQ(onTop.total, Decimal(289));
    // When the tax is not added on top, the 7 passed in is kept as it is.
    SaleTotals kept = saleTotals(lines, 7, false, 5, 0);
    EXPECT_EQ(kept.tax, Decimal(7));
    // Counts the two bowls of 牛肉麵. Extras, discounts and cancelled lines are left out by their
    // kind; the service charge is left out too, although its kind is blank like a dish's.
    EXPECT_EQ(dishesOrdered(lines), Decimal(2));
    EXPECT_EQ(dishNote(Text("大杯"), Text("少冰")), Text("大杯/少冰"));
    // The slash belongs to the second part: it is written even when the size is empty, and is
    // absent when there is no seasoning text.
    EXPECT_EQ(dishNote(Text(""), Text("少冰")), Text("/少冰"));
    EXPECT_EQ(dishNote(Text("大杯"), Text("")), Text("大杯"));
}

TEST(Promotions, DayAndPeriodRules) {
    const Date monday{2025, 3, 17};
    // The period runs from 09:00, the blank begin minute counting as 0, to 14:30.
    Row row = promotion1.blankRow()
                  .set(promotion1.begdate, Date{2025, 3, 1})
                  .set(promotion1.enddate, Date{2025, 3, 31})
                  .set(promotion1.beghour, 9)
                  .set(promotion1.endhour, 14)
                  .set(promotion1.endmin, 30);
    struct Case {
        const char* what;
        Date day;
        const char* time;
        bool holiday;
        std::vector<int> flags; ///< day numbers set, from 1
        bool holds, valid;
    };
    // Two answers are checked apart: whether date and time fall in the period, and whether the
    // kind of day is allowed. Flag 2 on a Monday gives true for the first and false for the
    // second. On a holiday, flag 9 admits the day whatever the weekday flags say, and flag 8 rules
    // it out even when flag 9 is set.
    const Case cases[] = {
        {"no flags: every day", monday, "09:00", false, {}, true, true},
        {"end time included", monday, "14:30", false, {1}, true, true},
        {"after the end time", monday, "14:31", false, {1}, false, true},
        {"not the flagged weekday", monday, "10:00", false, {2}, true, false},
        {"Sunday is day 7", Date{2025, 3, 23}, "10:00", false, {7}, true, true},
        {"after the last day", Date{2025, 4, 1}, "10:00", false, {}, false, true},
        {"also on holidays", monday, "10:00", true, {2, 9}, true, true},
        {"day 8 wins over day 9", monday, "10:00", true, {1, 8, 9}, true, false},
    };
    for (const Case& c : cases) {
        Row r = row;
        for (int flag : c.flags)
            r.set(promotion1.day[flag - 1], 1);
        Moment now{c.day, c.time, c.holiday};
        EXPECT_EQ(periodHolds(promotion1, r, now), c.holds) << c.what;
        // The flags are numbered from 1 but stored from 0, so 7 and 8 here are the positions of
        // flags 8 and 9.
        EXPECT_EQ(validToday(promotion1.day, r, now, 7, 8), c.valid) << c.what;
    }
    EXPECT_EQ(clockText(9, 5), "09:05");
}

TEST(Promotions, PricesAndLimits) {
    Row dish = line("牛肉麵", 1, 135).set(opitem_v.saleprice2, 120);
    // With neither a fixed price nor a percentage there is no promotion: the result is false and
    // the line's kind stays blank.
    EXPECT_FALSE(applyPromotionPrice(dish, 0, 0, 10, 5, 0));
    EXPECT_EQ(dish[opitem_v.okind], Text(""));
    // The percentage applies to saleprice2: 120 × 0.85 = 102. The new saleprice is built on that
    // result, 102 + 10 + 5 = 117, and not on the old 135.
    EXPECT_TRUE(applyPromotionPrice(dish, 0, 85, 10, 5, 0));
    EXPECT_EQ(dish[opitem_v.saleprice2], Decimal(102));
    EXPECT_EQ(dish[opitem_v.saleprice], Decimal(117));
    EXPECT_EQ(dish[opitem_v.okind], Text("促"));
    // A fixed price wins over a percentage given with it.
    EXPECT_TRUE(applyPromotionPrice(dish, 99, 85, 0, 0, 0));
    EXPECT_EQ(dish[opitem_v.saleprice], Decimal(99));

    // The figures fit 3 add-ons for every full 2 ordered: 4 / 2 × 3 = 6, and the fifth piece adds
    // nothing.
    EXPECT_EQ(addOnLimit(2, 4, 3), Decimal(6));
    EXPECT_EQ(addOnLimit(2, 5, 3), Decimal(6));
    EXPECT_EQ(addOnLimit(2, 0, 3), Decimal(0));

    std::vector<Row> lines{line("麵", 2, 100), line("麵", 1, 100, "促"),
                           line("麵", 3, 100).set(opitem_v.gnote15, Text("Y")), line("麵", 1, 100, "刪"),
                           line("麵", 4, 100).set(opitem_v.tsgno, 8)};
    // Lines without a dish number get 7; the last line keeps its 8 and so stands for another dish.
    for (Row& l : lines) {
        l.set(opitem_v.tsmno, Text("M1"));
        if (l[opitem_v.tsgno].isZero())
            l.set(opitem_v.tsgno, 7);
    }
    // Just the first line counts. Those left out are already on promotion, marked Y in gnote15,
    // cancelled, or for another dish.
    EXPECT_EQ(orderedQuantity(lines, Text("M1"), 7, 0), Decimal(2));
}

TEST(PoleDisplay, DishLayoutsAtTheirWidths) {
    const Decimals decimals{0, 0, 0};
    auto big5 = [](const char* utf8) { return big5::encode(QString::fromUtf8(utf8)); };
    // The arguments after the name are the quantity 2, the amount 240 and the running total 1250.
    auto lines = [&](char layout, bool english, int width) {
        return dishPoleLines({layout, english, width}, Text("牛肉麵"), 2, 240, 1250, decimals);
    };
    std::vector<std::string> zero = lines('0', false, 30);
    ASSERT_EQ(zero.size(), 2u);
    // The widths add up to 30: the name filled out to 16, the quantity part 7 and the amount 7.
    EXPECT_EQ(zero[0], big5("牛肉麵") + std::string(10, ' ') + "X    2 " + "    240");
    EXPECT_EQ(zero[1], big5("小計:") + std::string(21, ' ') + "1250");

    std::vector<std::string> one = lines('1', false, 30);
    ASSERT_EQ(one.size(), 3u);
    // Sizes are in Big5 bytes, where a full-width character takes two, so 30 bytes hold 15 of
    // them.
    for (const std::string& l : one)
        EXPECT_EQ(l.size(), 30u);
    // The name's 16-cell field widens to 26 cells and is then filled out with plain blanks.
    EXPECT_EQ(one[0], big5("牛肉麵　　　　　　　　　　") + "    ");
    EXPECT_EQ(one[1], big5("Ｘ　　　　２　　　　　　２４０"));
    EXPECT_EQ(one[2], big5("小計：　　　　　　　　１２５０"));
    std::vector<std::string> two = lines('2', false, 30);
    // Layout 2 gives 60 bytes here at width 30, and also in the English text at width 20 below.
    EXPECT_EQ(two[0].size(), 60u);

    std::vector<std::string> english = lines('0', true, 20);
    EXPECT_EQ(english[0], "PRICE:" + std::string(11, ' ') + "240");
    EXPECT_EQ(english[1], "TOTAL:" + std::string(10, ' ') + "1250");
    // In layout 1 the English total is written without padding, so it stays shorter than the 20
    // cells.
    EXPECT_EQ(lines('1', true, 20)[1], "TOTAL:1250");
    EXPECT_EQ(lines('2', true, 20)[1].size(), 60u);

    // The message starts with a form feed and joins the lines with nothing between them. The
    // literal is split because a hex escape would otherwise swallow the a, b, c and d that follow
    // it.
    EXPECT_EQ(poleMessage({"ab", "cd"}), "\x0c"
                                         "abcd");
    EXPECT_EQ(fixedNumber(1234567, 5, 0), "1234567"); // too wide: written whole
}

} // namespace
} // namespace revoz::pos
