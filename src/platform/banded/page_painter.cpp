/*
 * Draws the placed items of a finished document through a QPainter, whatever the device's
 * resolution. paintPages opens the device and hands its pages one by one to a PagePainter, which
 * scales the painter so that fonts, boxes and measured widths share one unit. Fonts and their
 * metrics are built once per style, in the order of the document's styles, so an item's style
 * index finds both. PagePainter keeps a reference to the document, which must outlive it.
 */
#include "platform/banded/page_painter.h"

#include "platform/banded/text_lines.h"
#include "platform/banded/typesetting.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace revoz::banded {
namespace {

/// A text may be narrowed this far before its end is left out. A number is narrowed as far as it takes.
constexpr double narrowestText = 0.75;

} // namespace

PagePainter::PagePainter(const Document& document) : document_(document) {
    for (const Style& style : document.styles)
        faces_.push_back({fontOf(style), QFontMetricsF(fontOf(style))});
}

void PagePainter::paint(QPainter& painter, const Page& page, double pixelsPerMm) const {
    painter.save();
    painter.scale(pixelsPerMm / unitsPerMm, pixelsPerMm / unitsPerMm);
    int textStyle = -1; // the one the painter is set to
    for (const PlacedItem& item : page) {
        const Style& style = document_.styles[item.style];
        const QRectF box(item.box.topLeft() * unitsPerMm, item.box.size() * unitsPerMm);
        if (style.fill.isValid())
            painter.fillRect(box, style.fill);
        if (isText(item)) {
            if (std::exchange(textStyle, item.style) != item.style) {
                painter.setPen(style.colour);
                painter.setFont(faces_[item.style].font);
            }
            paintText(painter, item, box);
        } else if (item.kind == LayoutItem::Kind::Picture) {
            const QSizeF size = QSizeF(item.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(box.topLeft(), size), item.image);
        } else if (style.pen > 0) {
            // The pen now belongs to a line or box, so the next text must set its own again, even
            // in the style used last.
            textStyle = -1;
            painter.setPen(QPen(style.colour, style.pen * unitsPerMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            item.kind == LayoutItem::Kind::Line ? painter.drawLine(box.topLeft(), box.bottomRight())
                                                : painter.drawRect(box);
        }
    }
    painter.restore();
}

void PagePainter::paintText(QPainter& painter, const PlacedItem& item, const QRectF& box) const {
    const Face& face = faces_[item.style];
    const Style::Align align = alignmentOf(document_, item);
    QString text = item.text.contains('\n') ? item.text.simplified() : item.text;
    // Centres the height of the font in the box: with ascent 8, descent 2 and the centre at 10,
    // the baseline is 13 and the text runs from 5 to 15.
    const double baseline = box.center().y() + (face.metrics.ascent() - face.metrics.descent()) / 2;
    // Measuring costs as much as drawing, and no character is wider than the font is high.
    if (align == Style::Align::Left && double(text.size()) * face.font.pixelSize() <= box.width())
        return painter.drawText(QPointF(box.left(), baseline), text);

    double width = face.metrics.horizontalAdvance(text);
    if (width <= box.width()) {
        const double share = align == Style::Align::Left ? 0 : align == Style::Align::Center ? 0.5 : 1;
        return painter.drawText(QPointF(box.left() + (box.width() - width) * share, baseline), text);
    }
    // A text field of width 100 in a box of 60 falls below 75, so it is cut to at most 80 and then
    // squeezed by 60/80, which is 0.75. Labels and numbers skip this and are squeezed whole.
    if (item.value.is<Text>() && item.kind == LayoutItem::Kind::Field && box.width() < width * narrowestText) {
        text = face.metrics.elidedText(text, Qt::ElideRight, box.width() / narrowestText);
        // The shortened text may be narrower than the box; the larger width keeps the scale below
        // from stretching it.
        width = std::max(face.metrics.horizontalAdvance(text), box.width());
    }
    painter.save();
    painter.translate(box.left(), baseline);
    painter.scale(std::max(box.width(), 1.0) / width, 1);
    painter.drawText(QPointF(), text);
    painter.restore();
}

QPageLayout pageLayoutOf(const Document& document) {
    const QSizeF paper = document.paper;
    // A standard sheet on its side is landscape. Any other size is fed as it is, and must not snap to a standard one.
    const QPageSize upright(paper.width() > paper.height() ? paper.transposed() : paper, QPageSize::Millimeter, {},
                            QPageSize::ExactMatch);
    if (upright.id() != QPageSize::Custom)
        return {upright, paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
    return {QPageSize(paper, QPageSize::Millimeter, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}};
}

bool paintPages(const Document& document, QPagedPaintDevice& device, const PageProgress& progress, const QRectF& room) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const PagePainter pages(document);
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    // The smaller ratio keeps the proportions: paper of 210 by 297 in a room of 190 by 277 is
    // scaled by 0.905, not 0.933.
    const double scale =
        room.isEmpty() ? 1 : std::min(room.width() / document.paper.width(), room.height() / document.paper.height());
    painter.translate(room.topLeft() * pixelsPerMm);
    for (std::size_t done = 0; done < document.pages.size(); ++done) {
        // begin has already opened the first page, so a new one is asked for only before the later
        // ones.
        if (done > 0 && !device.newPage())
            return false;
        pages.paint(painter, document.pages[done], pixelsPerMm * scale);
        if (progress)
            progress(done + 1);
    }
    return painter.end();
}

} // namespace revoz::banded
