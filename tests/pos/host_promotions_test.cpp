// The five dish promotions in the development host, on its clock: a touched dish tile is repriced, refused or followed
// by promotion lines, and the second screen lists what the sale holds.
#include "menu_fixtures.h"
#include "platform/os/files.h"
#include "pos/development_host.h"
#include "pos/stand_in_windows.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz::pos {
namespace {

/// What the outside windows saw.
struct Seen {
    // Copied as each window opens and before the script answers, so the quantities are those the
    // host asked with.
    std::vector<AddOnOffer> offers;
    // Stays empty when a case opens no combination window, and the test body then skips its two
    // checks on the table.
    Path choiceTable;
    bool choiceTableWhileOpen = false;
};

// One row of the test. The body runs setUp after the shared menu rows are stored and before the
// form opens, touches the tiles in turn, compares messages and lines, and calls check once the
// form has closed.
struct HostPromotionCase {
    const char* what;
    std::function<void(Office&, Seen&)> setUp; ///< the promotion rows, holidays and window scripts
    std::vector<int> touches;                  ///< dish tiles, in order
    QStringList said;
    // Compared in order with the whole sale, so a refused dish must leave no line, and an empty
    // list means an empty sale.
    std::vector<std::pair<QString, Decimal>> lines; ///< name and unit price of each line afterwards
    std::function<void(const Seen&)> check = [](const Seen&) {};
};

class HostPromotions : public testing::TestWithParam<HostPromotionCase> {};

// The fixed clock in the test body stands on this Monday, which lies inside the month; the
// weekday, holiday and period cases depend on the two agreeing.
const Date from{2025, 3, 1}, to{2025, 3, 31}, monday{2025, 3, 17};

TEST_P(HostPromotions, RepriceRefuseOrAddLines) {
    const HostPromotionCase& c = GetParam();
    Office office({}, {&hostDatabase});
    registerDevelopmentHost(office.app.forms);
    office.app.clock = [] { return QDateTime(QDate(2025, 3, 17), QTime(12, 0)); }; // a Monday
    for (int position = 362; position <= 366; ++position)
        office.app.marks.put(Mark{'8', position}, '1');
    office.app.marks.put(Mark{'3', 91}, '2'); // the second screen, with the lines
    office.app.marks.put(Mark{'8', 390}, '1');
    office.add(tsmenu, {tsmenu.blankRow().set(tsmenu.tsmno, Text("M1")).set(tsmenu.tsmname, Text("午餐"))});
    office.add(tsmmk,
               {tsmmk.blankRow().set(tsmmk.tsmno, Text("M1")).set(tsmmk.pkno, 1).set(tsmmk.mkdname, Text("麵食"))});
    // The cases count from these prices: 80 percent of 100 is 80, half of 30 is 15, and two side
    // dishes make 60.
    office.add(tsmmg, {dishRow("M1", 1, 1, "牛肉麵").set(tsmmg.listprice, 100).set(tsmmg.mkdname, Text("麵食")),
                       dishRow("M1", 1, 2, "小菜", "G2").set(tsmmg.listprice, 30).set(tsmmg.mkdname, Text("麵食")),
                       dishRow("M1", 1, 3, "紅茶", "G3").set(tsmmg.listprice, 20)});
    office.add(goods, {goods.blankRow().set(goods.goodno, Text("G2")).set(goods.cost, 12)});
    Seen seen;
    c.setUp(office, seen);
    office.with("posorder", [&](Form& opened) {
        auto& form = static_cast<OrderingHost&>(opened);
        QTest::mouseClick(form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface, Qt::LeftButton);
        // Tiles count from 1, and a repeated number touches the same tile again: {1, 1, 1, 1}
        // gives four separate noodle lines, not one line of four.
        for (int dish : c.touches)
            QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", dish)->surface, Qt::LeftButton);
        EXPECT_EQ(office.said(), c.said) << c.what;
        std::vector<std::pair<QString, Decimal>> lines;
        QString listed;
        // Builds the text that the script below should print, so both sides must use one decimal:
        // a line with pkno 1 at 80 becomes 1|80.0 and a line break.
        for (const Row& line : form.sale.lines) {
            lines.emplace_back(line[opitem_v.goodname2].str(), line[opitem_v.saleprice]);
            listed += QString("%1|%2\n")
                          .arg(line[opitem_v.pkno].toInt())
                          .arg(QString::fromStdString(line[opitem_v.saleprice].fixed(1)));
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        // One row on the second screen for each line of the sale, at its price now; a refused dish never
        // reaches it.
        const Path screen = office.app.resolve("scr2_datai.dbf");
        // A missing file counts as no rows, which matches the sale only when it has no lines, as
        // after a refusal of the sole dish touched.
        const std::string rows = !isFile(screen)
                                     ? std::string()
                                     : python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                                              "    print(int(r['PKNO']), '%.1f' % r['SALEPRICE'], sep='|')",
                                              screen);
        EXPECT_EQ(QString::fromStdString(rows), listed) << c.what;
        opened.close();
    });
    c.check(seen);
    if (!seen.choiceTable.empty()) {
        EXPECT_TRUE(seen.choiceTableWhileOpen);
        EXPECT_FALSE(std::filesystem::exists(seen.choiceTable)); // gone with its window
    }
}

/// Runs `fill` on a promotion row of dish 1, for the month, and stores it.
template <class Fill>
std::function<void(Office&, Seen&)> promotion(const PromotionTable& table, Fill fill) {
    // The function is stored in the case and runs long after this call returns. It keeps its own
    // copy of fill but only a reference to the table, so the table must outlive the cases.
    return [&table, fill](Office& office, Seen&) {
        // The month is set first and fill runs after it, so a case can overrule a date, as the one
        // with an end on 16 March does.
        Row row = period(table, from, to);
        fill(row);
        office.add(table, {row});
    };
}

// Makes the clock's Monday a holiday as well, then runs the wrapped set-up unchanged, so the same
// kind of promotion row can be tried with and without a holiday.
std::function<void(Office&, Seen&)> holidayToo(std::function<void(Office&, Seen&)> setUp) {
    return [setUp](Office& office, Seen& seen) {
        office.add(holitem, {holitem.blankRow().set(holitem.holdate, monday).set(holitem.holname, Text("補假"))});
        setUp(office, seen);
    };
}

// For every 2 of the dish ordered, 1 side dish may be added at 50 percent, so 30 becomes 15. The
// script lets the offer pass at 2 and 3 ordered and takes it at 4.
void quantityOffer(Office& office, Seen& seen) {
    office.add(promotion2, {period(promotion2, from, to)
                                .set(promotion2.tsmno2, Text("M1"))
                                .set(promotion2.gpkno2, 2)
                                .set(promotion2.tradeqty, 2)
                                .set(promotion2.tradeqty2, 1)
                                .set(promotion2.promdis, 50)});
    // One script for each opening the case expects; four touches open the window three times,
    // since one dish is below the threshold.
    for (int i = 0; i < 3; ++i)
        office.whenOpens("getitemg", [&seen](Form& window) {
            auto& addOn = static_cast<AddOnWindow&>(window);
            seen.offers.push_back(*addOn.offer);
            if (addOn.offer->lnTot_tsqty == Decimal(4)) { // taken once twice the quantity is ordered
                addOn.getkey1->setValue(2);
                // The answer goes back through the offer itself. The earlier openings leave it as
                // it came, and the expected lines show that they add nothing.
                addOn.offer->lnRet_ok = 1;
                addOn.offer->lnRet_gqty = addOn.getkey1->value();
            }
            window.finish();
        });
}

// Stores two companions of one promotion out of line order, then scripts the window: it ticks the
// first, changes its column 1 to 2 and confirms. The expected sale gains a single line for it at
// 15.
void combinationOffer(Office& office, Seen& seen) {
    auto companion = [](int line, int dish) {
        return period(promotion5, from, to)
            .set(promotion5.promno, Text("C1"))
            .set(promotion5.line_no, line)
            .set(promotion5.tsmno2, Text("M1"))
            .set(promotion5.gpkno2, dish)
            .set(promotion5.tradeqty, 1)
            .set(promotion5.tradeqty2, 1);
    };
    // The second row belongs to the same promotion but to another dish: it is offered all the same.
    office.add(promotion5, {companion(2, 3).set(promotion5.promprice, 10),
                            companion(1, 2).set(promotion5.promdis, 50).set(promotion5.gpkno, 9)});
    office.whenOpens("gettsmenui2", [&seen](Form& window) {
        auto& choose = static_cast<CombinationWindow&>(window);
        seen.choiceTable = choose.table;
        seen.choiceTableWhileOpen = std::filesystem::exists(choose.table);
        EXPECT_EQ(choose.xbrowse1->rowCount(), 2);
        EXPECT_EQ(choose.xbrowse1->item(0, 0)->text(), "小菜"); // in line order
        EXPECT_EQ(choose.xbrowse1->item(0, 2)->text(), "15");   // half of its menu price
        // The other row stays unticked, so 紅茶 must not reach the sale.
        choose.xbrowse1->item(0, 0)->setCheckState(Qt::Checked);
        choose.xbrowse1->item(0, 1)->setText("2");
        choose.confirm();
    });
}

// The digit that opens each label is the number of the promotion table the case fills. Labels
// appear in failure messages, while the test names use the case's index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HostPromotions,
    testing::Values(
        HostPromotionCase{"3: a timed sale in its period, at 80 percent",
                          promotion(promotion3, [](Row& r) { r.set(promotion3.promdis, 80); }),
                          {1},
                          {},
                          {{"牛肉麵", 80}}},
        HostPromotionCase{"3: a timed sale out of its period",
                          promotion(promotion3,
                                    [](Row& r) {
                                        // One day before the clock. Dish 1 is then refused, not
                                        // sold at its menu price, while dish 2, which has no
                                        // promotion row, sells as usual.
                                        r.set(promotion3.enddate, Date{2025, 3, 16});
                                    }),
                          {2, 1},
                          {"此商品為限時銷售"},
                          {{"小菜", 30}}},
        HostPromotionCase{
            "1: a timed promotion on Mondays",
            promotion(promotion1, [](Row& r) { r.set(promotion1.day[0], 1).set(promotion1.promprice, 88); }),
            {1},
            {},
            {{"牛肉麵", 88}}},
        HostPromotionCase{"1: sold only on Tuesdays",
                          promotion(promotion1, [](Row& r) { r.set(promotion1.day[1], 1).set(promotion1.day[9], 1); }),
                          {1},
                          {"此商品為限時促銷"},
                          {}},
        HostPromotionCase{"1: on a holiday Monday, also on holidays",
                          holidayToo(promotion(promotion1,
                                               [](Row& r) {
                                                   // Tuesday alone would refuse this Monday, as in the
                                                   // case before; day[8] admits the holiday, and the
                                                   // dish sells at 88.
                                                   r.set(promotion1.day[1], 1)
                                                       .set(promotion1.day[8], 1)
                                                       .set(promotion1.day[9], 1)
                                                       .set(promotion1.promprice, 88);
                                               })),
                          {1},
                          {},
                          {{"牛肉麵", 88}}},
        HostPromotionCase{"1: not on holidays wins over also on holidays",
                          holidayToo(promotion(promotion1,
                                               [](Row& r) {
                                                   // Both the Monday flag day[0] and the holiday flag
                                                   // day[8] would admit the dish; day[7] overrules them
                                                   // and it is refused.
                                                   r.set(promotion1.day[0], 1)
                                                       .set(promotion1.day[7], 1)
                                                       .set(promotion1.day[8], 1)
                                                       .set(promotion1.day[9], 1)
                                                       .set(promotion1.promprice, 88);
                                               })),
                          {1},
                          {"此商品為限時促銷"},
                          {}},
        HostPromotionCase{
            "4: the rest of the sale reaches the amount",
            promotion(promotion4,
                      [](Row& r) {
                          // The two side dishes make 60, which reaches 50, so the noodles drop
                          // from 100 to 70. The earlier lines keep their price.
                          r.set(promotion4.dstype, 2).set(promotion4.setamo, 50).set(promotion4.promprice, 70);
                      }),
            {2, 2, 1},
            {},
            {{"小菜", 30}, {"小菜", 30}, {"牛肉麵", 70}}},
        HostPromotionCase{
            "4: not reached",
            promotion(promotion4,
                      [](Row& r) {
                          // 60 falls one short of 61. The noodles' own 100 does not count towards
                          // the amount, or it would be reached; the dish sells at full price
                          // without a message.
                          r.set(promotion4.dstype, 2).set(promotion4.setamo, 61).set(promotion4.promprice, 70);
                      }),
            {2, 2, 1},
            {},
            {{"小菜", 30}, {"小菜", 30}, {"牛肉麵", 100}}},
        HostPromotionCase{"2: the add-on, taken at twice the quantity",
                          quantityOffer,
                          {1, 1, 1, 1},
                          {},
                          {{"牛肉麵", 100}, {"牛肉麵", 100}, {"牛肉麵", 100}, {"牛肉麵", 100}, {"小菜", 15}},
                          [](const Seen& seen) {
                              // Asked at 2, 3 and 4 ordered: whole thresholds reached × the add-on per threshold.
                              ASSERT_EQ(seen.offers.size(), 3u);
                              EXPECT_EQ(seen.offers[0].lnTot_tsqty, Decimal(2));
                              EXPECT_EQ(seen.offers[0].lnMaxqty, Decimal(1));
                              EXPECT_EQ(seen.offers[1].lnMaxqty, Decimal(1));
                              EXPECT_EQ(seen.offers[2].lnMaxqty, Decimal(2));
                              EXPECT_EQ(seen.offers[2].lcRet_goodname, Text("小菜"));
                          }},
        HostPromotionCase{"5: a companion chosen in the combination window",
                          combinationOffer,
                          {1},
                          {},
                          {{"牛肉麵", 100}, {"小菜", 15}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace revoz::pos
