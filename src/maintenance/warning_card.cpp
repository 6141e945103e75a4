/*
 * Builds a card with a heading above its lines of text, flanked by a picture in an alarm colour
 * and a muted one.
 */
#include "maintenance/warning_card.h"

#include "framework/look.h"

#include <QLabel>

namespace revoz {
namespace {

QLabel* picture(Form& form, const QString& name, const QColor& colour) {
    auto* label = new QLabel;
    // Drawn for the form's own pixel ratio, so that 40 by 40 stays sharp on a scaled display.
    label->setPixmap(form.app.icon(name, colour).pixmap(QSize(40, 40), form.devicePixelRatio()));
    label->setContentsMargins(look::tight, 0, look::gap, 0);
    return label;
}

} // namespace

Item warningCard(Form& form, const QString& heading, const QStringList& lines) {
    auto* title = new QLabel(heading);
    title->setObjectName("heading");
    const QColor alarm(0xB3, 0x3A, 0x2B);
    return Section{"", Line{Beside{picture(form, "qzstop.gif", alarm), Stack{title, new QLabel(lines.join('\n'))},
                                   space(), picture(form, "qzwork2.gif", look::muted)}}};
}

} // namespace revoz
