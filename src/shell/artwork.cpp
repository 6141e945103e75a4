#include "shell/artwork.h"

#include "core/shipped_files.h"

#include <QPainter>
#include <QSvgRenderer>

namespace revoz {

Artwork::Artwork(const Context& context, const QString& name) {
    if (name.isEmpty())
        return;
    if (const auto path = context.find(name); path && file_.load(QString::fromStdString(path->string())))
        return;
    if (const QByteArray own = asset("pictures/" + name.section('.', 0, 0).toLower() + ".svg"); !own.isEmpty())
        drawing_ = std::make_shared<QSvgRenderer>(own);
}

void Artwork::paint(QPainter& painter, const QRectF& frame, Qt::AspectRatioMode fit) const {
    if (!*this)
        return;
    QRectF box({}, QSizeF(drawing_ ? drawing_->defaultSize() : file_.size()).scaled(frame.size(), fit));
    box.moveCenter(frame.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (drawing_)
        drawing_->render(&painter, box);
    else
        painter.drawPixmap(box, file_, file_.rect());
}

void ArtworkView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    artwork_.paint(painter, rect(), fit_);
}

} // namespace revoz
