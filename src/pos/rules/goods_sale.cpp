/*
 * Turns a touched or scanned goods item into sale lines and recomputes the sale's figures for
 * three kinds of tile. touchedGoods works on a copy of the sale inside a read: it finds the goods,
 * prices it, accumulates or adds a line, and applies breaks, parts and promotions. addGoods then
 * opens any add-on window outside the read, moves the copy into the caller's sale, and works out
 * totals, tax and the customer displays. A stopped item leaves the caller's sale as it was.
 * goodsSettings decides which of these steps run, from marks that lie at different positions for
 * each kind of tile.
 */
#include "pos/rules/goods_sale.h"

#include "platform/remote/remote_connection.h"
#include "pos/rules/goods_tables.h"
#include "pos/rules/messages.h"
#include "pos/rules/second_screen.h"
#include "schema/st.h"

#include <cstdlib>

namespace revoz::pos {

namespace {

// Blank or non-numeric text gives 0. poleLayout turns that into its default width, and cut turns a
// start or length of 0 into an empty part.
int number(const Marks& marks, const char* string, int position, int width) {
    return std::atoi(marks.getNmark(string, position, width).c_str());
}

/// Pole layout from its type, text and cells a line (0 for 30).
DishPoleLayout poleLayout(const Marks& marks, int type, int text, int cells) {
    DishPoleLayout layout;
    const char kind = marks.at(Mark{'6', type});
    // Anything but '1' and '2', a blank included, becomes '0', the layout that goodsPoleLines
    // hands straight to the dish's pole lines.
    layout.layout = kind == '1' || kind == '2' ? kind : '0';
    layout.english = marks.at(Mark{'6', text}) != '0';
    const int width = number(marks, "6", cells, 2);
    layout.width = width > 0 ? width : 30;
    return layout;
}

// A percentage of 0 means that none was entered, so it must not make the goods free: 0 gives a
// factor of 1, and 85 gives 0.85.
Decimal rate(Decimal percent) {
    return percent.isZero() ? Decimal(1) : percent * "0.01"_dec;
}

// Start is counted from 1 and both numbers are in bytes: start 3 and length 5 of "2112345" give
// "12345". A part that begins past the end is empty, and one that runs past the end is shortened
// by substr.
Text cut(const Text& item, int start, int length) {
    const std::string& bytes = item.bytes();
    if (length <= 0 || start < 1 || std::size_t(start) > bytes.size())
        return Text();
    return Text::fromBytes(bytes.substr(std::size_t(start - 1), std::size_t(length)));
}

// The goods number is tried before the barcode, so a code that is one item's number and another's
// barcode finds the former. A blank code returns at once, as it could otherwise match goods that
// have no barcode.
std::optional<Row> findGoods(RowSource& source, const Text& code) {
    if (code.trimmed().empty())
        return std::nullopt;
    if (std::optional<Row> found = source.first(goods, {{goods.goodno, code.trimmed()}}))
        return found;
    return source.first(goods, {{goods.gbarcode, code.trimmed()}});
}

/// The price the policy gives, before a 0 falls back to the list price.
Decimal policyPrice(RowSource& source, const GoodsSettings& settings, const Row& master, std::int64_t level,
                    Decimal customerRate, const Text& customer, const Moment& now, int priceDecimals) {
    // Only the full tile reads the dealer prices past the fifth.
    const int dealerLevels = settings.kind == GoodsTileKind::Full ? 9 : 5;
    // Level 0 is the list price, and level 1 is the first dealer price. A level outside the tile's
    // range gives 0, which touchedGoods later replaces with the list price.
    auto dealer = [&] {
        if (level == 0)
            return master[goods.listprice];
        if (level < 1 || level > dealerLevels)
            return Decimal();
        return master[goods.dealerprice[std::size_t(level - 1)]];
    };
    // Policies '2' and '3' both start from the dealer price: '2' applies the goods' own rate and
    // '3' the customer's. A dealer price of 200 with a customer rate of 0.9 gives 180 under '3'.
    // An unknown or blank policy ends at the list price.
    switch (settings.pricePolicy) {
    case '0': return master[goods.listprice];
    case '1': return dealer();
    case '2': return (dealer() * rate(master[goods.discrate])).rounded(priceDecimals);
    case '3': return (dealer() * customerRate).rounded(priceDecimals);
    case '4':
        if (settings.kind != GoodsTileKind::Compact) {
            // The customer's own price for the goods: the first row without an end date, or whose
            // end date is today or later, wins. With none the result is 0, which again leads to
            // the list price.
            for (const Row& row :
                 source.rows(cgitem, {{cgitem.goodno, master[goods.goodno].trimmed()}, {cgitem.ctmno, customer}}))
                if (row[cgitem.edate].empty() || !(row[cgitem.edate] < now.day))
                    return row[cgitem.saleprice];
            return Decimal();
        }
        // The compact tile has no customer prices, so policy '4' means the list price there.
        [[fallthrough]];
    default: return master[goods.listprice];
    }
}

/// The price of the break step the quantity falls in; none when the goods has no step.
std::optional<Decimal> breakPrice(const Row& master, Decimal quantity) {
    // The steps are expected in rising order, and a maximum of 0 is an unused step. With maxima of
    // 10 and 50, a quantity of 10 gets the first price and 11 the second.
    for (std::size_t i = 0; i < goods.maxqty.size(); ++i)
        if (!master[goods.maxqty[i]].isZero() && master[goods.maxqty[i]] >= quantity)
            return master[goods.mprice[i]];
    // Reached when the quantity is above every step in use. The search runs backwards so that the
    // last used step's price goes on applying: with maxima of 10 and 50, a quantity of 80 still
    // gets the second price.
    for (std::size_t i = goods.maxqty.size(); i-- > 0;)
        if (!master[goods.maxqty[i]].isZero() && master[goods.maxqty[i]] < quantity)
            return master[goods.mprice[i]];
    return std::nullopt;
}

// Lines are found by their serial, because positions shift as lines are added. A serial of 0
// stands for no line, which is what a new line leaves behind when a promotion refuses it.
std::optional<std::size_t> lineOf(const Sale& sale, std::int64_t pkno) {
    if (pkno <= 0)
        return std::nullopt;
    for (std::size_t i = 0; i < sale.lines.size(); ++i)
        if (sale.lines[i][opitem_v.pkno].toInt() == pkno)
            return i;
    return std::nullopt;
}

GoodsNotice stockNotice(Decimal stock, int quantityDecimals) {
    return {msg::belowSafetyStock, {QString::fromStdString(fixedNumber(stock, 13, quantityDecimals)).trimmed()}};
}

} // namespace

GoodsSettings goodsSettings(const Marks& marks, GoodsTileKind kind, const Text& softverno, const HostFlags& flags,
                            const Path& workFolder) {
    GoodsSettings settings;
    settings.kind = kind;
    settings.dateStyle = marks.dateStyle();
    // The same setting is read from a different place, and sometimes with a different meaning, for
    // each kind of tile. A switch that a case does not mention keeps the default from
    // GoodsSettings, so a new switch has to be considered in each case.
    switch (kind) {
    case GoodsTileKind::Full: {
        settings.dealerLevels = marks.at(Mark{'1', flags.dealerLevel}) != '0';
        settings.standardCost = marks.at(Mark{'1', flags.cost}) == '0';
        settings.pricePolicy = marks.at(Mark{'3', 133});
        // The starts and lengths of a combined barcode's parts are two-character numbers. They are
        // read only when the feature is on, and touchedGoods takes the mere presence of `combined`
        // as the switch.
        if (marks.at(Mark{'5', 206}) == '1')
            settings.combined =
                BarcodeParts{number(marks, "5", 207, 2), number(marks, "5", 209, 2), number(marks, "5", 211, 2),
                             number(marks, "5", 213, 2), number(marks, "5", 215, 2), number(marks, "5", 217, 2)};
        settings.accumulate = marks.at(Mark{'9', 393}) == '1';
        settings.stockWarning = marks.at(Mark{'9', 397}) == '1';
        settings.quantityBreaks = marks.at(Mark{'9', 392}) == '1';
        settings.bomParts = softverno.trimmed() == Text("001") && marks.at(Mark{'7', 84}) == '1';
        settings.timedPromotion = marks.at(Mark{'9', 299}) == '1';
        settings.quantityPromotion = marks.at(Mark{'9', 300}) == '1';
        settings.invoiceFromLines = marks.at(Mark{'5', 394}) == '!';
        // Without a work folder there is nowhere to write, so the second screen stays off whatever
        // its mark says. secondScreenLines decides whether the line is written as well as the
        // head.
        if (marks.at(Mark{'6', 208}) == '1' && !workFolder.empty()) {
            settings.secondScreen = workFolder;
            settings.secondScreenLines = marks.at(Mark{'6', 308}) == '1';
        }
        if (marks.at(Mark{'3', 91}) >= '1')
            settings.pole = poleLayout(marks, 380, 381, 382);
        settings.editAfter = marks.at(Mark{'7', 255}) == '1';
        break;
    }
    case GoodsTileKind::Server:
        settings.dealerLevels = marks.at(Mark{'1', flags.dealerLevel}) != '0';
        settings.standardCost = marks.at(Mark{'1', flags.cost}) == '0';
        settings.pricePolicy = marks.at(Mark{'4', 79});
        settings.bomParts = true;
        settings.invoiceFromLines = marks.at(Mark{'3', 386}) == '!';
        if (marks.at(Mark{'4', 80}) == '1')
            settings.pole = poleLayout(marks, 376, 377, 378);
        settings.editAfter = marks.at(Mark{'4', 81}) == '1';
        break;
    case GoodsTileKind::Compact:
        settings.english = marks.english();
        // The compact tile marks the standard cost with '1', where the other two kinds use '0'.
        settings.standardCost = marks.at(Mark{'6', 40}) == '1';
        settings.pricePolicy = marks.at(Mark{'6', 32});
        settings.accumulate = marks.at(Mark{'6', 34}) == '1';
        settings.invoiceFromLines = marks.at(Mark{'6', 41}) == '1';
        // The compact tile has two fixed layouts instead of separate marks for type, language and
        // width: '0' at 1/387 gives 30 cells and not English, and anything else gives 20 cells in
        // English.
        if (marks.at(Mark{'1', flags.pole}) == '1')
            settings.pole =
                marks.at(Mark{'1', 387}) == '0' ? DishPoleLayout{'1', false, 30} : DishPoleLayout{'0', true, 20};
        settings.editAfter = marks.at(Mark{'6', 33}) == '1';
        break;
    }
    return settings;
}

namespace {

/// What one touch of a goods tile makes of the sale, from the rows it reads. It works on a copy of the sale, since a
/// read may run it again from its start.
struct GoodsTouched {
    Sale sale;
    GoodsAdded result;
    // It stays 0 until a line is chosen or added, and goes back to 0 when a refused promotion
    // takes a new line away.
    std::int64_t key = 0; ///< the line touched
    // The touch raised the quantity of a line already there. Parts are then rescaled instead of
    // added.
    bool accumulated = false;
    // The goods number that was found. It can differ from what was scanned, which may be a barcode
    // or a combined barcode.
    Text code;
    /// A quantity promotion's add-on, to be offered once the data are let go; its line follows line `lastLine`.
    std::optional<AddOnOffer> offer;
    std::int64_t lastLine = 0;
};

// Changes are made to `touched` alone and no window is opened, so a repeated read starts again
// from `given` without counting the touch twice. The steps depend on their order: the quantity is
// settled before the breaks, and the break price before the promotions.
GoodsTouched touchedGoods(RowSource& source, const Sale& given, const Text& item, const GoodsTouch& touch,
                          const GoodsSettings& settings, const Decimals& decimals, bool offersAddOn) {
    GoodsTouched touched{given};
    Sale& sale = touched.sale;
    GoodsAdded& result = touched.result;
    std::int64_t& key = touched.key;
    bool& accumulated = touched.accumulated;
    const bool full = settings.kind == GoodsTileKind::Full, server = settings.kind == GoodsTileKind::Server;
    const Text attached(words::attached.in(settings.english));
    const Text cancelled(words::cancelled.chinese), promoted(words::promoted.chinese), marked("Y");
    Row& head = sale.head;
    // Kept for a timed promotion that refuses the touch after lines have already been changed.
    const std::vector<Row> before = sale.lines;

    // The customer.
    std::int64_t level = 0;
    // With no customer, or one that is not found, the factor is 1 and the level 0, so pricing
    // falls back to the list price without a discount.
    Decimal customerRate = 1;
    const Text customer = touch.customer.trimmed();
    if (!customer.empty())
        if (std::optional<Row> row = source.first(ctm, {{ctm.ctmno, customer}})) {
            level = (*row)[ctm.outside].toInt();
            customerRate = rate((*row)[ctm.discrate]);
        }
    // Switching dealer levels off affects the level alone. The customer's rate is kept and still
    // counts under policy '3'.
    if (!settings.dealerLevels)
        level = 0;

    // The goods, through a combined barcode when it names one.
    std::optional<Row> master;
    std::optional<Decimal> combinedPrice;
    Text note;
    if (settings.combined) {
        const BarcodeParts& parts = *settings.combined;
        note = cut(item, parts.noteStart, parts.noteLength);
        // The price part counts only when the code part names a goods. A price that cannot be
        // parsed becomes 0 and is replaced by the list price below.
        if ((master = findGoods(source, cut(item, parts.codeStart, parts.codeLength))))
            combinedPrice =
                Decimal::parse(cut(item, parts.priceStart, parts.priceLength).trimmed().bytes()).value_or(0);
    }
    // Either combined barcodes are off or the code part found nothing; the whole text is then
    // tried as an ordinary number or barcode.
    if (!master)
        master = findGoods(source, item);
    const Text code = master ? (*master)[goods.goodno].trimmed() : item;
    touched.code = code;

    // Stopped goods are refused before anything is touched.
    if (settings.kind != GoodsTileKind::Compact)
        for (const Row& stop : source.rows(endsales, {{endsales.goodno, code}}))
            if (stop[endsales.gmark].isZero() && stop[endsales.besdate] <= touch.today &&
                touch.today <= stop[endsales.eesdate]) {
                // Both end dates belong to the stopped period, so goods stopped from the 1st to
                // the 5th are refused on the 5th too. `stopped` makes addGoods return before it
                // replaces the caller's sale.
                result.notices.push_back({msg::stoppedGoods,
                                          {stop[endsales.besdate].format(settings.dateStyle),
                                           stop[endsales.eesdate].format(settings.dateStyle)}});
                result.stopped = true;
                return touched;
            }
    if (!master) {
        // `stopped` stays false here, so addGoods goes on and recomputes the figures of the
        // unchanged sale.
        result.notices.push_back(
            {settings.kind == GoodsTileKind::Compact ? msg::noSuchGoodsCompact : msg::noSuchGoods, {}});
        return touched;
    }
    const Row& g = *master;
    const Text name = g[goods.goodname].trimmed();
    const Decimal cost = settings.standardCost ? g[goods.scost] : g[goods.cost];
    result.photo = g[goods.photopath].trimmed();
    if (settings.kind == GoodsTileKind::Compact)
        result.photo = Text();

    // The price is chosen in order: the barcode's own price, then a negative list price for a
    // discount item on the full tile, then the policy. The discount item skips the policy so that
    // no dealer price or rate alters its deduction.
    Decimal price;
    if (combinedPrice)
        price = *combinedPrice;
    else if (full && g[goods.listprice] < Decimal(0) && g[goods.kindno].trimmed().beginsWith(Text("折扣")))
        price = g[goods.listprice];
    else
        price = policyPrice(source, settings, g, level, customerRate, customer, touch.now, decimals.price);
    // 0 stands for "no price found" in every branch above. A goods whose list price is also 0
    // stays at 0.
    if (price.isZero())
        price = g[goods.listprice];

    // Accumulation onto the goods' first line that is still its own: not cancelled, no part, and not one that
    // already earned an add-on. A combined barcode always has a line of its own, with its price and note.
    bool priceSetNow = false;
    if (settings.accumulate && !combinedPrice)
        for (Row& line : sale.lines) {
            const Text kind = line[opitem_v.okind].trimmed();
            if (line[opitem_v.goodno].trimmed() != code || kind == attached || kind == cancelled ||
                line[opitem_v.gnote15].trimmed() == marked)
                continue;
            // The line keeps its price and serial, and priceSetNow stays false. The timed
            // promotion uses this to tell an old price from a new one.
            key = line[opitem_v.pkno].toInt();
            const Decimal quantity = line[opitem_v.tradeqty] + Decimal(1);
            line.set(opitem_v.tradeqty, quantity);
            // Stock is compared with the line's whole quantity, not with the one unit just added.
            // With 10 in stock and a safety stock of 5, the notice comes when the line reaches 6,
            // because 4 is below 5. The sale is not stopped by it.
            if (settings.stockWarning && g[goods.quantity] - quantity < g[goods.safeqty])
                result.notices.push_back(stockNotice(g[goods.quantity] - quantity, decimals.quantity));
            accumulated = true;
            break;
        }
    if (accumulated) {
        // Its own part lines follow it.
        std::size_t at = *lineOf(sale, key) + 1;
        const Decimal quantity = sale.lines[at - 1][opitem_v.tradeqty];
        // Parts must stand directly behind their product, since the walk ends at the first line
        // that is not one of them. gnote15 holds a part's quantity for one unit, so 0.5 becomes
        // 1.5 when the product reaches 3. Working from the unit quantity keeps rounding errors
        // from building up with each touch.
        for (; at < sale.lines.size(); ++at) {
            Row& part = sale.lines[at];
            if (part[opitem_v.okind].trimmed() != attached || part[opitem_v.prodno].trimmed() != code)
                break;
            const Decimal each = Decimal::parse(part[opitem_v.gnote15].trimmed().bytes()).value_or(0);
            part.set(opitem_v.tradeqty, (each * quantity).rounded(decimals.quantity));
        }
    } else {
        // A new line takes its serial from the copied head, which reaches the caller together with
        // the lines.
        key = takeSerial(head, outp_v.imaxno);
        Row line = opitem_v.blankRow();
        line.set(opitem_v.line_no, lastLineNumber(sale.lines) + 1)
            .set(opitem_v.goodno, code)
            .set(opitem_v.goodname2, name)
            .set(opitem_v.tradeqty, 1)
            .set(opitem_v.saleprice, price)
            .set(opitem_v.saleprice2, price)
            .set(opitem_v.pkno, key)
            .set(opitem_v.rem, note)
            .set(opitem_v.cost, cost)
            .set(opitem_v.stax, g[goods.stax]);
        // addGoods sums this stored amount for the server tile, where the other kinds compute the
        // amount from the line.
        if (server)
            line.set(opitem_v.gamount, lineAmount(line, decimals.amount));
        sale.lines.push_back(line);
        // The price was set in this touch, so a percentage promotion may still be applied to it.
        priceSetNow = true;
        if (settings.stockWarning && g[goods.quantity] - Decimal(1) < g[goods.safeqty])
            result.notices.push_back(stockNotice(g[goods.quantity] - Decimal(1), decimals.quantity));
    }

    // Quantity breaks; a goods without any step keeps its price.
    if (settings.quantityBreaks)
        if (std::optional<std::size_t> at = lineOf(sale, key)) {
            // The break depends on the line's quantity after accumulation, so one more unit can
            // reprice the units already on the line. Both prices are replaced, which overrides a
            // dealer or customer price, and the discount rate returns to 100.
            Row& line = sale.lines[*at];
            if (std::optional<Decimal> broken = breakPrice(g, line[opitem_v.tradeqty])) {
                line.set(opitem_v.saleprice, *broken).set(opitem_v.saleprice2, *broken).set(opitem_v.discrate, 100);
                priceSetNow = true;
            }
        }
    result.options = full && g[goods.pgmark] == Decimal(1);

    // The parts of a finished product.
    if (settings.bomParts && !accumulated && g[goods.cobmk] == Decimal(1) && source.first(bom, {{bom.prodno, code}}))
        for (const Row& part : source.rows(bitem, {{bitem.prodno, code}}, bitem.line_no)) {
            const Text partCode = part[bitem.goodno].trimmed();
            std::optional<Row> partGoods = source.first(goods, {{goods.goodno, partCode}});
            const std::int64_t serial = takeSerial(head, outp_v.imaxno);
            Row line = opitem_v.blankRow();
            // A part's line number is its serial, not the last number plus one. The part carries
            // its quantity and cost but is given no price here.
            line.set(opitem_v.line_no, serial)
                .set(opitem_v.pkno, serial)
                .set(opitem_v.goodno, partCode)
                .set(opitem_v.goodname2, partGoods ? (*partGoods)[goods.goodname].trimmed() : partCode)
                .set(opitem_v.tradeqty, part[bitem.bomqty])
                .set(opitem_v.cost, !partGoods              ? Decimal()
                                    : settings.standardCost ? (*partGoods)[goods.scost]
                                                            : (*partGoods)[goods.cost])
                .set(opitem_v.okind, attached);
            // The product's code and the quantity for one unit are what the rescaling above looks
            // for when the product is touched again.
            if (!server)
                line.set(opitem_v.prodno, code)
                    .set(opitem_v.gnote15, Text::fromBytes(fixedNumber(part[bitem.bomqty], 13, decimals.quantity)));
            sale.lines.push_back(line);
        }

    // The promotions act on the keyed line.
    bool refused = false;
    // The first promotion whose period holds decides, and later rows are not tried. If today is
    // not one of its days, the goods keeps its price, or is refused when day[9] is 1.
    if (settings.timedPromotion)
        for (const Row& promo : source.rows(promotion1, {{promotion1.goodno, code}}))
            if (periodHolds(promotion1, promo, touch.now)) {
                if (onFlaggedWeekday(promotion1.day, promo, touch.now.day, 9)) {
                    // An accumulated line may already carry the reduced price of an earlier touch.
                    // The percentage is passed on only when the price was set in this touch, so
                    // that it is not taken from an already reduced price again; otherwise 0 goes
                    // in its place.
                    if (std::optional<std::size_t> at = lineOf(sale, key))
                        applyPromotionPrice(sale.lines[*at], promo[promotion1.promprice],
                                            priceSetNow ? promo[promotion1.promdis] : Decimal(), 0, 0, decimals.price);
                } else if (promo[promotion1.day[9]] == Decimal(1)) {
                    refused = true;
                }
                break;
            }
    if (!refused && settings.quantityPromotion)
        if (std::optional<Row> promo = [&]() -> std::optional<Row> {
                // The first row whose period holds is returned, and the weekday test then applies
                // to that row alone. A later row valid today is not looked for.
                for (const Row& row : source.rows(promotion2, {{promotion2.goodno, code}}))
                    if (periodHolds(promotion2, row, touch.now))
                        return row;
                return std::nullopt;
            }();
            promo && onFlaggedWeekday(promotion2.day, *promo, touch.now.day)) {
            AddOnOffer offer;
            offer.lcMgoodname2 = name;
            offer.lcRet_goodno = (*promo)[promotion2.goodno2].trimmed();
            // If the add-on's goods is missing, its number is still offered, with an empty name
            // and zero cost and list price.
            if (std::optional<Row> other = source.first(goods, {{goods.goodno, offer.lcRet_goodno}})) {
                offer.lcRet_goodname = (*other)[goods.goodname].trimmed();
                offer.lnRet_gcost = (*other)[goods.cost];
                offer.lnRet_listprice = (*other)[goods.listprice];
            }
            offer.lnPromprice = (*promo)[promotion2.promprice];
            offer.lnPromdis = (*promo)[promotion2.promdis];
            offer.lnSelqty = (*promo)[promotion2.tradeqty];
            offer.lnSelqty2 = (*promo)[promotion2.tradeqty2];
            // Parts, discounts and earlier promotion lines do not count towards the threshold, nor
            // do lines marked "Y", which have already earned an add-on. Without that mark, the
            // same units would earn another add-on at the next touch.
            const Text skipped[] = {attached, Text(words::discount.chinese), promoted};
            for (const Row& line : sale.lines)
                if (line[opitem_v.goodno].trimmed() == code &&
                    std::find(std::begin(skipped), std::end(skipped), line[opitem_v.okind].trimmed()) ==
                        std::end(skipped) &&
                    line[opitem_v.gnote15].trimmed() != marked)
                    offer.lnTot_tsqty += line[opitem_v.tradeqty].rounded(decimals.quantity);
            offer.lnMaxqty = addOnLimit(offer.lnSelqty, offer.lnTot_tsqty, offer.lnSelqty2);
            const std::int64_t lastLine = sale.lines.empty() ? 0 : sale.lines.back()[opitem_v.line_no].toInt();
            // Reaching the threshold is enough: with lnSelqty 3, a total of 3 makes the offer. It
            // is only stored here, because the window must not stay open during a read that may
            // run again. Without a window no offer is made.
            if (offer.lnSelqty > Decimal(0) && offer.lnSelqty <= offer.lnTot_tsqty && offersAddOn) {
                touched.offer = offer;
                touched.lastLine = lastLine;
            }
        }
    if (refused) {
        // Just this touch is taken back: the new line with its parts, or the added unit with its parts' rescale.
        result.notices.push_back({msg::timedPromotionOnly, {}});
        // Restoring the whole list undoes new lines, raised quantities and rescaled parts alike.
        // After an accumulation the key still names a line in the restored list, so that line
        // stays current; a new line's key would point at nothing and is cleared. Serials taken
        // from the head stay used.
        sale.lines = before;
        if (!accumulated)
            key = 0;
        return touched;
    }
    result.added = true;
    return touched;
}

} // namespace

// The order matters for failures: until the sale is replaced below, an exception or a stopped item
// leaves the caller's sale as it was. A blank item is reported as stopped before anything is read.
GoodsAdded addGoods(const ReadRows& read, Sale& sale, const GoodsTouch& touch, const GoodsSettings& settings,
                    const Decimals& decimals, const AddOnWindow& addOn) {
    const Text item = touch.item.trimmed();
    if (item.empty()) {
        GoodsAdded stopped;
        stopped.stopped = true;
        return stopped;
    }
    GoodsTouched touched = readWith(read, [&](RowSource& source) {
        // touchedGoods is told whether an add-on window exists, so an offer coming back means that
        // addOn can be called.
        return touchedGoods(source, sale, item, touch, settings, decimals, bool(addOn));
    });
    const bool server = settings.kind == GoodsTileKind::Server;
    const Text attached(words::attached.in(settings.english));
    if (touched.offer) {
        // The add-on window, out of the read; what it takes is a line of its own.
        AddOnOffer& offer = *touched.offer;
        addOn(offer);
        // lnRet_ok starts at 0, so a window closed without an answer takes nothing and the goods'
        // lines stay unmarked, ready to earn the offer at the next touch.
        if (offer.lnRet_ok == 1 && offer.lnRet_gqty > Decimal(0)) {
            const Text marked("Y");
            // The "Y" stops these lines from accumulating or counting again. Attached lines are
            // left out because their gnote15 holds the quantity for one unit, which the rescaling
            // needs.
            for (Row& line : touched.sale.lines)
                if (line[opitem_v.goodno].trimmed() == touched.code && line[opitem_v.okind].trimmed() != attached)
                    line.set(opitem_v.gnote15, marked);
            // A fixed promotion price wins. Otherwise the percentage applies to the add-on's list
            // price: 60 at 50 gives 30.
            const Decimal addOnPrice =
                offer.lnPromprice > Decimal(0)
                    ? offer.lnPromprice
                    : (offer.lnPromdis * "0.01"_dec * offer.lnRet_listprice).rounded(decimals.price);
            Row line = opitem_v.blankRow();
            line.set(opitem_v.pkno, takeSerial(touched.sale.head, outp_v.imaxno))
                .set(opitem_v.line_no, touched.lastLine + 1)
                .set(opitem_v.goodno, offer.lcRet_goodno)
                .set(opitem_v.goodname2, offer.lcRet_goodname)
                .set(opitem_v.tradeqty, offer.lnRet_gqty)
                .set(opitem_v.saleprice, addOnPrice)
                .set(opitem_v.saleprice2, addOnPrice)
                .set(opitem_v.cost, offer.lnRet_gcost)
                .set(opitem_v.okind, Text(words::promoted.chinese))
                .set(opitem_v.gnote15, marked);
            touched.sale.lines.push_back(line);
        }
    }
    GoodsAdded result = std::move(touched.result);
    // The notice and dates of the stopped goods go back alone: totals, tax and displays are not
    // computed.
    if (result.stopped)
        return result;
    // From here on the caller's sale holds the touch, also when the invoice read below fails.
    sale = std::move(touched.sale);
    Row& head = sale.head;
    const std::int64_t key = touched.key;

    // The sale's figures.
    result.lines = std::int64_t(sale.lines.size());
    for (const Row& line : sale.lines) {
        result.quantity += line[opitem_v.tradeqty];
        result.amount += server ? line[opitem_v.gamount].rounded(decimals.amount) : lineAmount(line, decimals.amount);
    }
    result.quantity = result.quantity.rounded(decimals.quantity);
    // When the touched line does not exist, as with unknown goods or a refused new line, the last
    // line becomes current. An empty sale has no current line.
    result.current = lineOf(sale, key);
    if (!result.current && !sale.lines.empty())
        result.current = sale.lines.size() - 1;

    // The invoice amount, from the lines' goods when the setting asks.
    Decimal taxable = result.amount, zeroRated;
    if (settings.invoiceFromLines) {
        // The lines are already in the sale when this read fails. The server tile reports the
        // failure and returns before the head's tax amounts, the total and the displays are set;
        // the other kinds pass the exception on.
        try {
            std::tie(taxable, zeroRated) = readWith(read, [&](RowSource& source) {
                // The sums start inside the lambda, so a repeated read begins again at zero.
                Decimal taxed, zero;
                for (const Row& line : sale.lines) {
                    std::optional<Row> g = source.first(goods, {{goods.goodno, line[opitem_v.goodno].trimmed()}});
                    // Goods that cannot be found read as 0 for every flag, so their line is fully
                    // taxable and not zero-rated.
                    auto flag = [&](const NumberField& field) { return g ? (*g)[field].toInt() : 0; };
                    const Decimal amount = lineAmount(line, decimals.amount);
                    if (flag(goods.notaxmk) == 0)
                        taxed += amount;
                    // A flag of 1 proves that the goods row exists, so *g can be read. The goods'
                    // own tax per unit is taken out of the taxable amount: a line of 300 with 3
                    // units at a stax of 10 counts as 270.
                    if (flag(goods.staxmk) == 1 && flag(goods.shmark) == 0)
                        taxed -= (line[opitem_v.tradeqty] * (*g)[goods.stax]).rounded(decimals.amount);
                    // Zero-rated amounts are also in the taxed sum, unless notaxmk keeps them out,
                    // which is why the tax below subtracts them again.
                    if (flag(goods.zmark) == 1)
                        zero += amount;
                }
                return std::pair{taxed, zero};
            });
        } catch (const RemoteError&) {
            if (!server)
                throw;
            result.failed = msg::channelNotMadeFull;
            return result;
        }
    }
    head.set(outp_v.taxamount, taxable).set(outp_v.taxamount0, zeroRated);
    // Without tax on top, the tax the caller passed in is kept. With it, the rate is 5 percent: a
    // taxable 1000 of which 200 is zero-rated gives 800 x 0.05 = 40. When the lines' goods are not
    // consulted, the whole amount is the base.
    result.tax = !touch.taxOnTop             ? touch.tax
                 : settings.invoiceFromLines ? ((taxable - zeroRated) * "0.05"_dec).rounded(decimals.amount)
                                             : (result.amount * "0.05"_dec).rounded(decimals.amount);
    result.total = result.tax + result.amount;

    if (result.current) {
        const Row& line = sale.lines[*result.current];
        result.name = line[opitem_v.goodname2].trimmed();
        const Decimal amount = lineAmount(line, decimals.amount);
        // The pole shows the current line even when nothing was added, so after unknown goods it
        // repeats the last line.
        if (settings.pole)
            result.pole =
                goodsPoleLines(*settings.pole, result.name, line[opitem_v.tradeqty], amount, result.total, decimals);
        // Last, so that a touch refused before, or by a promotion, leaves the customer's screen alone.
        if (settings.secondScreen && result.added && lineOf(sale, key)) {
            // The line is looked up by the touch's key, not through `current`, which may have
            // fallen back to another line.
            const Row& keyed = sale.lines[*lineOf(sale, key)];
            const Text keyedName = keyed[opitem_v.goodname2].trimmed();
            SecondScreenWrites screen;
            // The line is optional but the head is always written. The writes are collected and
            // carried out here in one go, unlike addDish, which hands its list back to the host.
            if (settings.secondScreenLines)
                screen.show(keyed, keyedName);
            screen.head(
                {keyedName, quantityTimesPrice(keyed, decimals), result.lines, result.total.rounded(decimals.amount)});
            screen.write(*settings.secondScreen);
        }
    }
    return result;
}

// The dish's pole lines do most of the work. Layout '2' in English and the layouts other than '0'
// in the other language are put together here from their pieces.
std::vector<std::string> goodsPoleLines(const DishPoleLayout& layout, const Text& name, Decimal quantity,
                                        Decimal amount, Decimal total, const Decimals& decimals) {
    const int w = layout.width;
    if (layout.english) {
        if (layout.layout != '2')
            return dishPoleLines(layout, name, quantity, amount, total, decimals);
        // The price line, two empty lines' worth of blanks, and the total.
        const std::vector<std::string> two = dishPoleLines({'0', true, w}, name, quantity, amount, total, decimals);
        // The pieces are meant for one run of cells, so the gap must be exactly two lines wide:
        // with 20 cells a line it is 40 blanks.
        return {two[0], std::string(std::size_t(2 * w), ' '), two[1]};
    }
    if (layout.layout == '0')
        return dishPoleLines(layout, name, quantity, amount, total, decimals);
    // The double-width name at one or two lines' width, then the figures' line and the subtotal as the dish
    // buttons write them.
    const std::vector<std::string> dish = dishPoleLines(layout, name, quantity, amount, total, decimals);
    // Layout '2' gives the name two lines, so a width of 30 makes 60 cells.
    const int nameCells = layout.layout == '2' ? 2 * w : w;
    // The name is widened before it is encoded and cut, since widening changes how many cells it
    // takes.
    const std::string wideName = big5::encode(widenHalfWidth(name.trimmed().str()));
    // Cutting and then padding gives the name a fixed length, so a short or long name cannot shift
    // the figures behind it. The dish's own name line, dish[0], is replaced by this one.
    return {Text::fromBytes(wideName).cut(nameCells).padded(nameCells), dish[1], dish[2]};
}

} // namespace revoz::pos
