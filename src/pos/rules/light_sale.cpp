/*
 * Builds and reprices the lines of a light-edition sale. A touched goods becomes a main line plus
 * one line per set component, tied together by a shared group number. Switching a taste rewrites
 * the taste list of one line and then the price of the group's main line, found through that
 * number and the word that marks components. Rows are read through readWith before the sale is
 * altered. The same marking words must be used for adding, switching and counting, because the
 * line kinds are recognised by comparing them.
 */
#include "pos/rules/light_sale.h"

#include "pos/rules/host_tables.h"
#include "pos/rules/pole_display.h"
#include "schema/st.h"

namespace revoz::pos {

namespace {

// One entry is 11 bytes: the comma and the code filled with blanks to 10. The fixed width lets the
// list be walked in steps without searching for commas.
std::string tasteEntry(const Text& code) {
    return "," + code.trimmed().padded(10);
}

/// A stored list loses the blanks that end its last entry: each entry is a comma and 10 bytes again.
std::string entries(std::string list) {
    // Rounds the length up to a multiple of 11: a stored ",A1" has 3 bytes and grows to (3 + 10) /
    // 11 * 11 = 11. An empty list stays empty, and a full one is unchanged.
    const std::size_t size = tasteEntry(Text()).size();
    list.resize((list.size() + size - 1) / size * size, ' ');
    return list;
}

std::string wide(const std::string& ascii) {
    return big5::encode(widenHalfWidth(QString::fromLatin1(ascii.c_str())));
}

} // namespace

LineWords LineWords::of(const HostState& state, bool english) {
    if (!english)
        return {};
    // The order must follow the members of LineWords: attached, service, discount. Trimming
    // matters because the line kinds are trimmed before they are compared with these words.
    return {state._xAttachname.trimmed(), state._xService.trimmed(), state._xDiscountname.trimmed()};
}

std::vector<TileEntry> lightMenuEntries(RowSource& source) {
    std::vector<TileEntry> entries;
    for (const Row& row : source.rows(tsmenu, {{tsmenu.showmk, Decimal(1)}}, tsmenu.tsmno))
        entries.push_back({row[tsmenu.tsmname], row[tsmenu.tsmno]});
    return entries;
}

std::vector<TileEntry> lightGoodsEntries(RowSource& source, const Text& menu) {
    std::vector<TileEntry> entries;
    for (const Row& row : source.rows(tsmenui, {{tsmenui.tsmno, menu.trimmed()}}, tsmenui.goodname)) {
        TileEntry entry{row[tsmenui.goodname], row[tsmenui.tsmno]};
        entry.dish = row[tsmenui.pkno].toInt();
        // This is the plain menu price; customer, members' and period prices are worked out only
        // when addLightGoods adds the goods.
        entry.price = row[tsmenui.saleprice];
        entries.push_back(entry);
    }
    return entries;
}

std::vector<TileEntry> tasteEntries(RowSource& source) {
    std::vector<TileEntry> entries;
    for (const Row& row : source.rows(taste, {}, taste.tasteno)) {
        TileEntry entry{row[taste.taname]};
        entry.goodno = row[taste.tasteno];
        entry.price = row[taste.taprice];
        entries.push_back(entry);
    }
    return entries;
}

void addLightGoods(const ReadRows& read, Sale& sale, const LightTouch& touch, const LightSettings& settings,
                   const Decimals& decimals) {
    const Text menu = menuKey(touch.menu).trimmed();
    struct Read {
        Text menuName;
        std::optional<Row> item;
        std::vector<Row> components;
        Decimal customerRate;
    };
    const Text customer = sale.head[outp_v.ctmno].trimmed();
    const Read got = readWith(read, [&](RowSource& source) {
        Read r;
        if (std::optional<Row> row = source.first(tsmenu, {{tsmenu.tsmno, menu}}))
            r.menuName = (*row)[tsmenu.tsmname].trimmed();
        r.item = source.first(tsmenui, {{tsmenui.tsmno, menu}, {tsmenui.pkno, Decimal(touch.key)}});
        if (settings.onServer && settings.customerPricing != '0')
            if (std::optional<Row> row = source.first(ctm, {{ctm.ctmno, customer}}))
                r.customerRate = (*row)[ctm.discrate];
        // Only a set meal has its components read, by the same menu and key as the goods itself.
        if (r.item && (*r.item)[tsmenui.goodtype] == Decimal(2))
            r.components =
                source.rows(lightTststg, {{lightTststg.tsmno, menu}, {lightTststg.pkno, Decimal(touch.key)}});
        return r;
    });
    // When the key finds no goods, a blank row stands in, so a line is still added under the
    // touched name.
    const Row item = got.item.value_or(tsmenui.blankRow());
    Decimal price = item[tsmenui.saleprice];
    // The rate is a percentage: a price of 200 at rate 90 gives 200 * 90 * 0.01 = 180. A rate of
    // zero, also the result when no customer row is found, leaves the price alone.
    if (settings.onServer && settings.customerPricing == '1' && !got.customerRate.isZero())
        price = (price * got.customerRate * "0.01"_dec).rounded(decimals.price);
    if (settings.onServer && settings.customerPricing == '2' && !item[tsmenui.mebprice].isZero())
        price = item[tsmenui.mebprice];
    const Date from = item[tsmenui.probdate], to = item[tsmenui.proedate];
    // Both end days count, and a period with either date blank is ignored. Coming last, the period
    // price replaces a customer or members' price, and it applies off the server path too.
    if (!from.empty() && !to.empty() && from <= touch.today && touch.today <= to)
        price = item[tsmenui.proprice];

    Row& head = sale.head;
    // The main line takes its serial here, ahead of its components, which get theirs in the last
    // loop. The group number is what later links them.
    const std::int64_t serial = takeSerial(head, outp_v.imaxno), group = takeSerial(head, outp_v.bmaxno);
    std::int64_t number = lastLineNumber(sale.lines) + 1;
    Row main = opitem_v.blankRow();
    main.set(opitem_v.goodname2, touch.name.trimmed())
        .set(opitem_v.tradeqty, 1)
        .set(opitem_v.saleprice, price)
        .set(opitem_v.saleprice2, price)
        .set(opitem_v.pkno, serial)
        .set(opitem_v.cost, item[tsmenui.cost])
        .set(opitem_v.bpkno, group)
        .set(opitem_v.line_no, number)
        .set(opitem_v.tsmno, menu)
        .set(opitem_v.tsgno, touch.key)
        .set(opitem_v.notdis, item[tsmenui.nodismk])
        .set(opitem_v.mkdname, got.menuName)
        .set(opitem_v.goodno, settings.onServer ? item[tsmenui.goodno] : Text());
    sale.lines.push_back(main);
    for (const Row& component : got.components) {
        Row line = opitem_v.blankRow();
        line.set(opitem_v.goodname2, Text("-") + component[lightTststg.goodname].trimmed())
            .set(opitem_v.listprice, component[lightTststg.saleprice])
            .set(opitem_v.okind, settings.words.attached)
            .set(opitem_v.tradeqty, 1)
            .set(opitem_v.mkdname, got.menuName)
            .set(opitem_v.bpkno, group)
            .set(opitem_v.tsmno, menu)
            .set(opitem_v.tsgno, touch.key)
            .set(opitem_v.line_no, ++number);
        sale.lines.push_back(line);
    }
    // Lines without a serial take the next ones, in the sale's order.
    for (Row& line : sale.lines)
        if (line[opitem_v.pkno].isZero())
            line.set(opitem_v.pkno, takeSerial(head, outp_v.imaxno));
}

bool hasTaste(const std::string& stored, const Text& code) {
    const std::string entry = tasteEntry(code), list = entries(stored);
    // Stepping by whole entries compares the padding too, so code "A1" does not match a stored
    // "A10".
    for (std::size_t at = 0; at + entry.size() <= list.size(); at += entry.size())
        if (list.compare(at, entry.size(), entry) == 0)
            return true;
    return false;
}

std::size_t switchTaste(const ReadRows& read, Sale& sale, std::size_t at, const Text& code, bool on,
                        const LineWords& words) {
    const std::vector<TileEntry> tastes = readWith(read, [](RowSource& source) { return tasteEntries(source); });
    Row& line = sale.lines[at];
    std::string list = entries(line[opitem_v.omemo].bytes());
    const std::string entry = tasteEntry(code);
    if (on) {
        // Switching on a taste that is already held adds no second entry.
        if (!hasTaste(list, code))
            list += entry;
    } else {
        std::string kept;
        // Copies every entry except the given code, which keeps the order of the others.
        for (std::size_t i = 0; i + entry.size() <= list.size(); i += entry.size())
            if (list.compare(i, entry.size(), entry) != 0)
                kept += list.substr(i, entry.size());
        list = kept;
    }
    // Adds up the table's current prices, counting each taste row once; a listed code that has no
    // row adds nothing.
    auto price = [&](const std::string& of) {
        Decimal sum;
        for (const TileEntry& t : tastes)
            if (hasTaste(of, t.goodno))
                sum += t.price;
        return sum;
    };
    // The names follow the order of the taste table, by code, not the order in which they were
    // chosen.
    Text names;
    for (const TileEntry& t : tastes)
        if (hasTaste(list, t.goodno))
            names = names.empty() ? t.caption.trimmed() : names + Text(",") + t.caption.trimmed();
    line.set(opitem_v.rem, names).set(opitem_v.omemo, Text::fromBytes(list)).set(opitem_v.oaddpri, price(list));

    // A set's main line carries its own tastes and its components'.
    const Decimal group = line[opitem_v.bpkno];
    std::optional<std::size_t> main;
    if (line[opitem_v.okind].trimmed() != words.attached)
        main = at;
    else
        for (std::size_t i = 0; i < sale.lines.size() && !main; ++i)
            if (sale.lines[i][opitem_v.bpkno] == group && sale.lines[i][opitem_v.okind].trimmed() != words.attached)
                main = i;
    // A component whose group has no main line keeps its new tastes, but no price is changed.
    if (!main)
        return at;
    Row& head = sale.lines[*main];
    // The main line's own part is recomputed from its list, because its stored oaddpri already
    // includes the components' and would count them again at each switch.
    Decimal added = price(head[opitem_v.omemo].bytes());
    for (const Row& other : sale.lines)
        if (other[opitem_v.bpkno] == group && other[opitem_v.okind].trimmed() == words.attached)
            added += other[opitem_v.oaddpri];
    // Starting from saleprice2 keeps repeated switches from piling up: 100 with own tastes of 10
    // and a component's 5 gives oaddpri 15 and a price of 115, plus paddpri.
    head.set(opitem_v.oaddpri, added)
        .set(opitem_v.saleprice, head[opitem_v.saleprice2] + added + head[opitem_v.paddpri]);
    return *main;
}

Decimal lightQuantity(const std::vector<Row>& lines, const LineWords& words) {
    Decimal count;
    for (const Row& line : lines) {
        const Text kind = line[opitem_v.okind].trimmed(), name = line[opitem_v.goodname2].trimmed();
        // The leading "-" is what addLightGoods puts before a component's name, so components are
        // skipped even if their kind word differs.
        if (kind == words.discount || kind == words.attached || name == words.service || name.beginsWith(Text("-")))
            continue;
        // Each line is rounded before it is added: two lines of 1.4 count as 2, not 2.8.
        count += line[opitem_v.tradeqty].rounded(0);
    }
    return count;
}

std::vector<std::string> lightPoleLines(bool chinese, const Text& name, Decimal quantity, Decimal amount, Decimal total,
                                        const Decimals& decimals) {
    if (!chinese)
        return dishPoleLines({'0', true, 20}, name, quantity, amount, total, decimals);
    const std::string sum = Text::fromBytes(fixedNumber(total, 7, decimals.amount)).trimmed().bytes();
    auto fitted = [](const std::string& bytes) { return Text::fromBytes(bytes).padded(30); };
    // The label takes 6 bytes in Big5 and the 12 widened characters 24, which fills the 30. A
    // total of "125" gets 9 blanks before it; the min keeps the unsigned subtraction from wrapping
    // on a longer one.
    return {fitted(big5::encode(widenHalfWidth(name.trimmed().str()))),
            fitted(wide("X" + fixedNumber(quantity, 5, decimals.quantity) + "  " +
                        fixedNumber(amount, 7, decimals.amount))),
            fitted(Text("小計：").bytes() + wide(std::string(12 - std::min<std::size_t>(sum.size(), 12), ' ') + sum))};
}

} // namespace revoz::pos
