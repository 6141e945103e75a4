// A page's texts as lines of cells, for the formats that have rows instead of positions.
#pragma once

#include "platform/banded/document.h"

namespace revoz::banded {

using TextLine = std::vector<const PlacedItem*>;

/// Top to bottom, and each line left to right.
std::vector<TextLine> textLinesOf(const Page& page);
bool isText(const PlacedItem& item);
/// With Natural resolved.
Style::Align alignmentOf(const Document& document, const PlacedItem& item);

} // namespace revoz::banded
