#include "shell/desktop/hot_spot.h"

#include "framework/form.h"
#include "shell/desktop/desktop_canvas.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

namespace revoz {
namespace {

using Kind = SpotLook::Kind;

const QColor focusRing(0xE0, 0x9A, 0x1F);
constexpr double cornerRadius = 10;

QColor faded(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

/// Lengths are those of the design; `unit_` turns them into pixels.
class HotSpot::Face : public QAbstractButton {
public:
    Face(const HotSpot& spot, const DesktopCanvas& canvas) : spot_(spot), look_(spot.look_), canvas_(canvas) {
        setAttribute(Qt::WA_Hover);
    }

private:
    void paintEvent(QPaintEvent*) override {
        unit_ = canvas_.scale();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPlate(painter);
        painter.setOpacity(isEnabled() && (!look_.usable || look_.usable()) ? 1 : 0.42);
        switch (look_.kind) {
        case Kind::Tile: paintTile(painter); break;
        case Kind::Tool: paintTool(painter); break;
        case Kind::Logo: paintLogo(painter); break;
        case Kind::Picture: look_.picture.paint(painter, rect(), Qt::KeepAspectRatio); break;
        }
        painter.setOpacity(1);
        if (lit())
            look_.highlight.paint(painter, rect(), Qt::IgnoreAspectRatio);
        if (hasFocus() && spot_.reachedByKey_)
            paintRounded(painter, {focusRing, 2.4 * unit_}, Qt::transparent);
    }

    bool lit() const { return isEnabled() && (underMouse() || isDown()); }

    void paintRounded(QPainter& painter, const QPen& edge, const QColor& filling, double drop = 0) const {
        const double inset = qRound(2 * unit_) + 0.5;
        painter.setPen(edge);
        painter.setBrush(filling);
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset + drop, -inset, drop - inset),
                                cornerRadius * unit_, cornerRadius * unit_);
    }

    void paintPlate(QPainter& painter) const {
        if (look_.kind == Kind::Tile) {
            paintRounded(painter, Qt::NoPen, faded(look::ink, 22), 1.5 * unit_);
            paintRounded(painter, QPen(faded(look_.colour, lit() ? 255 : 60)), Qt::white);
        }
        if (lit() && !look_.highlight)
            paintRounded(painter, Qt::NoPen, faded(look_.colour, isDown() ? 48 : 22));
    }

    /// A square whose centre lies so far from that of the spot.
    QRectF square(double side, double across, double down) const {
        QRectF box(0, 0, side * unit_, side * unit_);
        box.moveCenter(QRectF(rect()).center() + QPointF(across, down) * unit_);
        return box;
    }

    void write(QPainter& painter, const QString& text, double down, const QFont& font, const QColor& colour) const {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRectF(rect()).translated(0, down * unit_), Qt::AlignCenter, text);
    }

    void paintTile(QPainter& painter) const {
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(look_.colour, 28));
        painter.drawEllipse(square(40, 0, -19));
        look_.icon.paint(&painter, square(24, 0, -19).toRect());
        write(painter, look_.title, 14, fontOf(15 * unit_, QFont::DemiBold), look::ink);
        write(painter, look_.detail, 32, fontOf(11 * unit_), look::muted);
    }

    void paintTool(QPainter& painter) const {
        look_.icon.paint(&painter, square(24, 0, look_.title.isEmpty() ? 0 : -9).toRect());
        write(painter, look_.title, 16, fontOf(13 * unit_), look::ink);
    }

    void paintLogo(QPainter& painter) const {
        const QRectF emblem(8 * unit_, height() / 2.0 - 22 * unit_, 44 * unit_, 44 * unit_);
        look_.picture.paint(painter, emblem, Qt::KeepAspectRatio);
        const double left = emblem.right() + 12 * unit_, middle = emblem.center().y();
        painter.setPen(Qt::white);
        painter.setFont(fontOf(22 * unit_, QFont::DemiBold));
        painter.drawText(QPointF(left, middle + unit_), look_.title);
        painter.setPen(faded(Qt::white, 190));
        painter.setFont(fontOf(12 * unit_));
        painter.drawText(QPointF(left + unit_, middle + 19 * unit_), look_.detail);
    }

    const HotSpot& spot_;
    const SpotLook& look_;
    const DesktopCanvas& canvas_;
    double unit_ = 1;
};

HotSpot::HotSpot(Form& form, const DesktopCanvas& canvas, SpotLook look, std::function<void()> action)
    : Control(form), look_(std::move(look)), action_(std::move(action)) {
    auto* face = new Face(*this, canvas);
    setWidget(face);
    face->setCursor(Qt::PointingHandCursor);
    face->setAccessibleName(look_.kind == Kind::Tile ? look_.detail : look_.title);
    QObject::connect(face, &QAbstractButton::clicked, face, [this] { press(); });
}

void HotSpot::setCaption(const QString& caption) {
    look_.title = caption;
    widget()->update();
}

void HotSpot::entered(Arrival arrival) {
    reachedByKey_ = arrival != Arrival::Mouse;
}

bool HotSpot::keyPressed(QKeyEvent& key) {
    const bool presses = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
    if (presses && !key.isAutoRepeat())
        press();
    return presses;
}

void HotSpot::press() {
    if (action_ && (!look_.usable || look_.usable()))
        form_.app.attempt(action_);
}

} // namespace revoz
