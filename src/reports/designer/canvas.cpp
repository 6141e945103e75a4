/*
 * Draws the draft's bands and turns mouse and keys into edits of the draft. The widget keeps no
 * layout of its own: painting and hit tests both read the draft and take their positions from
 * topOf and boxOf, so an item is hit where it is drawn. A mouse press settles the kind of drag and
 * records the starting boxes, and the moves that follow are reckoned from those. The widget's size
 * depends on the paper and the bands' heights, so refresh has to follow a change of the draft.
 */
#include "reports/designer/canvas.h"

#include "framework/look.h"
#include "platform/banded/page_painter.h"

#include <QPainter>
#include <QtEvents>

namespace revoz {

using namespace banded;

namespace {

constexpr double scale = 4.6; // pixels for a millimetre
// The ruler's measure serves as the height of the top ruler and as the width of the left one; a
// strip is the caption bar below each band.
constexpr double ruler = 24, strip = 20;

// Rounds to the nearest half millimetre: 3.3 becomes round(6.6) / 2 = 3.5.
double snapped(double mm) {
    return std::round(mm * 2) / 2;
}

/// Items that print only under a condition may share their place with others, as alternatives of which the report
/// prints one. The sketch draws one of each such set, the selected item when it is among them, so that their texts do
/// not run over each other; the others keep their outlines and are reached by Tab.
std::vector<bool> drawnOf(const Band& band, int selected) {
    // Boxes that merely touch are neighbours; alternatives cover most of each other.
    const auto shared = [](const QRectF& one, const QRectF& other) {
        const QRectF common = one.intersected(other);
        const auto area = [](const QRectF& box) { return box.width() * box.height(); };
        // Two boxes of 30 x 5 that are 10 mm apart sideways have 100 of 150 in common and count as
        // shared; 20 mm apart they have 50 and do not.
        return area(common) > 0.5 * std::min(area(one), area(other));
    };
    const auto written = [](const LayoutItem& item) {
        return item.kind != LayoutItem::Kind::Box && item.kind != LayoutItem::Kind::Line;
    };
    std::vector<bool> drawn(band.items.size(), true);
    for (int i = 0; i < int(band.items.size()); ++i) {
        const LayoutItem& item = band.items[i];
        // Compares with earlier items that are still drawn, and stops once this one has given way.
        // Boxes and lines take no part, as they have no text to run over.
        for (int j = 0; j < i && drawn[i] && written(item); ++j) {
            const LayoutItem& earlier = band.items[j];
            // At least one of the two needs a condition, since two unconditional items would both
            // print. The later one gives way, unless it is the selected one.
            if (drawn[j] && written(earlier) && !(item.when.isEmpty() && earlier.when.isEmpty()) &&
                shared(item.box, earlier.box))
                drawn[i == selected ? j : i] = false;
        }
    }
    return drawn;
}

/// A band as a page of its own, with each item showing its source.
Document sketchOf(const Layout& layout, const Band& band, int selected) {
    Document sketch{.pages = {{}}};
    const std::vector<bool> drawn = drawnOf(band, selected);
    for (int i = 0; i < int(band.items.size()); ++i) {
        const LayoutItem& item = band.items[i];
        if (!drawn[i])
            continue;
        Style& style = sketch.styles.emplace_back(item.style);
        // An item without a font or size of its own takes the layout's, as the sketch passes on
        // nothing but styles.
        style.font = style.font.isEmpty() ? layout.font : style.font;
        style.size = style.size > 0 ? style.size : layout.fontSize;
        const bool computed = item.kind == LayoutItem::Kind::Field || item.kind == LayoutItem::Kind::Picture;
        if (computed)
            style.colour = QColor(0x1F, 0x5F, 0xB0);
        // A picture is shown as a field, so that the name of its source appears in place of the
        // image. The style added above is the last one, hence size - 1.
        sketch.pages[0].push_back({computed ? LayoutItem::Kind::Field : item.kind, item.box,
                                   int(sketch.styles.size()) - 1,
                                   (item.total == LayoutItem::Total::None ? "" : "Σ ") + item.source,
                                   item.picture.isEmpty() ? Value() : Value(0)});
    }
    return sketch;
}

} // namespace

Canvas::Canvas(Draft& draft) : draft_(draft) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("版面");
    refresh();
}

void Canvas::refresh() {
    // The top of the band after the last one is where the last strip ends, which makes it the
    // sheet's height. The extra pixel leaves room for the closing outline.
    setFixedSize(qRound(ruler + draft_.layout().paper.width() * scale) + 1,
                 qRound(topOf(int(draft_.layout().bands.size()))) + 1);
    update();
}

// Also accepts the number of bands, and then gives the sheet's lower end. Bands of 20 and 6 mm
// start at 24 and at 24 + 92 + 20 = 136, and end at 183.6.
double Canvas::topOf(int band) const {
    double top = ruler;
    for (int i = 0; i < band; ++i)
        top += draft_.layout().bands[i].height * scale + strip;
    return top;
}

QRectF Canvas::stripOf(int band) const {
    return {0, topOf(band + 1) - strip, double(width()), strip};
}

// Item boxes are measured in millimetres from the left margin and the band's top. Signs are kept,
// so a box with a negative width stays one.
QRectF Canvas::boxOf(int band, const LayoutItem& item) const {
    return {QPointF(ruler + draft_.layout().margins.left() * scale, topOf(band)) + item.box.topLeft() * scale,
            item.box.size() * scale};
}

// The place must exist in the current layout, as its indices are not checked here.
QRectF Canvas::boxOf(const Draft::Place& place) const {
    return boxOf(place.first, draft_.layout().bands[place.first].items[place.second]);
}

// Eight pixels square around the corner, so it reaches 4 pixels beyond the box. Painting and the
// hit test share it.
QRectF Canvas::gripOf(const QRectF& box) const {
    return {box.bottomRight() - QPointF(4, 4), QSizeF(8, 8)};
}

void Canvas::paintRuler(QPainter& painter) const {
    const Layout& layout = draft_.layout();
    painter.setPen(look::muted);
    // Zero stands at the left margin, to match the items' own coordinates. Ticks are 3 pixels
    // long, 6 at every fifth millimetre and 9 at every tenth.
    for (int mm = 0; mm <= layout.paper.width() - layout.margins.left(); ++mm) {
        const double x = ruler + (layout.margins.left() + mm) * scale;
        painter.drawLine(QPointF(x, ruler - (mm % 10 ? mm % 5 ? 3 : 6 : 9)), QPointF(x, ruler));
        if (mm % 10 == 0)
            painter.drawText(QRectF(x - 15, 0, 30, 15), Qt::AlignCenter, QString::number(mm));
    }
}

void Canvas::paintBand(QPainter& painter, int index) const {
    const Layout& layout = draft_.layout();
    const Band& band = layout.bands[index];
    const QRectF paper(ruler, topOf(index), layout.paper.width() * scale, band.height * scale);
    painter.fillRect(paper, QColor(0xFA, 0xF9, 0xF5));
    painter.fillRect(paper.adjusted(layout.margins.left() * scale, 0, -layout.margins.right() * scale, 0), Qt::white);
    painter.setPen(look::muted);
    for (int mm = 0; mm < band.height; ++mm) {
        const double y = paper.top() + mm * scale;
        painter.drawLine(QPointF(ruler - (mm % 5 ? 3 : 6), y), QPointF(ruler, y));
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(QRectF(0, y - 7, ruler - 7, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(mm));
    }
    const bool current = index == draft_.bandIndex();
    painter.fillRect(stripOf(index), current ? look::accent : look::line);
    painter.setPen(current ? Qt::white : look::ink);
    // Groups are numbered from 1, with 0 for a band outside a group. A group's band shows the
    // group's expression, other bands their condition.
    painter.drawText(stripOf(index).adjusted(ruler, 0, 0, 0), Qt::AlignVCenter,
                     "▲ " + captionOf(band) + "　" + (band.group ? layout.groups[band.group - 1] : band.when));

    for (const LayoutItem& item : band.items) {
        if (item.marked) {
            QColor tint = look::alarm;
            tint.setAlpha(36);
            painter.fillRect(boxOf(index, item), tint);
        }
        painter.setPen(item.marked ? QPen(look::alarm, 1.5, Qt::DashLine) : QPen(look::line, 1));
        painter.drawRect(boxOf(index, item));
    }
    // Other bands get -1, or an item there with the same index would pass for the selected one.
    const Document sketch = sketchOf(layout, band, index == draft_.bandIndex() ? draft_.itemIndex() : -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The box of an empty item gives the point from which the band's items are measured, so the
    // sketch falls on the outlines drawn above.
    painter.translate(boxOf(index, {}).topLeft());
    PagePainter(sketch).paint(painter, sketch.pages[0], scale);
    painter.restore();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    paintRuler(painter);
    for (int i = 0; i < int(draft_.layout().bands.size()); ++i)
        paintBand(painter, i);
    // Painted after the bands, since the background of a lower band would cover the frame of an
    // item that hangs into it.
    painter.setPen(QPen(QColor(0xE0, 0x7A, 0x1F), 2));
    for (const Draft::Place& place : draft_.selection())
        painter.drawRect(boxOf(place));
    if (const LayoutItem* item = draft_.item())
        painter.fillRect(gripOf(boxOf(draft_.bandIndex(), *item)), painter.pen().color());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->position();
    dragged_ = false;
    const auto begin = [this](Drag drag, const QRectF& before) {
        drag_ = drag;
        before_ = before;
    };
    // The grip is tested before the items, because it sticks out of its box and may lie over a
    // neighbour. This path leaves the selection as it is.
    if (const LayoutItem* item = draft_.item(); item && gripOf(boxOf(draft_.bandIndex(), *item)).contains(pressed_))
        return begin(Drag::Resize, item->box);

    // Of items that lie over each other, the smallest is meant.
    const std::vector<Band>& bands = draft_.layout().bands;
    int band = -1, item = -1;
    double least = 1e9;
    for (int b = 0; b < int(bands.size()); ++b) {
        // An item may hang below its own band. Once one is hit the band stays with it, as the
        // item's index would mean another item in the next band.
        if (item < 0 && pressed_.y() >= topOf(b))
            band = b;
        for (int i = 0; i < int(bands[b].items.size()); ++i) {
            // Normalizing admits boxes with negative sizes, and the 2 pixels around make thin ones
            // reachable: a level line of 40 mm gets an area of 188 x 4 pixels.
            const QRectF box = boxOf(b, bands[b].items[i]).normalized().adjusted(-2, -2, 2, 2);
            if (box.contains(pressed_) && box.width() * box.height() < least)
                std::tie(band, item, least) = std::tuple(b, i, box.width() * box.height());
        }
    }
    // A touch on one of several selected items keeps them all, to be moved together.
    if (item < 0 || !draft_.selected(band, item))
        draft_.select(band, item);
    // Kept in the order of the draft's selection, because mouseMoveEvent hands the boxes out again
    // in the order in which changeSelected visits the items.
    befores_.clear();
    for (const auto& [b, i] : draft_.selection())
        befores_.push_back(bands[b].items[i].box);
    if (item >= 0)
        begin(Drag::Move, bands[band].items[item].box);
    else
        begin(band >= 0 && stripOf(band).contains(pressed_) ? Drag::BandHeight : Drag::None,
              {0, 0, 0, band < 0 ? 0 : bands[band].height});
}

// Distances are taken from the point of the press and not from the last event, so that rounding
// does not add up. One pixel is 0.22 mm and snaps to 0, two are 0.43 mm and snap to 0.5.
void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF moved(snapped((event->position().x() - pressed_.x()) / scale),
                        snapped((event->position().y() - pressed_.y()) / scale));
    // Before the drag has begun, a movement that snaps to nothing is ignored, so a plain click
    // edits nothing. Afterwards it counts, so that an item can be brought back to its start.
    if (drag_ == Drag::None || (!dragged_ && moved.isNull()))
        return;
    // False for the first change of a drag and true for later ones, which tells Draft::change to
    // replace the latest state.
    const bool continues = std::exchange(dragged_, true);
    // A size stops at zero: a box 30 mm wide whose corner is pulled 40 mm to the left ends at 0,
    // not at -10.
    const QSizeF size = (before_.size() + QSizeF(moved.x(), moved.y())).expandedTo({0, 0});
    if (drag_ == Drag::BandHeight)
        draft_.changeBand([&](Band& band) { band.height = size.height(); }, continues);
    else if (drag_ == Drag::Resize)
        draft_.changeItem([&](LayoutItem& item) { item.box = QRectF(before_.topLeft(), size); }, continues);
    else
        draft_.changeSelected(
            [&, next = befores_.begin()](LayoutItem& item) mutable { item.box = (next++)->translated(moved); },
            continues);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Each difference of two comparisons is -1, 0 or 1, so a key that is no arrow leaves the step
    // null and falls through to QWidget below.
    const QPointF step =
        QPointF((key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up)) *
        (event->modifiers() & Qt::ControlModifier ? 0.1 : 0.5);
    if (event->matches(QKeySequence::SelectAll))
        draft_.selectAll();
    else if (key == Qt::Key_Delete)
        draft_.removeSelected();
    else if (step.isNull())
        QWidget::keyPressEvent(event);
    else if (event->modifiers() & Qt::ShiftModifier)
        draft_.changeSelected([&](LayoutItem& item) {
            item.box.setSize((item.box.size() + QSizeF(step.x(), step.y())).expandedTo({0, 0}));
        });
    else
        draft_.changeSelected([&](LayoutItem& item) { item.box.translate(step); });
}

// Walks the bands and their items in layout order, with index -1 standing for the band itself, so
// that empty bands are reached too.
void Canvas::selectNext(int step) {
    std::vector<std::pair<int, int>> all;
    for (int b = 0; b < int(draft_.layout().bands.size()); ++b) {
        for (int i = -1; i < int(draft_.layout().bands[b].items.size()); ++i)
            all.emplace_back(b, i);
    }
    const auto now = std::ranges::find(all, std::pair(draft_.bandIndex(), draft_.itemIndex()));
    if (const std::size_t count = all.size()) {
        // Adding count keeps a step back from the first place from going below zero: with 5
        // places, (0 + 5 - 1) % 5 is 4, the last. A selection that is not found starts at the
        // first place.
        const auto [band, item] = all[now == all.end() ? 0 : (now - all.begin() + count + step) % count];
        draft_.select(band, item);
    }
}

// Qt calls it for Tab and Shift+Tab. Returning true keeps the focus on the sheet, so the keyboard
// needs another way out, which the designer gives with F6.
bool Canvas::focusNextPrevChild(bool next) {
    selectNext(next ? 1 : -1);
    return true;
}

} // namespace revoz
