// The goods tile in the development host: a touch on a real tile adds the goods at the price its policy, barcode,
// breaks and promotions give, accumulates onto its line, adds its parts, and shows the sale on the second screen.
#include "platform/os/files.h"
#include "platform/tables/data_folder.h"
#include "pos/goods_host.h"
#include "pos/rules/goods_tables.h"
#include "pos/rules/host_tables.h"
#include "schema/st.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <fstream>

namespace revoz::pos {
namespace {

// Plays the cashier at the goods host: mouse clicks on tiles go through the form, and the tests
// then read the sale's lines and head, the form's boxes, the messages and the second screen's
// files. A test first adds rows and sets marks, the host's settings addressed by string and
// position, and then opens the form through withHost. Tiles carry a goods code or barcode, and the
// touch looks up the rest in the tables. The sale belongs to the opened form, so each withHost
// starts a sale of its own, while the tables, marks and clock stay with the fixture.
Row goodsRow(const char* code, const char* name, Decimal price) {
    return goods.blankRow()
        .set(goods.goodno, Text(code))
        .set(goods.goodname, Text(name))
        .set(goods.listprice, price)
        .set(goods.scost, 30)
        .set(goods.cost, 35);
}

// Goods, a customer and a parts list shared by the tests, with helpers to open the host, touch
// tiles and read boxes. Tests add further rows before they open the host.
class Goods : public testing::Test {
protected:
    Goods() {
        // Makes the form known under the name withHost opens, so it has to come before any test
        // body.
        registerGoodsHost(office.app.forms);
        Row dealt = goodsRow("A00001", "綠茶", 100).set(goods.discrate, 90).set(goods.gbarcode, Text("4710001"));
        // Index 1 is dealer level 2, the level that customer C7 has in outside.
        dealt.set(goods.dealerprice[1], 80);
        Row broken = goodsRow("B1", "紅茶", 120);
        // Each maxqty is the upper end of its step: up to 5 units cost 100, up to 10 cost 90. With
        // breaks on, the list price of 120 is not charged.
        broken.set(goods.maxqty[0], 5).set(goods.mprice[0], 100).set(goods.maxqty[1], 10).set(goods.mprice[1], 90);
        office.add(goods, {dealt, broken, goodsRow("D1", "折價", -20).set(goods.kindno, Text("折扣券")),
                           goodsRow("P1", "便當", 90).set(goods.cobmk, 1), goodsRow("X1", "餐盒", 5),
                           goodsRow("T1", "咖啡", 60), goodsRow("K1", "蛋糕", 1000)});
        office.add(ctm, {ctm.blankRow().set(ctm.ctmno, Text("C7")).set(ctm.outside, 2).set(ctm.discrate, 50)});
        // Ends on the very day of the tests, so the customer's price of 66 is valid only if the
        // last day counts.
        office.add(cgitem, {cgitem.blankRow()
                                .set(cgitem.goodno, Text("A00001"))
                                .set(cgitem.ctmno, Text("C7"))
                                .set(cgitem.saleprice, 66)
                                .set(cgitem.edate, Office::today)});
        office.add(bom, {bom.blankRow().set(bom.prodno, Text("P1"))});
        // Three boxes go with one lunch box; the part quantities below are multiples of this 3.
        office.add(bitem, {bitem.blankRow()
                               .set(bitem.prodno, Text("P1"))
                               .set(bitem.line_no, 1)
                               .set(bitem.goodno, Text("X1"))
                               .set(bitem.bomqty, 3)});
        // A Saturday at ten. Tests that need another weekday or hour replace the clock while the
        // host is open.
        office.app.clock = [] { return QDateTime(QDate(2025, 3, 15), QTime(10, 0)); };
    }

    /// Opens the host with tiles for these codes, runs `work`, and closes it.
    void withHost(const std::vector<const char*>& codes, const std::function<void(GoodsHost&)>& work) {
        office.with("posgoods", [&](Form& opened) {
            auto& form = static_cast<GoodsHost&>(opened);
            // Tile slots start at 1, so the first code goes to tile 1.
            for (int i = 0; i < int(codes.size()); ++i) {
                form.tile(i + 1)->pgoodno = Text(codes[std::size_t(i)]);
                form.tile(i + 1)->refresh();
            }
            work(form);
            opened.close();
        });
    }
    // Clicks the tile's Shape3 as a mouse would, so the form's own event handling runs for each
    // unit.
    static void touch(GoodsHost& form, int slot, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(form.tile(slot)->Shape3, Qt::LeftButton);
    }
    // A box may be an edit or a label; the name has to belong to one of the two.
    static QString box(GoodsHost& form, const char* name) {
        if (auto* edit = form.findChild<QLineEdit*>(name))
            return edit->text();
        return form.findChild<QLabel*>(name)->text();
    }
    /// A timed promotion of the goods through the year, every day until 23:59.
    static Row timedPromotion(const char* code) {
        return promotion1.blankRow()
            .set(promotion1.goodno, Text(code))
            .set(promotion1.begdate, Date(2025, 1, 1))
            .set(promotion1.enddate, Date(2025, 12, 31))
            .set(promotion1.endhour, 23);
    }
    /// A line of the sale before the touches: one unit of the goods.
    static Row saleLine(int key, const char* code) {
        return opitem_v.blankRow()
            .set(opitem_v.line_no, key)
            .set(opitem_v.pkno, key)
            .set(opitem_v.goodno, Text(code))
            .set(opitem_v.tradeqty, 1);
    }
    void mark(char string, int position, char value) { office.app.marks.put(Mark{string, position}, value); }
    // Writes a setting several characters wide, starting at the position; its width is the length
    // of the value.
    void mark(char string, int position, const char* value) {
        office.app.marks.put(Mark{string, position, int(std::strlen(value))}, Text(value));
    }

    Office office{{}, {&hostDatabase}};
};

// What a policy gives for one code or barcode. The combined barcode and the discount item tried
// beside it have expectations of their own.
struct PriceCase {
    char policy;
    const char* item;
    bool breaks;
    Decimal price;
    const char* note;
};

// Each policy runs with breaks off and on and with three kinds of item. The goods tried have no
// break steps, so turning breaks on must change nothing.
TEST_F(Goods, PricesByPolicyBarcodeAndDiscountItem) {
    mark('1', 274, '1'); // the customer's dealer level counts
    // Three pairs of start and length cut up the combined barcode. In A0000100150NT, 6 characters
    // from 1 give goods A00001, 5 from 7 give price 150, and 2 from 12 give the note NT.
    for (auto [position, value] :
         {std::pair{207, "01"}, {209, "06"}, {211, "07"}, {213, "05"}, {215, "12"}, {217, "02"}})
        mark('5', position, value);
    // Policies 2 and 3 each start from the dealer price of 80: 90 percent gives 72, and 50 percent
    // gives 40. The two discounts do not combine.
    const PriceCase cases[] = {
        {'0', "A00001", false, 100, ""}, {'1', "A00001", false, 80, ""}, // the customer's level 2
        {'2', "A00001", false, 72, ""},                                  // × the goods' 90 %
        {'3', "A00001", false, 40, ""},                                  // × the customer's 50 %
        {'4', "A00001", false, 66, ""},  // the customer's own price, valid through today
        {'4', "T1", false, 60, ""},      // none: 0 gives way to the list price
        {'1', "4710001", false, 80, ""}, // by its barcode
    };
    for (const PriceCase& c : cases)
        for (bool breaks : {false, true})
            for (const char* item : {c.item, "A0000100150NT", "D1"}) {
                SCOPED_TRACE(std::string(1, c.policy) + " " + item + (breaks ? " breaks" : ""));
                mark('3', 133, c.policy);
                // Barcode cutting is on only for the 13-character item; the others are looked up
                // whole.
                mark('5', 206, std::strlen(item) == 13 ? '1' : '0');
                mark('9', 392, breaks ? '1' : '0');
                withHost({item}, [&](GoodsHost& form) {
                    // The customer is typed before the touch, because the level, the discount and
                    // the customer's own price all hang on this code.
                    form.findChild<QLineEdit*>("fgetkey2")->setText("C7");
                    touch(form, 1);
                    ASSERT_EQ(form.sale.lines.size(), 1u);
                    const Row& line = form.sale.lines[0];
                    const std::string code = item;
                    // The barcode's price and the discount item's -20 hold under each policy; only
                    // the plain item follows the table.
                    const Decimal expected = code == "D1" ? Decimal(-20) : code.size() == 13 ? Decimal(150) : c.price;
                    EXPECT_EQ(line[opitem_v.saleprice], expected);
                    EXPECT_EQ(line[opitem_v.saleprice2], expected);
                    EXPECT_EQ(line[opitem_v.rem], Text(code.size() == 13 ? "NT" : ""));
                    EXPECT_EQ(line[opitem_v.cost], Decimal(35)); // the cost flag is not "0"
                    EXPECT_EQ(line[opitem_v.pkno], Decimal(1));
                    EXPECT_EQ(form.sale.head[outp_v.imaxno], Decimal(1));
                });
            }
    EXPECT_TRUE(office.said().isEmpty());

    // With accumulation on, a combined barcode still adds a line of its own each time, at its own price and note.
    mark('3', 133, '0');
    mark('5', 206, '1');
    mark('9', 393, '1');
    withHost({"A0000100150NT"}, [&](GoodsHost& form) {
        touch(form, 1, 2);
        ASSERT_EQ(form.sale.lines.size(), 2u);
        for (const Row& line : form.sale.lines) {
            EXPECT_EQ(line[opitem_v.goodno], Text("A00001"));
            EXPECT_EQ(line[opitem_v.tradeqty], Decimal(1));
            EXPECT_EQ(line[opitem_v.saleprice], Decimal(150));
            EXPECT_EQ(line[opitem_v.rem], Text("NT"));
        }
        EXPECT_EQ(box(form, "getkey6"), "300");
    });
}

// The quantity that picks the step is the accumulated one on the line, not the number of clicks in
// a round.
TEST_F(Goods, QuantityBreaksTakeTheStepTheQuantityFallsIn) {
    mark('9', 392, '1');
    mark('9', 393, '1');
    withHost({"B1"}, [&](GoodsHost& form) {
        // 3 is within the first step of 5, 7 within the second of 10, and 12 lies past the last
        // step and keeps its price.
        for (auto [times, price] : {std::pair{3, 100}, {4, 90}, {5, 90}}) { // 3, 7 and 12 units
            touch(form, 1, times);
            ASSERT_EQ(form.sale.lines.size(), 1u);
            EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(price));
        }
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(12));
        // 12 × 90: the first three units, sold at 100 to begin with, take the new price too.
        EXPECT_EQ(box(form, "getkey6"), "1080");
        EXPECT_EQ(box(form, "stextbox9"), "12");
    });
}

TEST_F(Goods, AccumulationRaisesTheLineAndItsOwnParts) {
    mark('7', 84, '1');
    mark('9', 393, '1');
    withHost({"P1", "A00001"}, [&](GoodsHost& form) {
        form.state._xSoftverno = Text("001");
        // A cancelled line and one that earned an add-on already are the goods' too, and are left alone.
        form.sale.lines = {saleLine(1, "A00001").set(opitem_v.okind, Text("刪")),
                           saleLine(2, "A00001").set(opitem_v.gnote15, Text("Y")),
                           // A lunch box that earned its add-on, with its own part: another line's parts.
                           saleLine(3, "P1").set(opitem_v.gnote15, Text("Y")),
                           opitem_v.blankRow()
                               .set(opitem_v.line_no, 4)
                               .set(opitem_v.pkno, 4)
                               .set(opitem_v.goodno, Text("X1"))
                               .set(opitem_v.prodno, Text("P1"))
                               .set(opitem_v.okind, Text("附"))
                               .set(opitem_v.tradeqty, 3)
                               .set(opitem_v.gnote15, Text("3"))};
        form.sale.head.set(outp_v.imaxno, 4);
        touch(form, 2, 2);
        // Both touches land on one new line, since neither existing line of the goods may take
        // units.
        ASSERT_EQ(form.sale.lines.size(), 5u);
        EXPECT_EQ(form.sale.lines[4][opitem_v.tradeqty], Decimal(2));
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(1));
        EXPECT_EQ(form.sale.lines[1][opitem_v.tradeqty], Decimal(1));

        touch(form, 1);
        ASSERT_EQ(form.sale.lines.size(), 7u);
        const Row& part = form.sale.lines[6];
        EXPECT_EQ(part[opitem_v.okind], Text("附"));
        EXPECT_EQ(part[opitem_v.prodno], Text("P1"));
        EXPECT_EQ(part[opitem_v.tradeqty], Decimal(3));
        // A part's gnote15 holds its quantity per unit, right-aligned in 13 columns. Later touches
        // need it to raise the part in step with its goods.
        EXPECT_EQ(part[opitem_v.gnote15].bytes(), std::string(12, ' ') + "3");
        EXPECT_EQ(part[opitem_v.pkno], Decimal(7));
        touch(form, 1);
        ASSERT_EQ(form.sale.lines.size(), 7u);
        EXPECT_EQ(form.sale.lines[5][opitem_v.tradeqty], Decimal(2));
        // 2 lunch boxes × 3 per unit.
        EXPECT_EQ(form.sale.lines[6][opitem_v.tradeqty], Decimal(6));
        EXPECT_EQ(form.sale.lines[2][opitem_v.tradeqty], Decimal(1));
        EXPECT_EQ(form.sale.lines[3][opitem_v.tradeqty], Decimal(3)); // the other line's part is left alone
        // Counts lines and not units, the cancelled line included.
        EXPECT_EQ(box(form, "stextbox8"), "7");
    });
}

TEST_F(Goods, StoppedGoodsAreRefusedThroughTheirBarcode) {
    office.add(endsales, {endsales.blankRow()
                              .set(endsales.goodno, Text("A00001"))
                              .set(endsales.besdate, Date(2025, 3, 1))
                              .set(endsales.eesdate, Date(2025, 3, 31))});
    // The tile bears the barcode while the stop row names A00001, so the stop is found only if the
    // barcode is resolved first.
    withHost({"4710001", "T1"}, [&](GoodsHost& form) {
        touch(form, 1);
        EXPECT_TRUE(form.sale.lines.empty());
        // The years are counted from 1911: 2025 becomes 114, written with four digits as 0114.
        EXPECT_EQ(office.said(), QStringList{"此商品目前於0114.03.01~0114.03.31停賣狀態,請選擇其它商品"});
        touch(form, 2);
        EXPECT_EQ(form.sale.lines.size(), 1u);
        // The code is changed without a refresh; the touch works from pgoodno as it stands at the
        // click.
        form.tile(2)->pgoodno = Text("NONE");
        touch(form, 2);
        // Only the new message is here, as said() hands over what was said since it was last
        // asked.
        EXPECT_EQ(office.said(), QStringList{"無此貨品,請重新輸入"});
        EXPECT_EQ(form.sale.lines.size(), 1u);
        EXPECT_EQ(box(form, "stextbox8"), "1");
    });
}

// The touch has a line to raise before the refusal, so the test can tell taking back one unit from
// removing the line.
TEST_F(Goods, ATimedPromotionRefusalTakesBackJustThisTouch) {
    mark('9', 299, '1');
    mark('9', 393, '1');
    // Sold only on Mondays from noon, at 50.
    office.add(promotion1, {timedPromotion("T1")
                                .set(promotion1.beghour, 12)
                                .set(promotion1.promprice, 50)
                                .set(promotion1.day[0], 1)
                                .set(promotion1.day[9], 1)});
    mark('6', 208, '1'); // the second screen, with the lines
    mark('6', 308, '1');
    const Path folder = office.app.resolve("scr2_data.dbf").parent_path();
    auto screen = [&] { return readFile(folder / "scr2_data.dbf") + readFile(folder / "scr2_datai.dbf"); };
    withHost({"T1", "A00001"}, [&](GoodsHost& form) {
        // Outside its hours the promotion plays no part, not even its refusal, and the coffee
        // sells at its list price of 60.
        touch(form, 1); // at ten, outside the window
        touch(form, 2);
        // Now the hour fits but the day is still a Saturday, which day[9] turns into a refusal.
        office.app.clock = [] { return QDateTime(QDate(2025, 3, 15), QTime(12, 30)); };
        // The bytes of both files are kept just before the refused touch, so a rewrite with other
        // contents would show.
        const std::string shown = screen();
        touch(form, 1);
        EXPECT_EQ(office.said(), QStringList{"此商品為限時促銷"});
        EXPECT_TRUE(screen() == shown) << "the customer's screen changed";
        ASSERT_EQ(form.sale.lines.size(), 2u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(1));
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(60));
        EXPECT_EQ(form.sale.lines[1][opitem_v.goodno], Text("A00001"));
        // 60 + 100: the refused unit has left the total as well.
        EXPECT_EQ(box(form, "getkey6"), "160");
        office.app.clock = [] { return QDateTime(QDate(2025, 3, 17), QTime(12, 30)); }; // a Monday
        // With day and hour both right the line goes to 2 units, and the promotion's 50 replaces
        // the 60 for both.
        touch(form, 1);
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(2));
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(50));
        EXPECT_EQ(form.sale.lines[0][opitem_v.okind], Text("促"));
    });
}

TEST_F(Goods, ARepairInTheMiddleOfATouchAddsExactlyOneAndThePromotionHolds) {
    // Here only the repair runs a read again.
    const WorksRunOnce onlyTheRepair;
    mark('9', 299, '1');
    mark('9', 393, '1');
    office.add(goods, {goodsRow("G1", "甲品", 100), goodsRow("G2", "乙品", 50)});
    office.add(promotion1, {timedPromotion("G1").set(promotion1.promdis, 80)});
    // Another program zeroes the table's version: the read that meets it next repairs it, and runs again.
    const Path promotions = office.app.data.path() / promotion1.fileName();
    // Twelve bytes at offset 16 of the file, the same ones that zeroVersion clears.
    auto version = [&] { return readFile(promotions).substr(16, 12); };
    auto zeroVersion = [&] {
        // Opened for reading and writing, because opening for output alone would empty the table.
        std::fstream file(promotions, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(16);
        file.write(std::string(12, '\0').data(), 12);
    };
    withHost({"G1", "G2"}, [&](GoodsHost& form) {
        // Cleared just before the touch, so that the touch's own read meets the damage and the
        // repair falls in the middle of it.
        zeroVersion();
        touch(form, 1); // a new line, at its promotion's price
        // Proves that the repair ran; without it the quantities below would say nothing about a
        // repeated read.
        EXPECT_NE(version(), std::string(12, '\0'));
        touch(form, 2);
        zeroVersion();
        touch(form, 2); // a unit onto its line
        EXPECT_NE(version(), std::string(12, '\0'));
        touch(form, 1, 2);
        ASSERT_EQ(form.sale.lines.size(), 2u);
        // One touch and then two more. A touch carried out again after the repair would leave a
        // unit too many here or on the other line.
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(3));
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(80));
        EXPECT_EQ(form.sale.lines[1][opitem_v.tradeqty], Decimal(2));
        // 3 × 80 + 2 × 50.
        EXPECT_EQ(box(form, "getkey6"), "340");
    });
}

TEST_F(Goods, ATimedPercentageAppliesOnlyToThePriceThisTouchSets) {
    mark('9', 299, '1');
    mark('9', 393, '1');
    office.add(promotion1, {timedPromotion("K1").set(promotion1.promdis, 80)});
    withHost({"K1"}, [&](GoodsHost& form) {
        touch(form, 1);
        ASSERT_EQ(form.sale.lines.size(), 1u);
        // 80 percent of 1000. Applied again at each touch it would fall to 640 and then 512.
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(800));
        touch(form, 1, 2); // the units added onto the line keep its price, not 80 percent of it again
        ASSERT_EQ(form.sale.lines.size(), 1u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(3));
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(800));
        EXPECT_EQ(box(form, "getkey6"), "2400");
    });
}

TEST_F(Goods, TheSecondScreenHoldsOneRowPerLineAndTheNewTax) {
    mark('6', 208, '1');
    mark('6', 308, '1');
    mark('9', 393, '1');
    withHost({"4710001", "K1"}, [&](GoodsHost& form) { // the second screen names the goods of the barcode
        // This invoice kind puts 5 percent tax on top: 15 on 300, which makes 315.
        form.findChild<QLineEdit*>("getkey11")->setText("三聯");
        touch(form, 1, 3);
        EXPECT_EQ(box(form, "getkey7"), "15");
        EXPECT_EQ(box(form, "stextbox3"), "315");
    });
    const Path folder = office.app.resolve("scr2_data.dbf").parent_path();
    // Read once the host is closed. The first line is the single item row, with 3 units at 100;
    // the second holds the name, the calculation, the item count and the total with tax. The count
    // of 1 is lines, not units.
    EXPECT_EQ(python(R"(
import dbfread
for r in dbfread.DBF(sys.argv[1] + '/scr2_datai.dbf', encoding='cp950'):
    print(r['GOODNAME2'].strip(), int(r['TRADEQTY']), int(r['SALEPRICE']), r['PKNO'])
for r in dbfread.DBF(sys.argv[1] + '/scr2_data.dbf', encoding='cp950'):
    print(r['SCR_LINE1'].strip(), r['SCR_LINE2'].strip(), r['ITEMCOUNT'], int(r['TAMOUNT']))
)",
                     folder),
              "綠茶 3 100 1\n綠茶 3 X 100=300 1 315\n");
}

TEST_F(Goods, AQuantityPromotionOffersItsAddOnOnceEnoughIsOrdered) {
    mark('9', 300, '1');
    mark('9', 393, '1');
    mark('7', 84, '1');
    // Two cakes earn a coffee at 20, on every weekday: "not on holidays" is the dish tiles' flag alone.
    office.add(promotion2, {promotion2.blankRow()
                                .set(promotion2.day[7], 1)
                                .set(promotion2.goodno, Text("P1"))
                                .set(promotion2.goodno2, Text("T1"))
                                .set(promotion2.tradeqty, 2)
                                .set(promotion2.tradeqty2, 1)
                                .set(promotion2.promprice, 20)
                                .set(promotion2.begdate, Date(2025, 1, 1))
                                .set(promotion2.enddate, Date(2025, 12, 31))
                                .set(promotion2.endhour, 23)});
    withHost({"P1"}, [&](GoodsHost& form) {
        form.state._xSoftverno = Text("001");
        std::vector<AddOnOffer> offers;
        // Takes the cashier's place: it keeps a copy of the offer as asked, then accepts it and
        // leaves the quantity as offered.
        form.getitemg = [&](AddOnOffer& offer) {
            offers.push_back(offer);
            offer.lnRet_ok = 1;
        };
        touch(form, 1);
        EXPECT_TRUE(offers.empty()); // one is not enough
        touch(form, 1);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0].lnTot_tsqty, Decimal(2));
        // 2 ordered for every 2 required earns 1.
        EXPECT_EQ(offers[0].lnMaxqty, Decimal(1));
        EXPECT_EQ(offers[0].lcRet_goodname, Text("咖啡"));
        // The lunch boxes, their part and the coffee that was added.
        ASSERT_EQ(form.sale.lines.size(), 3u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.gnote15], Text("Y"));
        // gnote15 has two uses: Y on a line that earned an add-on, the quantity per unit on a
        // part. Marking the first must not overwrite the second.
        EXPECT_EQ(form.sale.lines[1][opitem_v.gnote15].trimmed(), Text("3")); // the part keeps its quantity per unit
        EXPECT_EQ(form.sale.lines[1][opitem_v.tradeqty], Decimal(6));
        const Row& addOn = form.sale.lines[2];
        EXPECT_EQ(addOn[opitem_v.goodno], Text("T1"));
        EXPECT_EQ(addOn[opitem_v.okind], Text("促"));
        EXPECT_EQ(addOn[opitem_v.saleprice], Decimal(20));
        EXPECT_EQ(addOn[opitem_v.line_no], Decimal(3));
        // The line that earned it takes no more units: a third cake has a line of its own.
        touch(form, 1);
        // The new lunch box brings a part line of its own, so 3 lines become 5.
        EXPECT_EQ(form.sale.lines.size(), 5u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.tradeqty], Decimal(2));
    });
}

TEST_F(Goods, ALongNameUnderItsPictureKeepsItsBeginning) {
    office.add(goods, {goodsRow("L1", "特級鮮奶油生日蛋糕禮盒組合", 880)});
    withHost({"L1"}, [&](GoodsHost& form) {
        form.state.pshowpic = true;
        GoodsTile& tile = *form.tile(1);
        tile.pgoodname = Text("特級鮮奶油生日蛋糕禮盒組合");
        tile.refresh();
        ASSERT_TRUE(tile.Stextbox2->isVisible());
        // The name has to be wider than the box, or the cursor check below would pass without
        // meaning anything.
        ASSERT_GT(tile.Stextbox2->fontMetrics().horizontalAdvance(tile.Stextbox2->text()), tile.Stextbox2->width());
        // QLineEdit leaves the cursor at the end after setText, and a long name would then show
        // its tail.
        EXPECT_EQ(tile.Stextbox2->cursorPosition(), 0); // the box shows the text from where its cursor stands
    });
}

TEST_F(Goods, TheHostsHooksOpenWhenTheSettingsAskForThem) {
    mark('7', 255, '1');
    // The goods' options flag is read through the barcode the tile bears.
    office.add(goods, {goodsRow("O1", "客製", 10).set(goods.pgmark, 1).set(goods.gbarcode, Text("4719999"))});
    withHost({"4719999", "T1"}, [&](GoodsHost& form) {
        touch(form, 1);
        touch(form, 2);
        // Only O1 has pgmark, so the options open once, while the edit hook runs for both touches.
        EXPECT_EQ(form.options, 1);
        EXPECT_EQ(form.edits, 2);
    });
}

TEST_F(Goods, StockWarningsPhotosAndTheInvoiceAmountFromTheLines) {
    mark('9', 397, '1');
    mark('5', 394, '!');
    office.add(goods, {goodsRow("N1", "禮券", 200).set(goods.notaxmk, 1),
                       goodsRow("Z1", "外銷品", 300).set(goods.zmark, 1).set(goods.photopath, Text("missing.png")),
                       goodsRow("Q1", "限量品", 100).set(goods.quantity, 1).set(goods.safeqty, 1)});
    withHost({"N1", "Z1", "Q1", "K1"}, [&](GoodsHost& form) {
        form.state.nPshowipicx = 1;
        form.findChild<QLineEdit*>("getkey11")->setText("三聯");
        touch(form, 3);
        // One in stock less the one sold leaves 0, below the safety stock of 1.
        EXPECT_EQ(office.said(), QStringList{"注意!銷售後庫存量: 0 將小於安全庫存"});
        EXPECT_EQ(form.sale.lines.size(), 1u); // it warns, and sells
        touch(form, 1);
        touch(form, 2);
        // The goods' photo file does not exist, and the label must still get a picture.
        EXPECT_FALSE(form.findChild<QLabel*>("image3")->pixmap().isNull()); // the stand-in picture
        touch(form, 4);
        // Taxable: 100 + 300 + 1000, of which 300 zero-rated; the voucher is outside.
        EXPECT_EQ(form.sale.head[outp_v.taxamount], Decimal(1400));
        EXPECT_EQ(form.sale.head[outp_v.taxamount0], Decimal(300));
        // The voucher's 200 is outside the taxable amount but is still paid: 1400 + 200.
        EXPECT_EQ(box(form, "getkey6"), "1600");
        // 5 percent of 1400 - 300, as zero-rated goods are in the taxable amount but bear no tax.
        EXPECT_EQ(box(form, "getkey7"), "55");
    });
}

TEST_F(Goods, TaxOnTopOfAThreePartInvoice) {
    withHost({"K1"}, [&](GoodsHost& form) {
        // A tax typed by hand: without the three-part kind it stays and is added as it is, 1000 +
        // 7.
        form.findChild<QLineEdit*>("getkey7")->setText("7");
        touch(form, 1);
        EXPECT_EQ(box(form, "getkey7"), "7"); // another invoice kind keeps the tax box
        EXPECT_EQ(box(form, "stextbox3"), "1007");
        // Only the lines are cleared. The 7 is still in the box, so the 50 expected next shows
        // that it is overwritten.
        form.sale.lines.clear();
        form.findChild<QLineEdit*>("getkey11")->setText("三聯");
        touch(form, 1);
        EXPECT_EQ(box(form, "getkey6"), "1000");
        EXPECT_EQ(box(form, "getkey7"), "50");
        EXPECT_EQ(box(form, "stextbox3"), "1050");
        EXPECT_EQ(box(form, "stextbox1"), "蛋糕");
        EXPECT_EQ(box(form, "stextbox2"), "1");
    });
}

TEST_F(Goods, TheCompactTileSpeaksEnglishAndAccumulates) {
    office.app.marks.put(Mark{'0', 97}, '!');
    mark('6', 32, '1'); // dealer prices, the level counting whatever the first string says
    mark('6', 34, '1');
    mark('6', 40, '1');
    mark('5', 394, '!'); // the full tile's setting, which the compact tile does not read
    // Opened without codes because placeTiles lays out the compact tiles from rows.
    withHost({}, [&](GoodsHost& form) {
        // The second row is given to its tile but is not in the goods table, so its touch finds no
        // goods.
        form.placeTiles(GoodsTileKind::Compact, {goodsRow("A00001", "綠茶", 100), goodsRow("NONE", "無", 0)});
        form.findChild<QLineEdit*>("fgetkey2")->setText("C7");
        form.findChild<QLineEdit*>("getkey11")->setText("Plus_tax");
        form.sale.lines = {saleLine(1, "A00001").set(opitem_v.okind, Text("刪")),
                           saleLine(2, "A00001").set(opitem_v.gnote15, Text("Y"))};
        touch(form, 1, 2);
        // The cancelled line and the one that earned an add-on take no units here either, so both
        // touches share a third line.
        ASSERT_EQ(form.sale.lines.size(), 3u);
        EXPECT_EQ(form.sale.lines[2][opitem_v.tradeqty], Decimal(2));
        EXPECT_EQ(form.sale.lines[1][opitem_v.tradeqty], Decimal(1)); // the line that earned an add-on
        EXPECT_EQ(form.sale.lines[2][opitem_v.saleprice], Decimal(80));
        // The compact tile takes scost, 30, where the full tile in the price test took cost, 35.
        EXPECT_EQ(form.sale.lines[2][opitem_v.cost], Decimal(30));
        EXPECT_EQ(box(form, "getkey6"), "160");
        // 5 percent of 2 × 80.
        EXPECT_EQ(box(form, "getkey7"), "8");
        touch(form, 2);
        EXPECT_EQ(office.said(), QStringList{"The absence of such goods, please re-enter"});
        EXPECT_EQ(form.sale.lines.size(), 3u);
    });
}

} // namespace
} // namespace revoz::pos
