// What the three ordering rows show: the menus, the categories of a menu and the dishes of a category, a page at a
// time. A row of n slots that needs more than one page holds n − 1 entries a page and gives its last slot to the
// pager.
#pragma once

#include "pos/rules/row_source.h"

#include <optional>
#include <vector>

namespace revoz::pos {

/// One entry of a row, with the style its table gives it (0 and blank for the defaults).
struct TileEntry {
    Text caption;
    Text menu;
    std::int64_t category = 0;
    std::int64_t dish = 0;
    Text goodno;
    Decimal price;
    std::int64_t colour = 0;
    std::int64_t backColour = 0;
    Text font;
};

/// The menu number as it is compared: exactly 10 bytes.
Text menuKey(const Text& menu);

/// Entries ÷ (slots − 1), rounded up.
int pageCount(int entries, int slots);
/// The entries of page `page` (from 1), `perPage` to a page.
template <class Entry>
std::vector<Entry> pageSlice(const std::vector<Entry>& entries, int page, int perPage) {
    std::vector<Entry> shown;
    for (int i = perPage * (page - 1); i >= 0 && i < perPage * page && i < int(entries.size()); ++i)
        shown.push_back(entries[std::size_t(i)]);
    return shown;
}
/// The entries of page `page` (from 1) of a row of `slots`: all of them on one page, else slots − 1 a page.
std::vector<TileEntry> pageOf(const std::vector<TileEntry>& entries, int page, int slots);

/// All menus, by number.
std::vector<TileEntry> menuEntries(RowSource& source);
/// The categories of a menu, by line number.
std::vector<TileEntry> categoryEntries(RowSource& source, const Text& menu);
/// The dishes of a category, by line number, each at the goods master's price, or its menu row's when the master
/// has none. Their colour is the dish's own, else the category's; so is their font.
std::vector<TileEntry> dishEntries(RowSource& source, const Text& menu, std::int64_t category);

/// A font string "name,size,": the name, and the size when the string has a second comma. None when the string
/// has no comma or its name is blank.
struct FontString {
    QString name;
    std::optional<double> size;
};
std::optional<FontString> parseFontString(const Text& font);

} // namespace revoz::pos
