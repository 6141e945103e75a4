/*
 * Sorts a page's non-empty texts by the height of their centres, cuts them into lines, and orders
 * each line by left edge. The lines point into the page, so the page must outlive them.
 */
#include "platform/banded/text_lines.h"

namespace revoz::banded {

bool isText(const PlacedItem& item) {
    return item.kind == LayoutItem::Kind::Text || item.kind == LayoutItem::Kind::Field;
}

Style::Align alignmentOf(const Document& document, const PlacedItem& item) {
    const Style::Align align = document.styles[item.style].align;
    if (align != Style::Align::Natural)
        return align;
    return item.value.is<Decimal>() ? Style::Align::Right : Style::Align::Left;
}

std::vector<TextLine> textLinesOf(const Page& page) {
    constexpr double sameLine = 1.5;
    TextLine texts;
    for (const PlacedItem& item : page) {
        if (isText(item) && !item.text.isEmpty())
            texts.push_back(&item);
    }
    const auto height = [](const PlacedItem* item) { return item->box.center().y(); };
    std::ranges::stable_sort(texts, {}, height);
    std::vector<TextLine> lines;
    for (const PlacedItem* item : texts) {
        // Measured from the line's first item, not the previous one, so a line cannot drift
        // downwards: centres at 10, 11 and 12 give one line of 10 and 11 and another of 12.
        if (lines.empty() || height(item) - height(lines.back().front()) > sameLine)
            lines.emplace_back();
        lines.back().push_back(item);
    }
    for (TextLine& line : lines)
        std::ranges::stable_sort(line, {}, [](const PlacedItem* item) { return item->box.left(); });
    return lines;
}

} // namespace revoz::banded
