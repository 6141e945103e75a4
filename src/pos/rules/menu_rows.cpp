/*
 * Turns menu, category and dish rows into tile entries and cuts them into pages. Each list is read
 * whole in its table's order, and pageOf then picks the part to show, using pageCount to decide
 * whether a slot goes to the pager. Dishes also draw on their category for style and on the goods
 * master for price.
 */
#include "pos/rules/menu_rows.h"

#include "pos/rules/host_tables.h"

#include <algorithm>

namespace revoz::pos {

Text menuKey(const Text& menu) {
    return Text::fromBytes(menu.padded(10));
}

int pageCount(int entries, int slots) {
    // At least 1, so that a row of one slot does not divide by zero.
    const int perPage = std::max(slots - 1, 1);
    // With 6 slots a page holds 5, so 11 entries make (11 + 4) / 5 = 3 pages; no entries make 0.
    return (entries + perPage - 1) / perPage;
}

std::vector<TileEntry> pageOf(const std::vector<TileEntry>& entries, int page, int slots) {
    const int pages = pageCount(int(entries.size()), slots);
    // The page size must agree with pageCount once there are several pages, or entries would be
    // skipped or repeated.
    return pageSlice(entries, page, pages > 1 ? slots - 1 : slots);
}

std::vector<TileEntry> menuEntries(RowSource& source) {
    std::vector<TileEntry> entries;
    for (const Row& row : source.rows(tsmenu, {}, tsmenu.tsmno))
        entries.push_back({.caption = row[tsmenu.tsmname],
                           .menu = row[tsmenu.tsmno],
                           .colour = row[tsmenu.tsmcolor].toInt(),
                           .backColour = row[tsmenu.tsmbcolor].toInt(),
                           .font = row[tsmenu.tsmfont]});
    return entries;
}

std::vector<TileEntry> categoryEntries(RowSource& source, const Text& menu) {
    std::vector<TileEntry> entries;
    for (const Row& row : source.rows(tsmmk, {{tsmmk.tsmno, menu.trimmed()}}, tsmmk.line_no))
        entries.push_back({.caption = row[tsmmk.mkdname],
                           .menu = row[tsmmk.tsmno],
                           .category = row[tsmmk.pkno].toInt(),
                           .colour = row[tsmmk.tskcolor].toInt(),
                           .backColour = row[tsmmk.tskbcolor].toInt(),
                           .font = row[tsmmk.tskfont]});
    return entries;
}

std::vector<TileEntry> dishEntries(RowSource& source, const Text& menu, std::int64_t category) {
    std::int64_t categoryColour = 0;
    Text categoryFont;
    // Read once for all the dishes; without a category row the colour stays 0 and the font blank,
    // which mean the defaults.
    if (std::optional<Row> row =
            source.first(tsmmk, {{tsmmk.tsmno, menu.trimmed()}, {tsmmk.pkno, Decimal(category)}})) {
        categoryColour = (*row)[tsmmk.tskcolor].toInt();
        categoryFont = (*row)[tsmmk.tskfont];
    }
    std::vector<TileEntry> entries;
    for (const Row& row :
         source.rows(tsmmg, {{tsmmg.tsmno, menu.trimmed()}, {tsmmg.kpkno, Decimal(category)}}, tsmmg.line_no)) {
        Decimal price = row[tsmmg.listprice];
        // A missing master row or a zero master price leaves the menu row's own price in place.
        if (std::optional<Row> master = source.first(goods, {{goods.goodno, row[tsmmg.goodno].trimmed()}});
            master && !(*master)[goods.listprice].isZero())
            price = (*master)[goods.listprice];
        // Zero means no colour of its own, so the category's is used. The back colour has no such
        // fallback.
        const std::int64_t own = row[tsmmg.tsgcolor].toInt();
        entries.push_back({.caption = row[tsmmg.goodname2],
                           .menu = row[tsmmg.tsmno],
                           .category = row[tsmmg.kpkno].toInt(),
                           .dish = row[tsmmg.pkno].toInt(),
                           .goodno = row[tsmmg.goodno],
                           .price = price,
                           .colour = own != 0 ? own : categoryColour,
                           .backColour = row[tsmmg.tsgbcolor].toInt(),
                           .font = row[tsmmg.tsgfont].trimmed().empty() ? categoryFont : row[tsmmg.tsgfont]});
    }
    return entries;
}

std::optional<FontString> parseFontString(const Text& font) {
    const QString text = font.str().trimmed();
    const QStringList parts = text.split(',');
    if (parts.size() < 2 || parts[0].trimmed().isEmpty())
        return std::nullopt;
    FontString parsed{parts[0].trimmed()};
    // "Arial,12," splits into three parts and gives size 12, while "Arial,12" has only two and
    // gives the name alone.
    if (parts.size() >= 3 && !parts[1].trimmed().isEmpty()) {
        bool ok = false;
        const double size = parts[1].trimmed().toDouble(&ok);
        // A size that is not a number, or not above zero, is dropped but the name is kept.
        if (ok && size > 0)
            parsed.size = size;
    }
    return parsed;
}

} // namespace revoz::pos
