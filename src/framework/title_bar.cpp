/*
 * Shows a form's caption and state word, and moves the form while the title is dragged. A press
 * stores in grip_ where the form was held, and each mouse move after it places the form from that
 * offset.
 */
#include "framework/title_bar.h"

#include "framework/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace revoz {

TitleBar::TitleBar() : caption_(new QLabel), state_(new QLabel) {
    setObjectName("title");
    setFixedHeight(32);
    caption_->setObjectName("caption");
    caption_->setTextFormat(Qt::PlainText);
    state_->setObjectName("state");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(look::margin, 0, look::margin, 0);
    row->addWidget(caption_, 1);
    row->addWidget(state_, 0, Qt::AlignVCenter);
}

void TitleBar::setCaption(const QString& caption) {
    caption_->setText(caption);
}

void TitleBar::setState(const QString& word, FormState state) {
    state_->setText(word);
    state_->setVisible(!word.isEmpty());
    look::setStyleFlag(state_, "state", int(state));
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    // The offset from the form's corner to the pointer stays fixed during a drag: pressed at x 500
    // with the form at 300 it is 200, so a pointer at 530 puts the form at 330.
    grip_ = event->globalPosition().toPoint() - parentWidget()->pos();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    QWidget* form = parentWidget();
    QPoint corner = event->globalPosition().toPoint() - grip_;
    if (!form->isWindow()) { // enough of the title stays in reach to pull it back
        const QSize room = form->parentWidget()->size();
        // A form 400 wide in a room 1000 wide may go from x -320 to 920, which leaves 80 pixels in
        // sight at either side.
        corner = {std::clamp(corner.x(), 80 - form->width(), room.width() - 80),
                  std::clamp(corner.y(), 0, room.height() - height())};
    }
    form->move(corner);
}

} // namespace revoz
