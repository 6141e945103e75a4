/*
 * Keeps each widget's place in design units and turns it into pixels whenever the layout is given
 * a new size. put() hands a widget to Places, the canvas's own layout, whose setGeometry() maps
 * the places through stretch() and sizes the fonts by scale(). Painting goes to the function given
 * at construction, which gets the canvas and so can use the same two factors.
 */
#include "shell/desktop/desktop_canvas.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>

namespace revoz {

class DesktopCanvas::Places : public QLayout {
public:
    struct Entry {
        std::unique_ptr<QLayoutItem> item;
        QRectF place;
        int fontPixels = 0;
    };

    explicit Places(DesktopCanvas& canvas) : QLayout(&canvas), canvas_(canvas) {}

    std::vector<Entry> entries;

    void addItem(QLayoutItem* item) override { entries.push_back({std::unique_ptr<QLayoutItem>(item)}); }
    int count() const override { return int(entries.size()); }
    QLayoutItem* itemAt(int index) const override { return index < count() ? entries[index].item.get() : nullptr; }
    QSize sizeHint() const override { return designSize.toSize(); }

    QLayoutItem* takeAt(int index) override {
        if (index >= count())
            return nullptr;
        // The item passes to the caller here; without release() the erase below would delete it.
        QLayoutItem* item = entries[index].item.release();
        entries.erase(entries.begin() + index);
        return item;
    }

    void setGeometry(const QRect& room) override {
        QLayout::setGeometry(room);
        for (const Entry& entry : entries) {
            QWidget* widget = entry.item->widget();
            widget->setGeometry(canvas_.stretch().mapRect(entry.place).toRect());
            if (entry.fontPixels > 0)
                widget->setFont(fontOf(entry.fontPixels * canvas_.scale()));
        }
    }

private:
    DesktopCanvas& canvas_;
};

DesktopCanvas::DesktopCanvas(std::function<void(QPainter&, const DesktopCanvas&)> paint)
    : paint_(std::move(paint)), places_(new Places(*this)) {}

void DesktopCanvas::put(QWidget* widget, const QRectF& place, int fontPixels) {
    // addWidget() reaches addItem(), which appends, so the entry just made is the last one.
    places_->addWidget(widget);
    places_->entries.back().place = place;
    places_->entries.back().fontPixels = fontPixels;
}

double DesktopCanvas::scale() const {
    // At 2732 by 690 the factors are 2 and 1, so letters keep their design size.
    return std::min(stretch().m11(), stretch().m22());
}

QTransform DesktopCanvas::stretch() const {
    return QTransform::fromScale(width() / designSize.width(), height() / designSize.height());
}

void DesktopCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter, *this);
}

QFont fontOf(double pixels, QFont::Weight weight) {
    QFont font = QApplication::font();
    // Qt takes no pixel size of 0, which a very small canvas could give.
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setWeight(weight);
    return font;
}

} // namespace revoz
