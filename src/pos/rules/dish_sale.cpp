/*
 * Turns a touch on a dish tile into sale lines: the dish itself, then promotion lines, then its
 * set-meal parts. addDish reads the dish, lets the option windows fill the memos in HostState,
 * builds the line from those memos and then runs the promotions in a fixed order. A refusal from a
 * timed sale or timed promotion skips the later promotions and takes the line out again. Windows
 * open between reads, not inside them, and serials come from the sale's head once the choices are
 * settled. The settings functions turn marks into the switches that addDish and the pole display
 * use.
 */
#include "pos/rules/dish_sale.h"

#include "core/temporary_files.h"
#include "platform/remote/remote_connection.h"
#include "platform/tables/free_table.h"
#include "pos/rules/menu_rows.h"
#include "pos/rules/messages.h"
#include "pos/rules/pole_display.h"
#include "pos/rules/second_screen.h"
#include "schema/st.h"

namespace revoz::pos {

namespace {

// The key is menu, category and dish number together. The add-on and companion lookups further
// down go by menu and dish number alone, because a promotion row does not give a category.
std::optional<Row> dishRow(RowSource& source, const DishPlace& place) {
    return source.first(tsmmg, {{tsmmg.tsmno, place.menu.trimmed()},
                                {tsmmg.kpkno, Decimal(place.category)},
                                {tsmmg.pkno, Decimal(place.dish)}});
}

std::optional<Row> categoryRow(RowSource& source, const DishPlace& place) {
    return source.first(tsmmk, {{tsmmk.tsmno, place.menu.trimmed()}, {tsmmk.pkno, Decimal(place.category)}});
}

// A missing row reads as 0. An unknown dish therefore counts as not stopped, without sizes,
// seasonings or parts, and the touch still goes through with the goods' own price and cost.
std::int64_t flag(const std::optional<Row>& row, const NumberField& field) {
    return row ? (*row)[field].toInt() : 0;
}

} // namespace

// Each switch is one character at a string and position. The character that turns a switch on
// differs: '0' selects the standard cost and '!' takes the tax rate from the head, while the
// promotions want '1'. temporaryFolder is not filled here and is left to the caller.
DishSettings dishSettings(const Marks& marks, int costFlag, const Path& workFolder) {
    DishSettings settings;
    settings.standardCost = marks.at(Mark{'1', costFlag}) == '0';
    settings.honourNoDiscount = marks.at(Mark{'3', 381}) == '1';
    settings.customerDiscount = marks.at(Mark{'8', 317}) == '1';
    settings.timedSale = marks.at(Mark{'8', 362}) == '1';
    settings.timedPromotion = marks.at(Mark{'8', 363}) == '1';
    settings.quantityPromotion = marks.at(Mark{'8', 364}) == '1';
    settings.amountPromotion = marks.at(Mark{'8', 365}) == '1';
    settings.combinationPromotion = marks.at(Mark{'8', 366}) == '1';
    settings.taxRateFromHead = marks.at(Mark{'4', 235}) == '!';
    // Position 3/91 holds one character, '2' here and '1' in dishPoleOn, so the second screen and
    // the pole display cannot both be on for dishes. The folder must also be given, since an empty
    // one would leave the tables without a place.
    if (!workFolder.empty() && marks.at(Mark{'3', 91}) == '2' && marks.at(Mark{'8', 390}) == '1')
        settings.secondScreen = workFolder;
    return settings;
}

DishPoleLayout dishPoleLayout(const Marks& marks) {
    DishPoleLayout layout;
    const char kind = marks.at(Mark{'7', 367});
    // A blank mark counts as layout '0'. The language mark below treats blank like '0' too, so a
    // register that never set these marks gets the plain layout and not the English one.
    layout.layout = kind == ' ' ? '0' : kind;
    const char english = marks.at(Mark{'8', 396});
    layout.english = english != '0' && english != ' ';
    // atoi gives 0 for blanks or other text without digits, so an unset width and a width of 0
    // both end at 30 cells, while "20" gives 20.
    const int cells = std::atoi(marks.getNmark("8", 397, 2).c_str());
    layout.width = cells > 0 ? cells : 30;
    return layout;
}

bool dishPoleOn(const Marks& marks) {
    return marks.at(Mark{'3', 91}) == '1';
}

Shape choiceTableShape() {
    // The shape is built on the first call and shared afterwards. The rows made in
    // offerCombination and the file created for them both use it, so their columns agree.
    static const Shape shape = promotion5.shape().with({chkmark, selqty});
    return shape;
}

namespace {

/// Promotion 5: once enough of the dish is ordered, its companions are offered in a choice table that exists only
/// while the combination window is open; each companion ticked there becomes a promotion line.
void offerCombination(const ReadRows& read, const DishSettings& settings, const OrderingWindows& windows,
                      const DishPlace& place, const Text& name, const Moment& now, const Decimals& decimals,
                      const Sale& sale, const std::function<void(Row)>& addPromotionLine) {
    // The dish's own promotion must hold now and be valid on this day before anything else is read
    // or any file is made.
    const std::optional<Row> promo = readWith(
        read, [&](RowSource& r) { return firstHolding(r, promotion5, place.menu.trimmed(), place.dish, now); });
    if (!promo || !validToday(promotion5.day, *promo, now, 7))
        return;
    // The dish's new line is already in the sale, so it counts towards the quantity. With 3
    // required, the first two single touches return here and the third goes on. A required
    // quantity of 0 or less switches the offer off instead of making it unconditional.
    const Decimal required = (*promo)[promotion5.tradeqty];
    const Decimal ordered = orderedQuantity(sale.lines, place.menu, place.dish, decimals.quantity);
    if (required <= Decimal(0) || ordered <= Decimal(0) || ordered < required)
        return;
    auto companionOf = [](RowSource& r, const Row& row) {
        return r.first(tsmmg, {{tsmmg.tsmno, row[promotion5.tsmno2].trimmed()}, {tsmmg.pkno, row[promotion5.gpkno2]}});
    };
    // The choices are built inside the lambda and returned, so nothing outside it changes if the
    // read has to run again.
    const std::vector<Row> choices = readWith(read, [&](RowSource& r) {
        std::vector<Row> made;
        for (const Row& row :
             r.rows(promotion5, {{promotion5.promno, (*promo)[promotion5.promno].trimmed()}}, promotion5.line_no)) {
            // The choice row has the promotion's columns plus the tick and the quantity. Values
            // are copied by column name, and find cannot come back empty because choiceTableShape
            // extends this same promotion shape.
            Row choice(choiceTableShape());
            for (const Column& column : promotion5.shape().columns())
                choice.setAt(*choice.shape().find(column.name()), row.valueAt(column));
            if (const std::optional<Row> companion = companionOf(r, row))
                choice.set(promotion5.goodname2, (*companion)[tsmmg.goodname2])
                    .set(promotion5.mkdname, (*companion)[tsmmg.mkdname])
                    .set(promotion5.saleprice, (*companion)[tsmmg.listprice]);
            // Nothing is ticked to begin with, and the quantity starts at the promotion's own
            // tradeqty2. A window closed without a tick therefore adds no line.
            choice.set(chkmark, 0).set(selqty, row[promotion5.tradeqty2]);
            // A promotion price of 0 means that the percentage decides. A companion listed at 80
            // with promdis 75 is offered at 80 x 0.01 x 75 = 60. The companion's list price has to
            // be set first, as above, because it is the base of this product.
            if (choice[promotion5.promprice].isZero())
                choice.set(
                    promotion5.promprice,
                    (choice[promotion5.saleprice] * "0.01"_dec * choice[promotion5.promdis]).rounded(decimals.price));
            made.push_back(choice);
        }
        return made;
    });
    const QString alias = temporaryName();
    // The base path has no extension because erasetemp is given the base. The table's name is made
    // from a copy, since concat changes the path it is called on.
    const Path base = settings.temporaryFolder / alias.toStdString();
    const Path file = Path(base).concat(".dbf");
    std::vector<Row> taken;
    // The table object lives inside the try block, so it is destroyed before erasetemp runs, both
    // on success and after an exception. The ticked rows are copied out first, because the file is
    // gone by the time the lines are made.
    try {
        FreeTable::create(file, choiceTableShape(), choices);
        windows.combination(file, Text(alias), {name, required, ordered});
        FreeTable table(file);
        for (const Row& row : table.rows())
            if (row[chkmark] == Decimal(1))
                taken.push_back(row);
    } catch (...) {
        erasetemp(base);
        throw;
    }
    erasetemp(base);
    for (const Row& row : taken) {
        struct Companion {
            std::optional<Row> dish;
            Decimal cost;
        };
        // The companion is looked up again because the choice table does not carry its goods'
        // cost. If the dish has gone, the line is still added with the name and price from the
        // table, but with an empty goods code.
        const Companion companion = readWith(read, [&](RowSource& r) {
            Companion found{companionOf(r, row)};
            if (found.dish)
                if (std::optional<Row> g = r.first(goods, {{goods.goodno, (*found.dish)[tsmmg.goodno].trimmed()}}))
                    found.cost = (*g)[goods.cost];
            return found;
        });
        // Both prices are the promotion price as it stands in the table after the window closes,
        // and the quantity is the one the window left in selqty.
        addPromotionLine(opitem_v.blankRow()
                             .set(opitem_v.goodno, companion.dish ? (*companion.dish)[tsmmg.goodno] : Text())
                             .set(opitem_v.goodname2, row[promotion5.goodname2])
                             .set(opitem_v.tskno, companion.dish ? (*companion.dish)[tsmmg.kpkno] : Decimal())
                             .set(opitem_v.tsmno, row[promotion5.tsmno2].trimmed())
                             .set(opitem_v.tsgno, row[promotion5.gpkno2])
                             .set(opitem_v.tradeqty, row[selqty])
                             .set(opitem_v.saleprice, row[promotion5.promprice])
                             .set(opitem_v.saleprice2, row[promotion5.promprice])
                             .set(opitem_v.cost, companion.cost));
    }
}

} // namespace

DishAdded addDish(const ReadRows& read, HostState& state, Sale& sale, const DishTouch& touch,
                  const DishSettings& settings, const OrderingWindows& windows, const Moment& at,
                  SecondScreenWrites& screen) {
    DishAdded result;
    // A copy, because the holiday flag is filled in later, when a promotion needs it.
    Moment now = at;
    const Text name = touch.name.trimmed();
    // A tile without a name adds nothing and gives no refusal; no row has been read and the memos
    // are still as they were.
    if (name.empty())
        return result;
    const DishPlace place{menuKey(touch.menu), touch.category, touch.dish};
    const Text goodno = touch.goodno.trimmed();
    const Decimals& decimals = state.decimals;

    struct Looked {
        std::optional<Row> dish, category, master, customer;
    };
    Looked looked;
    // These two rows have their own catch so that the host can tell a failure here from one in a
    // later read, which leaves as a plain RemoteError. At this point the sale and the memos are
    // untouched.
    try {
        looked = readWith(read, [&](RowSource& source) {
            return Looked{dishRow(source, place), categoryRow(source, place)};
        });
    } catch (const RemoteError& failed) {
        throw DishRowsUnread(failed.what());
    }
    looked.master = readWith(read, [&](RowSource& source) { return source.first(goods, {{goods.goodno, goodno}}); });
    // A stopped dish is refused before the memos are reset, a window opens or a serial is taken.
    if (flag(looked.dish, tsmmg.stopmark) == 1) {
        result.refusal = msg::stoppedDish;
        return result;
    }
    // The dish's own seasoning groups win. With a count of 0 the category's count is used, and
    // categorySeasonings tells the window to take the groups from there.
    std::int64_t seasoningGroups = flag(looked.dish, tsmmg.tstqty);
    bool categorySeasonings = false;
    if (seasoningGroups == 0) {
        seasoningGroups = flag(looked.category, tsmmk.tstqty);
        categorySeasonings = looked.category.has_value();
    }
    Decimal base = looked.master ? (*looked.master)[goods.listprice] : Decimal();
    // This cost comes from the goods row and is a fallback: it is replaced by the dish row's cost
    // further down when there is a dish row.
    Decimal cost = !looked.master          ? Decimal()
                   : settings.standardCost ? (*looked.master)[goods.scost]
                                           : (*looked.master)[goods.cost];
    if (touch.price > Decimal(0))
        base = touch.price;

    OptionMemos& memos = state.memos;
    // The memos are shared with the windows through HostState. Without this reset, the sizes and
    // extra prices chosen for the previous dish would be added to this one.
    memos = OptionMemos();
    const std::int64_t sizes = flag(looked.dish, tsmmg.sizeqty), setMeal = flag(looked.dish, tsmmg.pakmark);
    // A set meal skips this window even when it has sizes or seasonings. On confirmation a size
    // price other than 0 replaces the base price: a dish at 100 with a size at 120 starts from
    // 120.
    if ((sizes > 0 || seasoningGroups > 0) && setMeal == 0 && windows.sizesAndSeasonings) {
        windows.sizesAndSeasonings(state, place, categorySeasonings);
        if (memos.lRet) {
            if (!memos.lnSizeprice.isZero())
                base = memos.lnSizeprice;
        } else {
            // After a cancel, whatever the window had already written is wiped, so half-made
            // choices reach neither the price nor the line's notes.
            memos.lnOaddprice = memos.lnPaddprice = 0;
            memos.lcSmemo.clear();
            memos.lcSmemon = memos.lcOmemon = Text();
            memos.lcOmemo.clear();
        }
    }
    std::vector<Row> parts;
    if (setMeal == 1 && flag(looked.dish, tsmmg.pakqty) > 0 && windows.setMeal) {
        memos.lnPaddprice = 0;
        windows.setMeal(state, place);
        if (!memos.lcPmemo.empty()) {
            // The window answers with codes in lcPmemo. The groups are read again to turn those
            // codes into names and goods, so the parts come out in the order of the groups and not
            // in the order they were picked.
            const std::vector<OptionGroup> groups =
                readWith(read, [&](RowSource& r) { return setMealGroups(r, place); });
            for (const OptionGroup& group : groups)
                for (const OptionItem& item : group.items) {
                    const std::string code = selectionCode(group.gtstno, item.serial);
                    std::optional<int> quantity = memos.partQuantity(code);
                    if (!quantity)
                        continue;
                    // A part that was chosen with a quantity of 0 or less counts as one. A part
                    // that was not chosen has no quantity at all and was skipped above.
                    const int q = *quantity <= 0 ? 1 : *quantity;
                    // The parts wait in their own list without line numbers or serials. A
                    // promotion may still refuse the dish, and promotion lines go in before the
                    // parts.
                    parts.push_back(opitem_v.blankRow()
                                        .set(opitem_v.tradeqty, q)
                                        .set(opitem_v.tradeqty2, q)
                                        .set(opitem_v.okind, Text(words::attached.chinese))
                                        .set(opitem_v.goodname2, Text("-") + item.name.trimmed())
                                        .set(opitem_v.pmemo, Text::fromBytes(code))
                                        .set(opitem_v.goodno, item.goodno));
                }
        }
    }
    // A dish that asks for choices is dropped when nothing was chosen and no window was confirmed.
    // Confirming without a choice is enough to let it through. The test comes before takeSerial,
    // so a cancelled dish uses up no number.
    const bool needsChoices = sizes != 0 || seasoningGroups != 0 || setMeal != 0;
    if (needsChoices && !memos.anyChoice() && !memos.lRet)
        return result;
    // The dish row's cost replaces the goods' cost whatever the standardCost setting says, even
    // when it is 0.
    if (looked.dish)
        cost = (*looked.dish)[tsmmg.cost];
    const std::int64_t noDiscount = settings.honourNoDiscount ? flag(looked.dish, tsmmg.notdis) : 0;

    Row& head = sale.head;
    // pkno identifies the line and bpkno the group. The dish's parts get the same bpkno later,
    // which is how the amount promotion can leave this group out of its sum.
    const std::int64_t pkno = takeSerial(head, outp_v.imaxno), bpkno = takeSerial(head, outp_v.bmaxno);
    Row dish = opitem_v.blankRow();
    // saleprice2 keeps the price without extras and saleprice includes them. With a base of 100,
    // seasonings of 10 and parts of 5, the line holds 100 and 115.
    dish.set(opitem_v.line_no, lastLineNumber(sale.lines) + 1)
        .set(opitem_v.goodno, goodno)
        .set(opitem_v.goodname2, name)
        .set(opitem_v.tradeqty, 1)
        .set(opitem_v.saleprice2, base)
        .set(opitem_v.saleprice, base + memos.lnOaddprice + memos.lnPaddprice)
        .set(opitem_v.cost, cost)
        .set(opitem_v.pkno, pkno)
        .set(opitem_v.bpkno, bpkno)
        .set(opitem_v.smemo, Text::fromBytes(memos.lcSmemo))
        .set(opitem_v.sizerem, memos.lcSmemon)
        .set(opitem_v.omemo, Text::fromBytes(memos.lcOmemo))
        .set(opitem_v.orem, memos.lcOmemon)
        .set(opitem_v.oaddpri, memos.lnOaddprice)
        .set(opitem_v.pmemo, Text::fromBytes(memos.lcPmemo))
        .set(opitem_v.pgrem, memos.lcPmemon)
        .set(opitem_v.paddpri, memos.lnPaddprice)
        .set(opitem_v.rem, dishNote(memos.lcSmemon, memos.lcOmemon))
        .set(opitem_v.tsmno, place.menu.trimmed())
        .set(opitem_v.tskno, place.category)
        .set(opitem_v.tsgno, place.dish)
        .set(opitem_v.notdis, noDiscount)
        .set(opitem_v.nosmark, flag(looked.dish, tsmmg.nosmark));
    // The customer's rate is a percentage of the price with extras: 115 at a rate of 90 becomes
    // 103.5 before rounding. A rate of 0 or an unknown customer leaves the price alone. The dish's
    // no-discount flag blocks the rate only under honourNoDiscount, since noDiscount is 0
    // otherwise.
    if (settings.customerDiscount && noDiscount == 0 && !touch.customer.trimmed().empty()) {
        const Decimal rate = readWith(read, [&](RowSource& r) {
            std::optional<Row> customer = r.first(ctm, {{ctm.ctmno, touch.customer.trimmed()}});
            return customer ? (*customer)[ctm.discrate] : Decimal();
        });
        if (!rate.isZero())
            dish.set(opitem_v.saleprice, (dish[opitem_v.saleprice] * rate * "0.01"_dec).rounded(decimals.price));
    }
    sale.lines.push_back(dish);
    // An index is kept, not a reference, because later push_back calls can move the rows in
    // memory. showDish and line() look the row up afresh for the same reason.
    const std::size_t dishAt = sale.lines.size() - 1;
    auto showDish = [&] {
        if (settings.secondScreen)
            screen.show(sale.lines[dishAt], name);
    };
    // The dish goes to the screen list before the promotions run, so that it stands ahead of any
    // promotion line they add.
    showDish();

    // The promotions, in their order; a refused dish meets no later one. The day rules know the holidays.
    if (settings.timedPromotion || settings.quantityPromotion || settings.amountPromotion ||
        settings.combinationPromotion)
        now.holiday = now.holiday || readWith(read, [&](RowSource& r) { return isHoliday(r, now.day); });
    auto line = [&]() -> Row& { return sale.lines[dishAt]; };
    struct Found {
        std::vector<Row> sales;
        std::optional<Row> timed, quantity, amount;
    };
    // The promotion rows are fetched in one read and applied afterwards, outside it, so a repeated
    // read cannot reprice the line twice. A promotion that is switched off leaves its entry empty
    // and is passed over below.
    Found found = readWith(read, [&](RowSource& r) {
        Found f;
        if (settings.timedSale)
            f.sales = dishRows(r, promotion3, place.menu.trimmed(), place.dish);
        if (settings.timedPromotion)
            f.timed = firstHolding(r, promotion1, place.menu.trimmed(), place.dish, now);
        if (settings.quantityPromotion)
            f.quantity = firstHolding(r, promotion2, place.menu.trimmed(), place.dish, now);
        // Rows of another dstype are ignored, and the first row of type 2 whose period holds is
        // the one used.
        if (settings.amountPromotion)
            for (const Row& row : dishRows(r, promotion4, place.menu.trimmed(), place.dish))
                if (row[promotion4.dstype] == Decimal(2) && periodHolds(promotion4, row, now)) {
                    f.amount = row;
                    break;
                }
        return f;
    });
    // A dish with timed-sale rows can be sold only in their period, which is tested on the first
    // row. The price comes from the row for the chosen size; with no such row the dish is still
    // sold, at its normal price.
    if (!found.sales.empty()) {
        std::optional<Row> priced = sizeRow(found.sales, promotion3.gsize, memos.lcSmemon);
        if (periodHolds(promotion3, found.sales.front(), now)) {
            if (priced)
                applyPromotionPrice(line(), (*priced)[promotion3.promprice], (*priced)[promotion3.promdis],
                                    memos.lnOaddprice, memos.lnPaddprice, decimals.price);
        } else {
            result.refusal = msg::timedSaleOnly;
        }
    }
    if (!result.refusal && found.timed) {
        // sizeRow works on a list, so the single promotion row is wrapped in one.
        std::vector<Row> rows{*found.timed};
        std::optional<Row> priced = sizeRow(rows, promotion1.gsize, memos.lcSmemon);
        // On a day that does not count, the dish keeps its normal price unless day[9] is 1, which
        // forbids its sale outside the promotion.
        if (validToday(promotion1.day, *found.timed, now, 7, 8)) {
            if (priced)
                applyPromotionPrice(line(), (*priced)[promotion1.promprice], (*priced)[promotion1.promdis],
                                    memos.lnOaddprice, memos.lnPaddprice, decimals.price);
        } else if ((*found.timed)[promotion1.day[9]] == Decimal(1)) {
            result.refusal = msg::timedPromotionOnly;
        }
    }
    // A promotion line: its own serial and group, after the lines so far; the dish's lines earn no more.
    auto addPromotionLine = [&](Row added) {
        for (Row& other : sale.lines)
            if (other[opitem_v.tsmno].trimmed() == place.menu.trimmed() && other[opitem_v.tsgno] == Decimal(place.dish))
                other.set(opitem_v.gnote15, Text("Y"));
        // The new line takes a bpkno of its own, so it is not part of the dish's group and counts
        // as another line in the amount promotion below.
        added.set(opitem_v.line_no, lastLineNumber(sale.lines) + 1)
            .set(opitem_v.pkno, takeSerial(head, outp_v.imaxno))
            .set(opitem_v.bpkno, takeSerial(head, outp_v.bmaxno))
            .set(opitem_v.okind, Text(words::promoted.chinese));
        sale.lines.push_back(added);
        // The screen gets a copy with its kind and gnote2 blanked; the line in the sale keeps
        // both.
        if (settings.secondScreen)
            screen.show(Row(added).set(opitem_v.okind, Text()).set(opitem_v.gnote2, Text()), added[opitem_v.goodname2]);
    };
    if (!result.refusal && found.quantity && validToday(promotion2.day, *found.quantity, now, 7) && windows.addOn) {
        const Row& promo = *found.quantity;
        // The category is 0 because the lookup does not use it. The real one comes from the dish
        // row through lnRet_kpkno.
        const DishPlace addOnPlace{menuKey(promo[promotion2.tsmno2]), 0, promo[promotion2.gpkno2].toInt()};
        AddOnOffer offer;
        std::optional<Row> addOnDish = readWith(read, [&](RowSource& r) {
            return r.first(tsmmg, {{tsmmg.tsmno, addOnPlace.menu.trimmed()}, {tsmmg.pkno, Decimal(addOnPlace.dish)}});
        });
        offer.lcMgoodname2 = name;
        // Without a dish row the offer keeps its empty code and name and its zero prices, and the
        // window can still be shown.
        if (addOnDish) {
            offer.lcRet_goodno = (*addOnDish)[tsmmg.goodno];
            offer.lcRet_goodname = (*addOnDish)[tsmmg.goodname2];
            offer.lnRet_listprice = (*addOnDish)[tsmmg.listprice];
            offer.lnRet_kpkno = (*addOnDish)[tsmmg.kpkno].toInt();
            offer.lnRet_gcost = readWith(read, [&](RowSource& r) {
                std::optional<Row> g = r.first(goods, {{goods.goodno, offer.lcRet_goodno.trimmed()}});
                return g ? (*g)[goods.cost] : Decimal();
            });
        }
        offer.lnPromprice = promo[promotion2.promprice];
        offer.lnPromdis = promo[promotion2.promdis];
        offer.lnSelqty = promo[promotion2.tradeqty];
        offer.lnSelqty2 = promo[promotion2.tradeqty2];
        offer.lnTot_tsqty = orderedQuantity(sale.lines, place.menu, place.dish, decimals.quantity);
        offer.lnMaxqty = addOnLimit(offer.lnSelqty, offer.lnTot_tsqty, offer.lnSelqty2);
        // The threshold itself is enough: with lnSelqty 2, the window stays closed at 1 ordered
        // and opens at 2. A threshold of 0 never opens it.
        if (offer.lnSelqty > Decimal(0) && offer.lnSelqty <= offer.lnTot_tsqty) {
            windows.addOn(offer);
            // lnRet_ok starts at 0, so a window that closes without answering adds nothing.
            if (offer.lnRet_ok == 1 && offer.lnRet_gqty > Decimal(0)) {
                // A fixed promotion price goes before the percentage. Without one, a list price of
                // 50 at promdis 80 gives 40.
                const Decimal price =
                    offer.lnPromprice > Decimal(0)
                        ? offer.lnPromprice
                        : (offer.lnRet_listprice * offer.lnPromdis * "0.01"_dec).rounded(decimals.price);
                // addPromotionLine marks lines already in the sale, and this one is not there yet,
                // so it brings its own "Y".
                addPromotionLine(opitem_v.blankRow()
                                     .set(opitem_v.gnote15, Text("Y"))
                                     .set(opitem_v.goodno, offer.lcRet_goodno)
                                     .set(opitem_v.goodname2, offer.lcRet_goodname)
                                     .set(opitem_v.tskno, offer.lnRet_kpkno)
                                     .set(opitem_v.tsmno, addOnPlace.menu.trimmed())
                                     .set(opitem_v.tsgno, addOnPlace.dish)
                                     .set(opitem_v.tradeqty, offer.lnRet_gqty)
                                     .set(opitem_v.saleprice, price)
                                     .set(opitem_v.saleprice2, price)
                                     .set(opitem_v.cost, offer.lnRet_gcost));
            }
        }
    }
    if (!result.refusal && found.amount && validToday(promotion4.day, *found.amount, now, 7)) {
        // The dish has to be earned by the rest of the sale: its own group and cancelled lines are
        // left out. With a threshold of 300, other lines of 250 and a dish of 100 earn nothing,
        // while other lines of 300 do. An add-on taken just above is included.
        Decimal others;
        for (const Row& other : sale.lines)
            if (other[opitem_v.okind].trimmed() != Text(words::cancelled.chinese) &&
                other[opitem_v.bpkno] != Decimal(bpkno))
                others += lineAmount(other, decimals.amount);
        const Decimal threshold = (*found.amount)[promotion4.setamo];
        if (!others.isZero() && !threshold.isZero() && others >= threshold)
            applyPromotionPrice(line(), (*found.amount)[promotion4.promprice], (*found.amount)[promotion4.promdis],
                                memos.lnOaddprice, memos.lnPaddprice, decimals.price);
    }

    // This promotion comes last, after the dish's price is final. Lines are added through
    // addPromotionLine, so they are numbered, marked and shown in the same way as an add-on.
    if (!result.refusal && settings.combinationPromotion && windows.combination)
        offerCombination(read, settings, windows, place, name, now, decimals, sale, addPromotionLine);
    if (!result.refusal)
        showDish(); // a promotion may have repriced the line: its row follows
    // Refusals come from the two timed rules, before any promotion line or part is in the sale, so
    // erasing this one line undoes the touch. The serials already taken from the head are not
    // given back.
    if (result.refusal) {
        screen = {}; // the customer never sees it
        sale.lines.erase(sale.lines.begin() + std::ptrdiff_t(dishAt));
        result.current = sale.lines.empty() ? 0 : sale.lines.size() - 1;
        return result;
    }
    // The parts are numbered after any promotion lines. Each has its own pkno but shares the
    // dish's bpkno, menu, category and dish number, which tie it to the dish even when it does not
    // follow it directly.
    std::int64_t number = lastLineNumber(sale.lines);
    for (Row& part : parts) {
        part.set(opitem_v.line_no, ++number)
            .set(opitem_v.pkno, takeSerial(head, outp_v.imaxno))
            .set(opitem_v.bpkno, bpkno)
            .set(opitem_v.tsmno, place.menu.trimmed())
            .set(opitem_v.tskno, place.category)
            .set(opitem_v.tsgno, place.dish);
        sale.lines.push_back(part);
        if (settings.secondScreen)
            screen.show(part, part[opitem_v.goodname2]);
    }
    result.added = true;
    result.keypad = flag(looked.dish, tsmmg.kbmark) == 1;
    // A dish that wants its quantity pad must itself be current, or the quantity would go to a
    // part or an add-on. Otherwise the last line is current.
    result.current = result.keypad ? dishAt : sale.lines.size() - 1;
    return result;
}

} // namespace revoz::pos
