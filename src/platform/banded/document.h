// Finished pages, free of any device. The printer, the previews, the search and every converter read these.
#pragma once

#include "platform/banded/layout.h"
#include "platform/values/value.h"

#include <QImage>

namespace revoz::banded {

struct PlacedItem {
    LayoutItem::Kind kind = LayoutItem::Kind::Text;
    QRectF box;    ///< on the page
    int style = 0; ///< an index into the document's styles, whose font and size are filled in
    QString text;  ///< one line, as it is printed
    Value value;   ///< of a field: a number or a date stays one
    QImage image;
    Band::Kind band = Band::Kind::Detail;
};

using Page = std::vector<PlacedItem>;

using PageProgress = std::function<void(std::size_t pagesDone)>;

struct Document {
    QString title;
    QSizeF paper;
    PrinterSetup printer;
    std::vector<Style> styles;
    std::vector<Page> pages;
};

} // namespace revoz::banded
