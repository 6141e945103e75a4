// The desktop is drawn for one size and stretched to the window. Places stretch each way by themselves, so the
// window is always filled; letters, icons and lines grow by the lesser factor, so nothing is distorted.
#pragma once

#include <QWidget>

#include <functional>

namespace revoz {

class DesktopCanvas : public QWidget {
public:
    static constexpr QSizeF designSize{1366, 690};

    /// `paint` draws what lies under the widgets.
    explicit DesktopCanvas(std::function<void(QPainter&, const DesktopCanvas&)> paint);

    /// In the tab order. With `fontPixels`, the widget's font grows with the canvas.
    void put(QWidget* widget, const QRectF& place, int fontPixels = 0);

    /// Of letters, icons and lines.
    double scale() const;
    /// From the design to pixels.
    QTransform stretch() const;

private:
    class Places;

    void paintEvent(QPaintEvent*) override;

    std::function<void(QPainter&, const DesktopCanvas&)> paint_;
    Places* places_;
};

/// The program's font at another size.
QFont fontOf(double pixels, QFont::Weight weight = QFont::Normal);

} // namespace revoz
