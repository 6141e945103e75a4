// The designer's sheet: the bands one below the other, under a millimetre ruler.
//
// A click selects, and Ctrl+A selects every item. Dragging moves the selected items, the current item's corner
// resizes it, and a band's strip changes the band's height. The arrow keys nudge the selected items by half a
// millimetre, with Ctrl by a tenth, and with Shift they resize. Tab goes to the next item. An item that the designer
// brought inside its band is outlined in red until the layout is saved.
#pragma once

#include "reports/designer/draft.h"

#include <QWidget>

namespace revoz {

class Canvas : public QWidget {
public:
    explicit Canvas(Draft& draft);

    void refresh();
    /// In the widget's pixels.
    QRectF boxOf(int band, const banded::LayoutItem& item) const;
    /// Where an item of the draft is shown.
    QRectF boxOf(const Draft::Place& place) const;

private:
    enum class Drag { None, Move, Resize, BandHeight };

    double topOf(int band) const;
    QRectF stripOf(int band) const;
    QRectF gripOf(const QRectF& box) const;
    void paintRuler(QPainter& painter) const;
    void paintBand(QPainter& painter, int index) const;
    void selectNext(int step);
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    Draft& draft_;
    Drag drag_ = Drag::None;
    bool dragged_ = false;
    QPointF pressed_;
    QRectF before_;               ///< the item's box, or the band's height, when the drag began
    std::vector<QRectF> befores_; ///< the boxes of the selected items then
};

} // namespace revoz
