/*
 * Reads the menu tables into the entries that the option window draws as tiles. The window's two
 * levels come from separate calls: a group function gives the groups of a dish, and the group
 * number in such an entry is what optionItemEntries needs to list the items. Rows keep their
 * line_no order throughout.
 */
#include "pos/rules/option_rows.h"

#include "pos/rules/host_tables.h"

namespace revoz::pos {

namespace {

// Builds the key for a dish, or for its category when `dish` is null; place.dish is then ignored.
std::vector<Equal> dishOf(const TextField& menu, const NumberField& category, const NumberField* dish,
                          const DishPlace& place) {
    std::vector<Equal> equal{{menu, place.menu.trimmed()}, {category, Decimal(place.category)}};
    if (dish)
        equal.push_back({*dish, Decimal(place.dish)});
    return equal;
}

} // namespace

std::vector<OptionEntry> seasoningGroupEntries(RowSource& source, const DishPlace& place, bool ownGroups) {
    const std::vector<Row> heads =
        ownGroups ? source.rows(tsmmgt, dishOf(tsmmgt.tsmno, tsmmgt.kpkno, &tsmmgt.gpkno, place), tsmmgt.line_no)
                  : source.rows(tsmmkt, dishOf(tsmmkt.tsmno, tsmmkt.kpkno, nullptr, place), tsmmkt.line_no);
    std::vector<OptionEntry> entries;
    for (const Row& head : heads) {
        const Text group = ownGroups ? head[tsmmgt.gtstno] : head[tsmmkt.gtstno];
        // The head row holds only the group's number here, so the caption takes one more lookup
        // per group. A group without a name row still gets an entry, with an empty caption, so it
        // can still be opened.
        const std::optional<Row> named = source.first(tstst, {{tstst.gtstno, group.trimmed()}});
        entries.push_back({.caption = named ? (*named)[tstst.gtstname] : Text(), .group = group});
    }
    return entries;
}

std::vector<OptionEntry> setMealGroupEntries(RowSource& source, const DishPlace& place) {
    std::vector<OptionEntry> entries;
    // Set-meal heads carry their own caption, so no second lookup is needed. Serial and price keep
    // their defaults, as they belong to items.
    for (const Row& head :
         source.rows(tsmmgp, dishOf(tsmmgp.tsmno, tsmmgp.kpkno, &tsmmgp.gpkno, place), tsmmgp.line_no))
        entries.push_back({.caption = head[tsmmgp.pkname], .group = head[tsmmgp.gtstno]});
    return entries;
}

std::vector<OptionEntry> optionItemEntries(RowSource& source, bool setMeal, const Text& group) {
    std::vector<OptionEntry> entries;
    if (setMeal) {
        // The values are given by position and must follow the field order of OptionEntry. The
        // serial is the same pkno that option_memos.cpp builds its codes from, which is how a tile
        // is matched to its list entry.
        for (const Row& row : source.rows(tststgi, {{tststgi.gtstno, group.trimmed()}}, tststgi.line_no))
            entries.push_back({row[tststgi.pkgoodname], row[tststgi.gtstno], row[tststgi.pkno].toInt(),
                               row[tststgi.addprice], row[tststgi.gfontcolor].toInt(), row[tststgi.bbackcolor].toInt(),
                               row[tststgi.gfontname]});
    } else {
        for (const Row& row : source.rows(tststm, {{tststm.gtstno, group.trimmed()}}, tststm.line_no))
            entries.push_back({row[tststm.tstname], row[tststm.gtstno], row[tststm.pkno].toInt(), row[tststm.addprice],
                               row[tststm.gfontcolor].toInt(), row[tststm.bbackcolor].toInt(), row[tststm.gfontname]});
    }
    return entries;
}

} // namespace revoz::pos
