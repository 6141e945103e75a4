// The light edition in its development host: menus, goods and tastes paged from their tables, a set meal with its
// components, and tastes that reprice the line or the set's main line.
#include "pos/light_host.h"
#include "pos/rules/host_tables.h"
#include "pos/rules/light_tables.h"
#include "pos/tile_classes.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace revoz::pos {
namespace {

class Light : public testing::Test {
protected:
    // Menus and goods are stored out of display order, and twelve goods and nine tastes are more
    // than one page holds, so sorting and paging both have something to show.
    Light() {
        registerLightHost(office.app.forms);
        office.add(tsmenu, {menu("M2", "飲料", 1), menu("M1", "套餐", 1), menu("M3", "停用", 0)});
        // Item i has number 100 + i and price 50 + i, so 品01 is 101 at 51. The name has two
        // digits, as 品10 would otherwise sort before 品2. Item 1 is the set meal.
        std::vector<Row> items;
        for (int i = 12; i >= 1; --i) // stored backwards: shown by name
            items.push_back(tsmenui.blankRow()
                                .set(tsmenui.tsmno, Text("M1"))
                                .set(tsmenui.pkno, 100 + i)
                                .set(tsmenui.goodname, Text(QString("品%1").arg(i, 2, 10, QChar('0'))))
                                .set(tsmenui.saleprice, 50 + i)
                                .set(tsmenui.goodtype, i == 1 ? 2 : 0));
        office.add(tsmenui, items);
        // Their prices must turn up as list prices of the component lines and add nothing to the
        // total.
        office.add(lightTststg, {component(1, "湯", 30), component(2, "飯", 20), component(3, "茶", 15)});
        std::vector<Row> tastes;
        const char* names[] = {"少冰", "加辣", "去蔥", "加蛋", "少鹽", "去冰", "微糖", "半糖", "加醋"};
        // Matched to the names by position, so both arrays must keep nine entries in the same
        // order. T02 costs 10, T03 5 and T09 2; the tests count with these.
        const int prices[] = {0, 10, 5, 3, 0, 0, 0, 0, 2};
        for (int i = 0; i < 9; ++i)
            tastes.push_back(taste.blankRow()
                                 .set(taste.tasteno, Text(QString("T%1").arg(i + 1, 2, 10, QChar('0'))))
                                 .set(taste.taname, Text(names[i]))
                                 .set(taste.taprice, prices[i]));
        office.add(taste, tastes);
    }
    static Row menu(const char* number, const char* name, int shown) {
        return tsmenu.blankRow()
            .set(tsmenu.tsmno, Text(number))
            .set(tsmenu.tsmname, Text(name))
            .set(tsmenu.showmk, shown);
    }
    // Belongs to 品01 through menu M1 and number 101, so a change of the item numbering above has
    // to be made here as well.
    static Row component(int line, const char* name, Decimal price) {
        return lightTststg.blankRow()
            .set(lightTststg.tsmno, Text("M1"))
            .set(lightTststg.pkno, 101)
            .set(lightTststg.line_no, line)
            .set(lightTststg.goodname, Text(name))
            .set(lightTststg.saleprice, price);
    }
    // Captions of the visible tiles in slot order. Hidden and absent slots are left out, so the
    // list proves which tiles show but not in which slots a gap lies.
    static QStringList shown(LightHost& form, const char* container, const char* prefix, int slots) {
        QStringList captions;
        for (int i = 1; i <= slots; ++i)
            if (Tile* tile = form.host.slot<Tile>(container, prefix, i); tile && !tile->isHidden())
                captions << tile->gname->text();
        return captions;
    }
    // Sees the ticks of the page on show only; a taste ticked on another page appears after paging
    // to it.
    static QStringList ticked(LightHost& form) {
        QStringList on;
        for (int i = 1; i <= 8; ++i)
            if (auto* button = form.host.slot<TasteButton>("menuctn", "mbtn", i);
                button && !button->isHidden() && button->pselect)
                on << button->gname->text();
        return on;
    }
    // Rows count from 0 in the order of the sale's lines, so row 1 is lines[1].
    static void select(LightHost& form, int row) { form.findChild<QTableWidget*>("xbrowse1")->setCurrentCell(row, 1); }
    static TasteButton* tasteButton(LightHost& form, int slot) {
        return form.host.slot<TasteButton>("menuctn", "mbtn", slot);
    }

    Office office{{}, {&lightDatabase}};
};

TEST_F(Light, MenusGoodsAndTastesPageByTheirOrder) {
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 6), (QStringList{"套餐", "飲料"})); // listed ones, by number
        // Nine tastes do not fit eight buttons, so a page shows seven and the last two wait on the
        // next.
        EXPECT_EQ(shown(form, "menuctn", "mbtn", 8).size(), 7);
        QTest::mouseClick(form.host.slot<LightMenuButton>("kindctn", "kbtn", 1)->surface, Qt::LeftButton);
        EXPECT_EQ(form.state.ptsmenuno, Text("M1"));
        // Twelve goods at eleven to a page make two pages.
        EXPECT_EQ(form.state.ptsgpage, 2);
        EXPECT_EQ(form.state.ptsgno, 101);
        QStringList first = shown(form, "goodctn", "gbtn", 12);
        ASSERT_EQ(first.size(), 11);
        EXPECT_EQ(first.front(), "品01");
        EXPECT_EQ(first.back(), "品11");
        EXPECT_EQ(form.host.slot<LightGoodsButton>("goodctn", "gbtn", 2)->gprice->text(), "NT$52");
        auto* pager = form.host.slot<LightPager>("goodctn", "point", 1);
        ASSERT_TRUE(pager);
        EXPECT_FALSE(pager->isHidden());
        EXPECT_EQ(pager->ppmode, 2);
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), QStringList{"品12"});
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton); // the last page again
        EXPECT_EQ(form.state.ptsgpagen, 2);
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), QStringList{"品12"});
        QTest::mouseClick(pager->backbtn, Qt::LeftButton);
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), first);
        QTest::mouseClick(pager->backbtn, Qt::LeftButton); // the first page again
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12), first);

        // The other menu has no goods: every goods button hidden.
        form.host.slot<LightMenuButton>("kindctn", "kbtn", 2)->surface->click();
        EXPECT_TRUE(shown(form, "goodctn", "gbtn", 12).isEmpty());
        // No goods means no pages at all, not one empty page, and the pager goes away with them.
        EXPECT_EQ(form.state.ptsgpage, 0);
        EXPECT_TRUE(pager->isHidden());
        opened.close();
    });
}

TEST_F(Light, TheMenuPagerPagesTheListedMenusByNumber) {
    // Seven listed menus beside the unlisted M3, stored out of order: five to a page of six buttons.
    office.add(tsmenu, {menu("M8", "宵夜", 1), menu("M5", "炸物", 1), menu("M7", "甜點", 1), menu("M4", "湯品", 1),
                        menu("M6", "麵食", 1)});
    // The extra menus are stored before the form opens, as its first page is shown without any
    // touch.
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        const QStringList first{"套餐", "飲料", "湯品", "炸物", "麵食"};
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 6), first);
        auto* pager = form.host.slot<LightPager>("kindctn", "point", 1);
        ASSERT_TRUE(pager);
        EXPECT_EQ(pager->ppmode, 1);
        EXPECT_FALSE(pager->isHidden());
        // Seven menus at five to a page make two pages, the second with two.
        EXPECT_EQ(form.state.ptskpage, 2);
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 6), (QStringList{"甜點", "宵夜"}));
        EXPECT_EQ(form.state.ptskpagen, 2);
        EXPECT_FALSE(pager->isHidden());
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton); // the last page again
        EXPECT_EQ(form.state.ptskpagen, 2);
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 6), (QStringList{"甜點", "宵夜"}));
        // A menu of the second page is the menu its button names.
        QTest::mouseClick(form.host.slot<LightMenuButton>("kindctn", "kbtn", 2)->surface, Qt::LeftButton);
        // The buttons are reused for each page: button 2 stands for 飲料 on page one and for M8 on
        // page two.
        EXPECT_EQ(form.state.ptsmenuno, Text("M8"));
        QTest::mouseClick(pager->backbtn, Qt::LeftButton);
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 6), first);
        QTest::mouseClick(pager->backbtn, Qt::LeftButton); // the first page again
        EXPECT_EQ(form.state.ptskpagen, 1);
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 6), first);
        QTest::mouseClick(form.host.slot<LightMenuButton>("kindctn", "kbtn", 1)->surface, Qt::LeftButton);
        EXPECT_EQ(form.state.ptsmenuno, Text("M1"));
        EXPECT_EQ(shown(form, "goodctn", "gbtn", 12).size(), 11);
        opened.close();
    });
}

TEST_F(Light, ATasteWithoutALineAndAPagerWithoutAModeDoNothing) {
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        const QStringList tastes = shown(form, "menuctn", "mbtn", 8);
        // With no line to attach it to, the taste is neither ticked nor answered with a message.
        QTest::mouseClick(tasteButton(form, 2)->surface, Qt::LeftButton);
        EXPECT_TRUE(form.sale.lines.empty());
        EXPECT_FALSE(tasteButton(form, 2)->pselect);
        EXPECT_TRUE(office.said().isEmpty());

        // A goods pager whose mode was never set pages nothing.
        auto* loose = static_cast<LightPager*>(makeTile("pointbtnt", form.host, "point1", &opened));
        // A copy, not a reference, so paging by the calls below would show as a difference.
        const HostState before = form.state;
        // Both calls report true although they turn no page.
        EXPECT_TRUE(loose->next());
        EXPECT_TRUE(loose->back());
        EXPECT_EQ(form.state.ptskpagen, before.ptskpagen);
        EXPECT_EQ(form.state.ptsgpagen, before.ptsgpagen);
        EXPECT_EQ(shown(form, "kindctn", "kbtn", 6), (QStringList{"套餐", "飲料"}));
        EXPECT_EQ(shown(form, "menuctn", "mbtn", 8), tastes);
        delete loose;
        opened.close();
    });
}

TEST_F(Light, ASetMealAndItsTastes) {
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        form.host.slot<LightMenuButton>("kindctn", "kbtn", 1)->surface->click();
        // With another dish ahead of it the set starts at index 1 with number 2, so a component
        // that took the wrong parent's number would show.
        form.host.slot<LightGoodsButton>("goodctn", "gbtn", 2)->surface->click(); // 品02 first
        QTest::mouseClick(form.host.slot<LightGoodsButton>("goodctn", "gbtn", 1)->surface, Qt::LeftButton);
        std::vector<Row>& lines = form.sale.lines;
        ASSERT_EQ(lines.size(), 5u);
        // A reference into the vector, used only up to the next touch, since adding a line could
        // move the rows.
        const Row& set = lines[1];
        EXPECT_EQ(set[opitem_v.goodname2], Text("品01"));
        EXPECT_EQ(set[opitem_v.saleprice], Decimal(51));
        const char* parts[] = {"-湯", "-飯", "-茶"};
        // Component i sits at index i + 2 and is numbered i + 3. All three share the main line's
        // bpkno, which ties them to the set, and cost 0 beside the set's 51.
        for (int i = 0; i < 3; ++i) {
            const Row& part = lines[std::size_t(i + 2)];
            EXPECT_EQ(part[opitem_v.goodname2], Text(parts[i]));
            EXPECT_EQ(part[opitem_v.okind], Text("附"));
            EXPECT_EQ(part[opitem_v.bpkno], set[opitem_v.bpkno]);
            EXPECT_EQ(part[opitem_v.line_no], Decimal(3 + i));
            EXPECT_EQ(part[opitem_v.pkno], Decimal(3 + i)); // after the main line's 2
            EXPECT_EQ(part[opitem_v.saleprice], Decimal(0));
        }
        // The component's own price survives as the list price.
        EXPECT_EQ(lines[2][opitem_v.listprice], Decimal(30));
        EXPECT_EQ(set[opitem_v.bpkno], Decimal(2));
        // The name may belong to an edit or a label; the edit is tried first, and one of the two
        // must exist.
        auto text = [&](const char* name) {
            if (auto* edit = opened.findChild<QLineEdit*>(name))
                return edit->text();
            return opened.findChild<QLabel*>(name)->text();
        };
        EXPECT_EQ(text("stextbox5"), "2"); // the components count for nothing
        // 52 for 品02 and 51 for the set.
        EXPECT_EQ(text("getkey6"), "103");
        EXPECT_EQ(text("stextbox1"), "品01");

        // Put in by hand to show that tastes reprice around it: the 7 stays in the price as a part
        // of its own.
        lines[1].set(opitem_v.paddpri, 7);
        select(form, 1);
        QTest::mouseClick(tasteButton(form, 2)->surface, Qt::LeftButton); // 加辣 +10 on the main line
        EXPECT_EQ(lines[1][opitem_v.oaddpri], Decimal(10));
        select(form, 3);
        EXPECT_TRUE(ticked(form).isEmpty());                              // the component has none yet
        QTest::mouseClick(tasteButton(form, 3)->surface, Qt::LeftButton); // 去蔥 +5 on a component
        EXPECT_EQ(lines[3][opitem_v.oaddpri], Decimal(5));
        EXPECT_EQ(lines[3][opitem_v.rem], Text("去蔥"));
        // The component keeps its own 5, and the main line carries the sum of the whole set: 10 +
        // 5.
        EXPECT_EQ(lines[1][opitem_v.oaddpri], Decimal(15));
        // 51 for the set, 15 for tastes and the 7 put in by hand make 73.
        EXPECT_EQ(lines[1][opitem_v.saleprice], Decimal(51 + 15 + 7));
        EXPECT_EQ(form.findChild<QTableWidget*>("xbrowse1")->currentRow(), 1); // back on the main line
        // 去蔥 belongs to the component, so it is not ticked here although its 5 is in the main
        // line's sum.
        EXPECT_EQ(ticked(form), QStringList{"加辣"});

        // Tastes again on the main line: the one on the second page, then one on and off again.
        QTest::mouseClick(tasteButton(form, 1)->surface, Qt::LeftButton); // 少冰
        auto* pager = form.host.slot<LightPager>("menuctn", "point", 1);
        QTest::mouseClick(pager->nextbtn, Qt::LeftButton);
        EXPECT_EQ(shown(form, "menuctn", "mbtn", 8), (QStringList{"半糖", "加醋"}));
        QTest::mouseClick(tasteButton(form, 2)->surface, Qt::LeftButton); // 加醋 +2
        // A copy to compare with after a taste has been switched on and off.
        const Row before = lines[1];
        EXPECT_EQ(before[opitem_v.rem], Text("少冰,加辣,加醋"));                 // in code order
        // Each entry is a comma and the code filled up to ten characters; T02 takes seven blanks.
        EXPECT_EQ(before[opitem_v.omemo].bytes(), ",T02       ,T01       ,T09"); // in touch order, stored trimmed
        // 10 + 0 + 2 from the main line's tastes and 5 from the component's.
        EXPECT_EQ(before[opitem_v.oaddpri], Decimal(17));
        QTest::mouseClick(tasteButton(form, 1)->surface, Qt::LeftButton); // 半糖 on
        EXPECT_EQ(lines[1][opitem_v.rem], Text("少冰,加辣,半糖,加醋"));
        QTest::mouseClick(tasteButton(form, 1)->surface, Qt::LeftButton); // and off
        // Switching off takes out just the entry it had added, so list, caption and price are all
        // as before.
        EXPECT_EQ(lines[1][opitem_v.omemo], before[opitem_v.omemo]);
        EXPECT_EQ(lines[1][opitem_v.rem], before[opitem_v.rem]);
        EXPECT_EQ(lines[1][opitem_v.oaddpri], before[opitem_v.oaddpri]);
        EXPECT_EQ(ticked(form), QStringList{"加醋"});
        QTest::mouseClick(pager->backbtn, Qt::LeftButton);
        EXPECT_EQ(ticked(form), (QStringList{"少冰", "加辣"})); // ticked on every page from the line's list

        select(form, 0);
        EXPECT_TRUE(ticked(form).isEmpty());
        opened.close();
    });
}

TEST_F(Light, APromotionPriceHoldsWithinItsPeriodOnly) {
    // 甲 has a period that ends today, and the last day still counts. 乙 has a beginning but no end
    // date.
    office.add(tsmenui, {tsmenui.blankRow()
                             .set(tsmenui.tsmno, Text("M2"))
                             .set(tsmenui.pkno, 1)
                             .set(tsmenui.goodname, Text("甲"))
                             .set(tsmenui.saleprice, 50)
                             .set(tsmenui.proprice, 30)
                             .set(tsmenui.probdate, Date(2025, 3, 1))
                             .set(tsmenui.proedate, Office::today),
                         tsmenui.blankRow()
                             .set(tsmenui.tsmno, Text("M2"))
                             .set(tsmenui.pkno, 2)
                             .set(tsmenui.goodname, Text("乙"))
                             .set(tsmenui.saleprice, 50)
                             .set(tsmenui.proprice, 30)
                             .set(tsmenui.probdate, Date(2025, 3, 1))});
    office.app.marks.put(Mark{'2', 353}, '1'); // customer pricing, which the data folder's path never applies
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        // With a customer number filled in as well, a customer price would have its chance to
        // apply.
        opened.findChild<QLineEdit*>("fgetkey2")->setText("C1");
        form.host.slot<LightMenuButton>("kindctn", "kbtn", 2)->surface->click();
        form.host.slot<LightGoodsButton>("goodctn", "gbtn", 2)->surface->click(); // 甲, by name after 乙
        form.host.slot<LightGoodsButton>("goodctn", "gbtn", 1)->surface->click(); // its period has no end
        ASSERT_EQ(form.sale.lines.size(), 2u);
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice], Decimal(30));
        EXPECT_EQ(form.sale.lines[0][opitem_v.saleprice2], Decimal(30));
        // A period without an end does not hold, so the promotion price of 30 gives way to 50.
        EXPECT_EQ(form.sale.lines[1][opitem_v.saleprice], Decimal(50));
        EXPECT_TRUE(office.said().isEmpty());
        opened.close();
    });
}

TEST_F(Light, EnglishModeUsesTheHostsWords) {
    // Set before the form opens, since its buttons are already expected in English then.
    office.app.marks.put(Mark{'0', 97}, '!');
    office.with("poslight", [&](Form& opened) {
        auto& form = static_cast<LightHost&>(opened);
        // The word for components comes from the host's state when a set is added, so it is put in
        // before the goods are touched.
        form.state._xAttachname = Text("Side");
        EXPECT_EQ(form.host.slot<LightPager>("menuctn", "point", 1)->nextbtn->text(), "PgDn");
        opened.findChild<QLineEdit*>("getkey11")->setText("Plus_tax");
        form.host.slot<LightMenuButton>("kindctn", "kbtn", 1)->surface->click();
        form.host.slot<LightGoodsButton>("goodctn", "gbtn", 1)->surface->click();
        // The main line and its three components.
        ASSERT_EQ(form.sale.lines.size(), 4u);
        EXPECT_EQ(form.sale.lines[1][opitem_v.okind], Text("Side"));
        EXPECT_EQ(opened.findChild<QLabel*>("stextbox5")->text(), "1");
        // 51 × 1.05 is 53.55, shown as 54.
        EXPECT_EQ(opened.findChild<QLabel*>("stextbox3")->text(), "54"); // 51 and 5 % on top
        EXPECT_EQ(opened.findChild<QLineEdit*>("getkey7")->text(), "");  // the tax box is left as it was
        opened.close();
    });
}

} // namespace
} // namespace revoz::pos
