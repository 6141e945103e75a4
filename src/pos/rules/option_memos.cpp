/*
 * Turns touches on a dish's options into fixed-width lists and derives the names and add prices
 * from them. The group readers load what the menu tables offer; a touch then parses the current
 * list into entries, applies the group's rules, toggles the entry and writes the list back. The
 * lists are the source of truth: names and totals are rebuilt from list and groups after each
 * accepted seasoning or part touch, so callers must pass the groups the codes came from. A refused
 * touch returns before OptionMemos is changed.
 */
#include "pos/rules/option_memos.h"

#include "pos/rules/host_tables.h"

#include <algorithm>
#include <charconv>

namespace revoz::pos {

namespace {

// Both widths are part of the stored list's layout. Reading and writing share them, so changing
// one makes lists already written unreadable.
constexpr std::size_t codeWidth = 30;
constexpr std::size_t quantityWidth = 5;

// Pads but never cuts: a value wider than the field comes back whole and would shift everything
// after it in a list. touchPart therefore checks the quantity before it is written.
std::string rightAligned(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// Walks the list in steps of 31 bytes, or 36 with a quantity. The same memo must be read with the
// flag it was written with, or the second entry no longer starts at its comma.
std::vector<MemoEntry> entriesOf(const std::string& memo, bool withQuantity) {
    const std::size_t step = 1 + codeWidth + (withQuantity ? quantityWidth : 0);
    std::vector<MemoEntry> entries;
    // The whole entry must fit in what remains, so a shortened last entry is dropped and the
    // substr and the view below stay inside the memo.
    for (std::size_t at = 0; at + step <= memo.size(); at += step) {
        if (memo[at] != ',')
            break; // not a list this program wrote: what follows is not trusted
        MemoEntry entry{memo.substr(at + 1, codeWidth)};
        if (withQuantity) {
            std::string_view digits(memo.data() + at + 1 + codeWidth, quantityWidth);
            // from_chars does not skip leading blanks, so "    3" must lose its padding first. A
            // field with no digits leaves the quantity at 0.
            while (!digits.empty() && digits.front() == ' ')
                digits.remove_prefix(1);
            std::from_chars(digits.data(), digits.data() + digits.size(), entry.quantity);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Writes each code as it is, without padding, so the codes must already be 30 bytes long, as
// selectionCode makes them for a serial of up to ten digits.
std::string memoOf(const std::vector<MemoEntry>& entries, bool withQuantity) {
    std::string memo;
    for (const MemoEntry& entry : entries)
        memo += "," + entry.code + (withQuantity ? rightAligned(entry.quantity, quantityWidth) : "");
    return memo;
}

// Reads the rows that hang on a dish or, when `dish` is null, on its whole category; the caller
// names the key fields because each table has its own.
std::vector<Row> placed(RowSource& source, const Table& table, const TextField& menu, const NumberField& category,
                        const NumberField* dish, const DishPlace& place, const NumberField& order) {
    std::vector<Equal> equal{{menu, place.menu.trimmed()}, {category, Decimal(place.category)}};
    if (dish)
        equal.push_back({*dish, Decimal(place.dish)});
    return source.rows(table, equal, order);
}

/// Whole-number text of an add price, as the names show it: "(+11)" for 10.5.
std::string bracket(Decimal price) {
    // Rounds for display only: an add price of 10.5 shows as "(+11)" while the total still grows
    // by 10.5. A zero price shows no bracket.
    return price.isZero() ? std::string() : "(+" + price.rounded(0).fixed(0) + ")";
}

// Compares without padding, since the group number may come padded from one side and bare from the
// other. The pointer is into `groups` and lives no longer than that vector.
const OptionGroup* groupOf(const std::vector<OptionGroup>& groups, const Text& gtstno) {
    for (const OptionGroup& group : groups)
        if (group.gtstno.trimmed() == gtstno.trimmed())
            return &group;
    return nullptr;
}

// The first 20 bytes of a code are the padded group number, so comparing the full width keeps
// group "A1" apart from "A10".
bool sameGroup(const std::string& code, const Text& group) {
    return code.compare(0, 20, group.padded(20)) == 0;
}

/// The one-choice and limit rules over the group's entries in a list; false when the limit refuses.
Touched applyGroupRules(std::vector<MemoEntry>& entries, const Text& group, const std::string& code,
                        const OptionItem* item) {
    // An item the groups do not list carries no rules and is toggled freely.
    if (!item)
        return {};
    // The touched entry itself is kept, so that the caller's toggle can still find it and untick
    // it. This rule comes first: with `oneflag` set, `maxflag` is not looked at.
    if (item->oneflag > 0) {
        std::erase_if(entries, [&](const MemoEntry& e) { return e.code != code && sameGroup(e.code, group); });
        return {};
    }
    if (item->maxflag > 0) {
        // A chosen item passes even at the limit, because the touch is going to untick it. With a
        // limit of 2 and two others chosen, a third item is refused and the limit is returned for
        // the message.
        const bool chosen =
            std::any_of(entries.begin(), entries.end(), [&](const MemoEntry& e) { return e.code == code; });
        const auto others = std::count_if(entries.begin(), entries.end(), [&](const MemoEntry& e) {
            return e.code != code && sameGroup(e.code, group);
        });
        if (!chosen && others >= item->maxflag)
            return {false, item->maxflag};
    }
    return {};
}

} // namespace

// Group "A1" and serial 7 give "A1", 18 blanks, 9 blanks and "7". Reading, toggling and rebuilding
// all compare this exact text.
std::string selectionCode(const Text& group, std::int64_t serial) {
    return group.padded(20) + rightAligned(serial, 10);
}

std::string sizeCode(std::int64_t serial) {
    return rightAligned(serial, 10);
}

std::vector<MemoEntry> seasoningEntries(const std::string& memo) {
    return entriesOf(memo, false);
}
std::vector<MemoEntry> partEntries(const std::string& memo) {
    return entriesOf(memo, true);
}
std::string seasoningMemo(const std::vector<MemoEntry>& entries) {
    return memoOf(entries, false);
}
std::string partMemo(const std::vector<MemoEntry>& entries) {
    return memoOf(entries, true);
}

bool OptionMemos::hasSeasoning(const std::string& code) const {
    for (const MemoEntry& entry : seasoningEntries(lcOmemo))
        if (entry.code == code)
            return true;
    return false;
}

// A quantity of 0 still means chosen; only the empty optional means that the part is not in the
// list.
std::optional<int> OptionMemos::partQuantity(const std::string& code) const {
    for (const MemoEntry& entry : partEntries(lcPmemo))
        if (entry.code == code)
            return entry.quantity;
    return std::nullopt;
}

const OptionItem* OptionGroup::find(std::int64_t serial) const {
    for (const OptionItem& item : items)
        if (item.serial == serial)
            return &item;
    return nullptr;
}

std::vector<DishSize> dishSizes(RowSource& source, const DishPlace& place) {
    std::vector<DishSize> sizes;
    for (const Row& row : placed(source, tsmmgs, tsmmgs.tsmno, tsmmgs.kpkno, &tsmmgs.gpkno, place, tsmmgs.line_no))
        sizes.push_back({row[tsmmgs.pkno].toInt(), row[tsmmgs.sizename], row[tsmmgs.listprice]});
    return sizes;
}

// The two head tables differ in their key: a dish's own groups are found by menu, category and
// dish, a category's by menu and category alone. The items come from the same table either way.
std::vector<OptionGroup> seasoningGroups(RowSource& source, const DishPlace& place, bool ownGroups) {
    std::vector<Row> heads =
        ownGroups ? placed(source, tsmmgt, tsmmgt.tsmno, tsmmgt.kpkno, &tsmmgt.gpkno, place, tsmmgt.line_no)
                  : placed(source, tsmmkt, tsmmkt.tsmno, tsmmkt.kpkno, nullptr, place, tsmmkt.line_no);
    std::vector<OptionGroup> groups;
    for (const Row& head : heads) {
        OptionGroup group{ownGroups ? head[tsmmgt.gtstno] : head[tsmmkt.gtstno]};
        for (const Row& row : source.rows(tststm, {{tststm.gtstno, group.gtstno}}, tststm.line_no))
            group.items.push_back({row[tststm.pkno].toInt(), row[tststm.tstname], row[tststm.addprice],
                                   int(row[tststm.oneflag].toInt()), int(row[tststm.maxflag].toInt())});
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<OptionGroup> setMealGroups(RowSource& source, const DishPlace& place) {
    std::vector<OptionGroup> groups;
    for (const Row& head : placed(source, tsmmgp, tsmmgp.tsmno, tsmmgp.kpkno, &tsmmgp.gpkno, place, tsmmgp.line_no)) {
        OptionGroup group{head[tsmmgp.gtstno]};
        // Without a head row the group keeps its defaults: each add price counts once and no fixed
        // group price applies.
        if (std::optional<Row> setHead = source.first(tststg, {{tststg.gtstno, group.gtstno}})) {
            group.addmark = int((*setHead)[tststg.addmark].toInt());
            group.taddpri = (*setHead)[tststg.taddpri];
        }
        for (const Row& row : source.rows(tststgi, {{tststgi.gtstno, group.gtstno}}, tststgi.line_no))
            group.items.push_back({row[tststgi.pkno].toInt(), row[tststgi.pkgoodname], row[tststgi.addprice],
                                   int(row[tststgi.oneflag].toInt()), int(row[tststgi.maxflag].toInt()),
                                   int(row[tststgi.qtyflag].toInt()), row[tststgi.goodno]});
        groups.push_back(std::move(group));
    }
    return groups;
}

void touchSize(OptionMemos& memos, const std::vector<DishSize>& sizes, std::int64_t serial) {
    const std::string code = sizeCode(serial);
    // Touching the chosen size again empties the list. The loop below then matches nothing,
    // because a size code is at least ten characters long, and the price stays at the 0 set here.
    memos.lcSmemo = memos.lcSmemo == code ? std::string() : code;
    memos.lnSizeprice = 0;
    QString names;
    for (const DishSize& size : sizes)
        if (sizeCode(size.serial) == memos.lcSmemo) {
            names += "," + size.name.trimmed().str();
            memos.lnSizeprice = size.price;
        }
    // Each name was added with a comma before it; mid(1) drops the first one and leaves an empty
    // text empty.
    memos.lcSmemon = Text(names.mid(1));
}

Touched touchSeasoning(OptionMemos& memos, const std::vector<OptionGroup>& groups, const Text& group,
                       std::int64_t serial) {
    const std::string code = selectionCode(group, serial);
    const OptionGroup* owner = groupOf(groups, group);
    std::vector<MemoEntry> entries = seasoningEntries(memos.lcOmemo);
    // The rules work on the local entries, and before the toggle, so that the limit is judged on
    // the choices as they stood before this touch.
    Touched touched = applyGroupRules(entries, group, code, owner ? owner->find(serial) : nullptr);
    if (!touched.done)
        return touched;
    // Erasing doubles as the test: nothing removed means the item was not chosen, so it is added.
    if (std::erase_if(entries, [&](const MemoEntry& e) { return e.code == code; }) == 0)
        entries.push_back({code});
    memos.lcOmemo = seasoningMemo(entries);
    rebuildSeasonings(memos, groups);
    return touched;
}

Touched touchPart(OptionMemos& memos, const std::vector<OptionGroup>& groups, const Text& group, std::int64_t serial,
                  const std::function<std::int64_t()>& quantity, int amountDecimals) {
    const std::string code = selectionCode(group, serial);
    const OptionGroup* owner = groupOf(groups, group);
    const OptionItem* item = owner ? owner->find(serial) : nullptr;
    std::vector<MemoEntry> entries = partEntries(memos.lcPmemo);
    Touched touched = applyGroupRules(entries, group, code, item);
    if (!touched.done)
        return touched;
    // Only adding a part asks for a quantity; unticking it does not.
    if (std::erase_if(entries, [&](const MemoEntry& e) { return e.code == code; }) == 0) {
        // The callback is tested as well as the flag, since calling an empty std::function throws.
        // Without either, the quantity is 1.
        const std::int64_t asked = item && item->qtyflag == 1 && quantity ? quantity() : 1;
        // Returning here also discards the erasures applyGroupRules made in `entries`, so a
        // one-choice part refused for its quantity leaves the group's earlier choice in place.
        if (asked > largestPartQuantity)
            return {.done = false, .tooMany = true};
        entries.push_back({code, asked <= 0 ? 1 : int(asked)});
    }
    memos.lcPmemo = partMemo(entries);
    rebuildParts(memos, groups, amountDecimals);
    return touched;
}

// Names follow the order of the groups and their items, not the order of touching. An entry whose
// group or item is not in `groups` stays in the list but adds no name and no price.
void rebuildSeasonings(OptionMemos& memos, const std::vector<OptionGroup>& groups) {
    QString names;
    Decimal total;
    for (const OptionGroup& group : groups)
        for (const OptionItem& item : group.items)
            if (memos.hasSeasoning(selectionCode(group.gtstno, item.serial))) {
                names += "," + item.name.trimmed().str() + QString::fromStdString(bracket(item.addprice));
                total += item.addprice;
            }
    memos.lcOmemon = Text(names.mid(1));
    memos.lnOaddprice = total;
}

void rebuildParts(OptionMemos& memos, const std::vector<OptionGroup>& groups, int amountDecimals) {
    QString names;
    Decimal total;
    for (const OptionGroup& group : groups) {
        Decimal groupTotal;
        bool chosen = false;
        for (const OptionItem& item : group.items) {
            std::optional<int> quantity = memos.partQuantity(selectionCode(group.gtstno, item.serial));
            if (!quantity)
                continue;
            chosen = true;
            Decimal price = item.addprice;
            // With an add price of 10 and a quantity of 3, the part costs 30 when `addmark` is set
            // and 10 when it is 0. A quantity that was read as 0 counts as 1.
            if (group.addmark != 0)
                price = (item.addprice * Decimal(*quantity <= 0 ? 1 : *quantity)).rounded(amountDecimals);
            names += "," + item.name.trimmed().str() + QString::fromStdString(bracket(price));
            groupTotal += price;
        }
        // The fixed price replaces the sum of the parts, but the names keep their own brackets:
        // parts of 30 and 10 under a fixed price of 25 add 25.
        if (chosen && group.taddpri > Decimal(0))
            groupTotal = group.taddpri;
        total += groupTotal;
    }
    memos.lcPmemon = Text(names.mid(1));
    memos.lnPaddprice = total;
}

} // namespace revoz::pos
