// A dish with options in the development host: the dish tile opens the option window, whose real group and option
// tiles are touched, and the choices come back onto the sale's lines.
#include "menu_fixtures.h"
#include "pos/development_host.h"
#include "pos/option_window.h"
#include "pos/rules/host_tables.h"
#include "support/office.h"
#include "support/testing.h"

#include "pos/stand_in_windows.h"

#include <QTest>

#include <cstring>

namespace revoz::pos {
namespace {

// Drives the ordering screen and its option windows by mouse clicks, then checks the window's
// running choices and the lines they leave on the sale. The fixture fills the menu tables and
// registers the host; a test may add rows or marks, then calls ordering(), which opens the screen
// on its category and hands it over. An option window opens and ends inside the click on the dish,
// so the callback given to office.whenOpens has to be in place before that click. The callback
// must end with confirm() or cancel(), and the sale is checked once the click returns.
Row seasoning(const char* group, int serial, const QString& name, Decimal price) {
    return seasoningRow(group, serial, name, price);
}

// Menu M1 with one category and two dishes. Dish 1 has two sizes and the seasoning groups S1 and
// S2; dish 2 is a set meal with the part groups P1 and P2. The test library makes a new fixture
// for each test, so rows and marks added by one test do not reach the next.
class Options : public testing::Test {
protected:
    Options() {
        registerDevelopmentHost(office.app.forms);
        office.add(tsmenu, {tsmenu.blankRow().set(tsmenu.tsmno, Text("M1")).set(tsmenu.tsmname, Text("午餐"))});
        // The count of 7 matches the groups that the category test adds to tsmmkt. Dish 1 has
        // groups of its own and does not use the category's.
        office.add(tsmmk, {tsmmk.blankRow()
                               .set(tsmmk.tsmno, Text("M1"))
                               .set(tsmmk.pkno, 1)
                               .set(tsmmk.mkdname, Text("飲料"))
                               .set(tsmmk.tstqty, 7)});
        // The list prices differ from the size prices on purpose: dish 1 lists at 40 but sells at
        // 50 or 60, so a sale at 40 would show that the size was ignored.
        office.add(tsmmg, {dish(1, "奶茶").set(tsmmg.sizeqty, 2).set(tsmmg.tstqty, 2).set(tsmmg.listprice, 40),
                           dish(2, "套餐").set(tsmmg.pakmark, 1).set(tsmmg.pakqty, 2).set(tsmmg.listprice, 100)});
        office.add(tsmmgs, {size(1, "中杯", 50), size(2, "大杯", 60)});
        office.add(tsmmgt, {ofDish(tsmmgt, 1, 1, "S1"), ofDish(tsmmgt, 1, 2, "S2")});
        office.add(tstst, {tstst.blankRow().set(tstst.gtstno, Text("S1")).set(tstst.gtstname, Text("配料")),
                           tstst.blankRow().set(tstst.gtstno, Text("S2")).set(tstst.gtstname, Text("甜度"))});
        // Thirteen of each: eleven on page 1 of the twelve-slot item row, two on page 2.
        std::vector<Row> items;
        for (int i = 1; i <= 13; ++i) {
            // Item 1 costs 10.5 so that a rounded price on a tile can be told from the exact sum.
            // The maxflag of 2 is what makes a third choice in S1 fail.
            items.push_back(
                seasoning("S1", i, QString("料%1").arg(i), i == 1 ? "10.5"_dec : Decimal(5)).set(tststm.maxflag, 2));
            // Item 12 alone has oneflag set. It lands in slot 1 of page 2, so choosing it has to
            // clear a choice that is not on the screen.
            items.push_back(seasoning("S2", i, QString("甜%1").arg(i), 0).set(tststm.oneflag, i == 12 ? 1 : 0));
        }
        office.add(tststm, items);
        office.add(tsmmgp, {ofDish(tsmmgp, 2, 1, "P1").set(tsmmgp.pkname, Text("飲品")),
                            ofDish(tsmmgp, 2, 2, "P2").set(tsmmgp.pkname, Text("副餐"))});
        // P1 charges a fixed 50 whatever part is taken, while P2 adds the price of the part
        // itself. With one tea and three fries that is 50 + 3 × 15 = 95; the tea's own 5 is not
        // counted.
        office.add(tststg, {tststg.blankRow().set(tststg.gtstno, Text("P1")).set(tststg.taddpri, 50),
                            tststg.blankRow().set(tststg.gtstno, Text("P2")).set(tststg.addmark, 1)});
        // The qtyflag on the fries makes a touch on them open the quantity pad; the two teas are
        // taken once, without asking.
        office.add(tststgi, {part("P1", 1, "紅茶", 5, "T1"), part("P1", 2, "綠茶", 8, "T2"),
                             part("P2", 1, "薯條", 15, "F1").set(tststgi.qtyflag, 1)});
    }

    static Row ofDish(const Table& table, int dish, int line, const char* group) {
        // tsmmgt and tsmmgp have these fields by the same names
        return table.blankRow()
            .set(tsmmgt.tsmno, Text("M1"))
            .set(tsmmgt.kpkno, 1)
            .set(tsmmgt.gpkno, dish)
            .set(tsmmgt.line_no, line)
            .set(tsmmgt.gtstno, Text(group));
    }

    static Row dish(int serial, const char* name) { return dishRow("M1", 1, serial, name); }
    // Sizes made here belong to dish 1 of category 1, since both keys are fixed.
    static Row size(int serial, const char* name, Decimal price) {
        return tsmmgs.blankRow()
            .set(tsmmgs.tsmno, Text("M1"))
            .set(tsmmgs.kpkno, 1)
            .set(tsmmgs.gpkno, 1)
            .set(tsmmgs.pkno, serial)
            .set(tsmmgs.line_no, serial)
            .set(tsmmgs.sizename, Text(name))
            .set(tsmmgs.listprice, price);
    }
    static Row part(const char* group, int serial, const char* name, Decimal price, const char* goodno) {
        return partRow(group, serial, name, price, goodno);
    }

    /// Opens the host on the menu's only category.
    void ordering(const std::function<void(OrderingHost&)>& work) {
        office.with("posorder", [&](Form& opened) {
            auto& form = static_cast<OrderingHost&>(opened);
            // The category is touched first because the dish tiles that the tests click belong to
            // it.
            QTest::mouseClick(form.host.slot<MenuButton>("menuctn", "mbtn", 1)->surface, Qt::LeftButton);
            work(form);
            opened.close();
        });
    }
    // Entry fields are line edits and the text boxes are labels, so both kinds are tried under the
    // one name. The name has to exist as one of them.
    static QString shown(Form& form, const char* name) {
        if (auto* edit = form.findChild<QLineEdit*>(name))
            return edit->text();
        return form.findChild<QLabel*>(name)->text();
    }
    // The key of a choice as the memos hold it: the group padded on the right to 20 characters,
    // then the serial right-aligned in 10. S2 and 12 give "S2", 18 spaces, 8 spaces and "12", 30
    // characters in all. A group longer than 20 characters would make the unsigned subtraction
    // wrap.
    static std::string code(const char* group, int serial) {
        std::string number = std::to_string(serial);
        return std::string(group) + std::string(20 - std::strlen(group), ' ') + std::string(10 - number.size(), ' ') +
               number;
    }

    Office office{{}, {&hostDatabase}};
};

TEST_F(Options, SizeAndSeasoningsOnTheirTilesAcrossPages) {
    ordering([&](OrderingHost& form) {
        // Without this flag the test could pass with no window opened, as the checks inside the
        // callback would simply not run.
        bool visited = false;
        office.whenOpens("tsbomadd1", [&](Form& window) {
            visited = true;
            auto& options = static_cast<OptionWindow&>(window);
            Host& host = options.host;
            HostState& state = options.state;
            EXPECT_EQ(state.ptsgno, 1);
            EXPECT_EQ(state.podatatype, Text("0")); // the dish's own groups
            // The container's name is in capitals here and in small letters elsewhere in this
            // test; both spellings are expected to reach the same tiles.
            auto item = [&](int i) { return host.slot<OptionTile>("MENUCTNOI", "gbtnoi", i); };
            auto group = [&](int i) { return host.slot<GroupTile>("menuctno", "gbtno", i); };
            auto* pager = host.slot<OptionPager>("menuctnoi", "point", 1);

            // Tiles of the size row are numbered by the size's place, so 2 is the large one at 60.
            auto* large = host.slot<OptionTile>("menuctn", "gbtns", 2);
            EXPECT_EQ(large->gprice->text(), "NT$60");
            QTest::mouseClick(large->surface, Qt::LeftButton);
            QTest::mouseClick(host.slot<OptionTile>("menuctn", "gbtns", 1)->surface, Qt::LeftButton);
            QTest::mouseClick(large->surface, Qt::LeftButton); // the tick moves, and back
            EXPECT_TRUE(large->pselect);
            EXPECT_FALSE(host.slot<OptionTile>("menuctn", "gbtns", 1)->pselect);

            // The first group is loaded as the window opens: eleven items and the pager.
            EXPECT_EQ(group(1)->gname->text(), "配料");
            EXPECT_EQ(state.ptsgsno, Text("S1"));
            // Thirteen items at eleven a page make two pages.
            EXPECT_EQ(state.ptsmpageoi, 2);
            EXPECT_FALSE(pager->isHidden());
            EXPECT_TRUE(item(12)->isHidden());
            EXPECT_EQ(item(1)->gprice->text(), "+11"); // 10.5 at no decimals
            // Two choices bring S1 to its maxflag of 2, so the next one has to be refused.
            QTest::mouseClick(item(1)->surface, Qt::LeftButton);
            QTest::mouseClick(item(2)->surface, Qt::LeftButton);
            QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
            // Slot 1 on page 2 holds item 11 + 1 = 12. The same tile showed the ticked item 1 a
            // moment ago, so the tick must be set anew for each page and not stay with the tile.
            EXPECT_EQ(item(1)->gname->text(), "料12");
            EXPECT_FALSE(item(1)->pselect);
            QTest::mouseClick(item(1)->surface, Qt::LeftButton); // a third choice, on the other page
            EXPECT_EQ(office.said(), QStringList{"最多只能選2項"});
            EXPECT_FALSE(item(1)->pselect);
            QTest::mouseClick(pager->backbtn, Qt::LeftButton);
            EXPECT_TRUE(item(1)->pselect); // ticked again from the list
            EXPECT_TRUE(item(2)->pselect);

            // A one-choice item on page 2 clears the group's choice on page 1.
            QTest::mouseClick(group(2)->surface, Qt::LeftButton);
            EXPECT_EQ(state.ptsgsno, Text("S2"));
            EXPECT_EQ(state.ptsmpageoin, 1);
            QTest::mouseClick(item(3)->surface, Qt::LeftButton);
            QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
            // This is item 12, the one with oneflag set.
            QTest::mouseClick(item(1)->surface, Qt::LeftButton);
            QTest::mouseClick(pager->backbtn, Qt::LeftButton);
            EXPECT_FALSE(item(3)->pselect);

            const OptionMemos& memos = state.memos;
            // A comma stands before each key, the first included. Item 3 of S2 is missing because
            // item 12 replaced it, and the two choices in S1 are untouched: the rule works within
            // one group.
            EXPECT_EQ(memos.lcOmemo, "," + code("S1", 1) + "," + code("S1", 2) + "," + code("S2", 12));
            // The names carry the price as the tiles show it, 10.5 as 11, and an item that costs
            // nothing has no brackets.
            EXPECT_EQ(memos.lcOmemon, Text("料1(+11),料2(+5),甜12"));
            // The sum is kept exact, 10.5 + 5 + 0 = 15.5; adding the rounded prices from the names
            // would give 16.
            EXPECT_EQ(memos.lnOaddprice, "15.5"_dec);
            // The size is held by its serial alone, right-aligned in 10 characters and with no
            // group or comma.
            EXPECT_EQ(memos.lcSmemo, "         2");
            EXPECT_EQ(shown(window, "stextbox2"), "料1(+11),料2(+5),甜12");
            EXPECT_EQ(shown(window, "stextbox1"), "大杯");
            options.confirm();
        });
        QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", 1)->surface, Qt::LeftButton);
        EXPECT_TRUE(visited);
        ASSERT_EQ(form.sale.lines.size(), 1u);
        const Row& line = form.sale.lines[0];
        EXPECT_EQ(line[opitem_v.saleprice2], Decimal(60)); // the size's price
        // The size's 60 plus 15.5 for the seasonings; the dish's list price of 40 plays no part.
        EXPECT_EQ(line[opitem_v.saleprice], "75.5"_dec);
        EXPECT_EQ(line[opitem_v.rem], Text("大杯/料1(+11),料2(+5),甜12"));
        EXPECT_EQ(line[opitem_v.omemo].bytes(), form.state.memos.lcOmemo);
        // The line keeps 75.5, but the screen shows amounts without decimals, hence 76.
        EXPECT_EQ(shown(form, "getkey6"), "76");
        EXPECT_EQ(shown(form, "stextbox3"), "76");
        EXPECT_EQ(shown(form, "stextbox5"), "1");
        EXPECT_EQ(shown(form, "stextbox8"), "1");

        // Cancelled, whatever was ticked, the dish adds nothing.
        office.whenOpens("tsbomadd1", [&](Form& window) {
            auto& options = static_cast<OptionWindow&>(window);
            QTest::mouseClick(options.host.slot<OptionTile>("menuctnoi", "gbtnoi", 1)->surface, Qt::LeftButton);
            options.cancel();
        });
        QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", 1)->surface, Qt::LeftButton);
        // The one line left is the dish confirmed earlier.
        EXPECT_EQ(form.sale.lines.size(), 1u);
    });
}

TEST_F(Options, ACategorysSeasoningGroupsPage) {
    // A dish without seasonings of its own takes its category's seven groups: five a page in six slots.
    office.add(tsmmg, {dish(3, "白飯")});
    std::vector<Row> groups, names, items;
    for (int i = 1; i <= 7; ++i) {
        // The bytes need a named owner, because constData() points into them and is used for three
        // rows below.
        const QByteArray number = QString("K%1").arg(i).toLatin1();
        groups.push_back(tsmmkt.blankRow()
                             .set(tsmmkt.tsmno, Text("M1"))
                             .set(tsmmkt.kpkno, 1)
                             .set(tsmmkt.line_no, i)
                             .set(tsmmkt.gtstno, Text(number.constData())));
        names.push_back(tstst.blankRow()
                            .set(tstst.gtstno, Text(number.constData()))
                            .set(tstst.gtstname, Text(QString("類%1").arg(i))));
        // One free item in each group, numbered like its group, so the item's name tells which
        // group was loaded.
        items.push_back(seasoning(number.constData(), 1, QString("項%1").arg(i), 0));
    }
    office.add(tsmmkt, groups);
    office.add(tstst, names);
    office.add(tststm, items);
    ordering([&](OrderingHost& form) {
        office.whenOpens("tsbomadd1", [&](Form& window) {
            auto& options = static_cast<OptionWindow&>(window);
            Host& host = options.host;
            // The value 1 stands for groups taken from the category; a dish with its own groups
            // gives 0.
            EXPECT_EQ(options.state.podatatype, Text("1"));
            auto groupNames = [&] {
                // Hidden tiles are left out, so the list holds just the groups of the current page
                // even when fewer than six tiles are in use.
                QStringList names;
                for (int i = 1; i <= 6; ++i)
                    if (auto* tile = host.slot<GroupTile>("menuctno", "gbtno", i); !tile->isHidden())
                        names << tile->gname->text();
                return names;
            };
            EXPECT_EQ(groupNames(), (QStringList{"類1", "類2", "類3", "類4", "類5"}));
            // Seven groups at five a page make two pages, with groups 6 and 7 on the second.
            EXPECT_EQ(options.state.ptsmpageo, 2);
            auto* pager = host.slot<OptionPager>("menuctno", "point", 1);
            EXPECT_EQ(pager->ppmode, 2);
            QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
            EXPECT_EQ(groupNames(), (QStringList{"類6", "類7"}));
            // Slot 2 on page 2 is group 5 + 2 = 7.
            QTest::mouseClick(host.slot<GroupTile>("menuctno", "gbtno", 2)->surface, Qt::LeftButton);
            EXPECT_EQ(host.slot<OptionTile>("menuctnoi", "gbtnoi", 1)->gname->text(), "項7");
            // The choice is made on page 2 and confirmed from page 1, so it has to outlast the
            // change of page.
            QTest::mouseClick(host.slot<OptionTile>("menuctnoi", "gbtnoi", 1)->surface, Qt::LeftButton);
            QTest::mouseClick(pager->backbtn, Qt::LeftButton);
            EXPECT_EQ(options.state.ptsmpageon, 1);
            EXPECT_EQ(groupNames().size(), 5);
            options.confirm();
        });
        QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", 3)->surface, Qt::LeftButton);
        ASSERT_EQ(form.sale.lines.size(), 1u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.orem], Text("項7"));
    });
}

TEST_F(Options, ItemsTakeTheirOwnLooksAndThePriceWordWhenTheSettingsSaySo) {
    // The fourteenth item of S2 falls in slot 14 - 11 = 3 on page 2, beside items 12 and 13, which
    // keep the default look.
    office.add(tststm, {seasoning("S2", 14, "特調", 0)
                            .set(tststm.bbackcolor, 0x3366CC)
                            .set(tststm.gfontcolor, 0xFFFFFF)
                            .set(tststm.gfontname, Text("Noto Serif CJK TC,18,"))});
    // The marks are put before the host opens, so the dish tiles and the option window are both
    // made under them.
    office.app.marks.put(Mark{'6', 55}, '1');
    office.app.marks.put(Mark{'0', 95}, '!');
    // This text takes the place of the NT seen in the first test: a price of 50 reads US$50.
    office.app.marks.put(Mark{'0', 92, 3}, Text("US"));
    ordering([&](OrderingHost& form) {
        office.whenOpens("tsbomadd1", [&](Form& window) {
            auto& options = static_cast<OptionWindow&>(window);
            Host& host = options.host;
            EXPECT_EQ(host.slot<OptionTile>("menuctn", "gbtns", 1)->gprice->text(), "US$50");
            QTest::mouseClick(host.slot<GroupTile>("menuctno", "gbtno", 2)->surface, Qt::LeftButton);
            QTest::mouseClick(host.slot<OptionPager>("menuctnoi", "point", 1)->nextbtn, Qt::LeftButton);
            auto* own = host.slot<OptionTile>("menuctnoi", "gbtnoi", 3);
            EXPECT_EQ(own->gname->text(), "特調");
            // The number is read as red, green, blue from the high byte down; the reverse order
            // would give #cc6633.
            EXPECT_EQ(own->backName(), "#3366cc");
            // The size comes from the second field of the font text, the 18 after the name.
            EXPECT_EQ(own->gname->font().pointSizeF(), 18);
            auto* plain = host.slot<OptionTile>("menuctnoi", "gbtnoi", 1);
            EXPECT_EQ(plain->backName(), "#ffffff"); // a colour of 0 keeps the default
            options.cancel();
        });
        auto* tea = form.host.slot<DishButton>("goodctn", "gbtn", 1);
        // The dish tile shows the dish's own list price, not that of a size.
        EXPECT_EQ(tea->gprice->text(), "US$40");
        QTest::mouseClick(tea->surface, Qt::LeftButton);
    });
}

TEST_F(Options, SetMealGroupsAddUpInEitherOrder) {
    // The groups are picked in both orders, because the keys follow the order of choosing while
    // the names, the price and the sale's lines must not.
    for (const bool quantityFirst : {true, false}) {
        ordering([&](OrderingHost& form) {
            // With this text in the field the total shown gains 5 percent: 195 × 1.05 = 204.75,
            // shown as 205.
            form.findChild<QLineEdit*>("getkey11")->setText("三聯");
            office.whenOpens("tsbomadd2", [&](Form& window) {
                auto& options = static_cast<OptionWindow&>(window);
                Host& host = options.host;
                // The group is touched first, since that loads its parts into the tiles; the part
                // wanted is the first of each group.
                auto pick = [&](int group) {
                    QTest::mouseClick(host.slot<GroupTile>("menuctnp", "gbtnp", group)->surface, Qt::LeftButton);
                    QTest::mouseClick(host.slot<OptionTile>("menuctnpi", "gbtnpi", 1)->surface, Qt::LeftButton);
                };
                // This must be set before the picks, because touching the fries opens the pad
                // within the click.
                office.whenOpens("tqtyadd", [](Form& pad) {
                    static_cast<QuantityPad&>(pad).getkey1->setText("3");
                    pad.finish(Text("3"));
                });
                pick(quantityFirst ? 2 : 1);
                pick(quantityFirst ? 1 : 2);
                const OptionMemos& memos = options.state.memos;
                EXPECT_EQ(memos.lnPaddprice, Decimal(95)) << quantityFirst; // 50 for the first group, 3 × 15
                // A part's key is followed by its quantity, right-aligned in 5 characters, so an
                // entry with its comma takes 1 + 30 + 5 = 36.
                const std::string tea = "," + code("P1", 1) + "    1", fries = "," + code("P2", 1) + "    3";
                EXPECT_EQ(memos.lcPmemo, quantityFirst ? fries + tea : tea + fries);
                // The names stay in group order whichever was picked first. The fries show 3 × 15
                // = 45, and the tea shows its own 5 although the group is charged at 50.
                EXPECT_EQ(memos.lcPmemon, Text("紅茶(+5),薯條(+45)"));
                EXPECT_EQ(shown(window, "stextbox3"), "95");
                // Touching the group again reloads its tiles, so the tick and the X3 have to be
                // rebuilt from the stored choices.
                QTest::mouseClick(host.slot<GroupTile>("menuctnp", "gbtnp", 2)->surface, Qt::LeftButton);
                auto* fried = host.slot<OptionTile>("menuctnpi", "gbtnpi", 1);
                EXPECT_TRUE(fried->pselect);
                EXPECT_EQ(fried->gnote->text(), "X3");
                options.confirm();
            });
            QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", 2)->surface, Qt::LeftButton);
            ASSERT_EQ(form.sale.lines.size(), 3u);
            const Row& meal = form.sale.lines[0];
            // The meal's list price of 100 plus the 95 for its parts; the parts' share is also
            // held apart in paddpri.
            EXPECT_EQ(meal[opitem_v.saleprice], Decimal(195));
            EXPECT_EQ(meal[opitem_v.paddpri], Decimal(95));
            for (std::size_t i : {1u, 2u}) {
                EXPECT_EQ(form.sale.lines[i][opitem_v.okind], Text("附"));
                EXPECT_EQ(form.sale.lines[i][opitem_v.bpkno], meal[opitem_v.bpkno]);
                EXPECT_EQ(form.sale.lines[i][opitem_v.line_no], Decimal(int(i) + 1));
            }
            // The fries come last even when picked first, so the parts' lines follow the order of
            // the groups.
            EXPECT_EQ(form.sale.lines[2][opitem_v.goodname2], Text("-薯條"));
            EXPECT_EQ(form.sale.lines[2][opitem_v.tradeqty], Decimal(3));
            EXPECT_EQ(shown(form, "getkey6"), "195");
            EXPECT_EQ(shown(form, "stextbox3"), "205"); // with 5 percent on top
            EXPECT_EQ(shown(form, "stextbox5"), "1");   // parts are not dishes
            EXPECT_EQ(shown(form, "stextbox8"), "3");
        });
    }
}

TEST_F(Options, APartsQuantityMustFitItsPlaceInTheList) {
    ordering([&](OrderingHost& form) {
        office.whenOpens("tsbomadd2", [&](Form& window) {
            auto& options = static_cast<OptionWindow&>(window);
            Host& host = options.host;
            QTest::mouseClick(host.slot<GroupTile>("menuctnp", "gbtnp", 2)->surface, Qt::LeftButton);
            auto* fries = host.slot<OptionTile>("menuctnpi", "gbtnpi", 1);
            // The quantity has five places in the list: 100000 needs six and is refused, and 99999
            // just fits. The refused touch leaves nothing chosen, so the second one starts afresh.
            for (const char* asked : {"100000", "99999"}) {
                office.whenOpens("tqtyadd", [asked](Form& pad) { pad.finish(Text(asked)); });
                QTest::mouseClick(fries->surface, Qt::LeftButton);
            }
            EXPECT_EQ(office.said(), QStringList{"數量不可大於99999,請重新輸入"});
            // All five places are filled, so the quantity follows the key with no space between.
            // The refused 100000 has left no entry.
            EXPECT_EQ(options.state.memos.lcPmemo, "," + code("P2", 1) + "99999");
            EXPECT_EQ(fries->gnote->text(), "X99999");
            options.confirm();
        });
        QTest::mouseClick(form.host.slot<DishButton>("goodctn", "gbtn", 2)->surface, Qt::LeftButton);
        // The meal and one part: no choice was made in P1, and the window can still be confirmed.
        ASSERT_EQ(form.sale.lines.size(), 2u);
        EXPECT_EQ(form.sale.lines[1][opitem_v.tradeqty], Decimal(99999));
    });
}

} // namespace
} // namespace revoz::pos
