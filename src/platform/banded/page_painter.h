// Paints finished pages on any device.
#pragma once

#include "platform/banded/document.h"

#include <QFontMetricsF>

class QPagedPaintDevice;
class QPageLayout;
class QPainter;

namespace revoz::banded {

class PagePainter {
public:
    explicit PagePainter(const Document& document);

    /// With the paper's top left corner at the painter's origin.
    void paint(QPainter& painter, const Page& page, double pixelsPerMm) const;

private:
    struct Face {
        QFont font;
        QFontMetricsF metrics;
    };

    void paintText(QPainter& painter, const PlacedItem& item, const QRectF& box) const;

    const Document& document_;
    std::vector<Face> faces_;
};

/// The document's paper, with no margins: a layout has its own.
QPageLayout pageLayoutOf(const Document& document);

/// On a printer or a PDF writer that is set to that page layout; or, scaled, into the `room` (in millimetres) that
/// another paper has. False when the device cannot be opened or written.
bool paintPages(const Document& document, QPagedPaintDevice& device, const PageProgress& progress = {},
                const QRectF& room = {});

} // namespace revoz::banded
