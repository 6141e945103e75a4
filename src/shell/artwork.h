// Pictures by file name. A file on the search path wins over our own drawing of that name in assets/pictures.
#pragma once

#include "core/context.h"

#include <QWidget>

class QSvgRenderer;

namespace revoz {

class Artwork {
public:
    Artwork() = default;
    Artwork(const Context& context, const QString& name);

    /// False when there is neither a file nor a drawing.
    explicit operator bool() const { return drawing_ || !file_.isNull(); }
    void paint(QPainter& painter, const QRectF& frame, Qt::AspectRatioMode fit) const;

private:
    QPixmap file_;
    std::shared_ptr<QSvgRenderer> drawing_;
};

class ArtworkView : public QWidget {
public:
    ArtworkView(Artwork artwork, Qt::AspectRatioMode fit) : artwork_(std::move(artwork)), fit_(fit) {}

private:
    void paintEvent(QPaintEvent*) override;

    Artwork artwork_;
    Qt::AspectRatioMode fit_;
};

} // namespace revoz
