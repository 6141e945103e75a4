// The designer's sheet: the bands one below the other, under a millimetre ruler.
//
// A click selects. Dragging moves an item, its corner resizes it, and a band's strip changes the band's height. The
// arrow keys nudge by half a millimetre, with Ctrl by a tenth, and with Shift they resize. Tab goes to the next item.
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
    QRectF before_; ///< the item's box, or the band's height, when the drag began
};

} // namespace revoz
