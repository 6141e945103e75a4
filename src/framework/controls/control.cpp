/*
 * Ties widgets to their controls and pushes visibility and enabling onto them. The setters store a
 * flag and refresh the form; refresh() then applies it.
 */
#include "framework/controls/control.h"

#include "framework/form.h"

namespace revoz {
namespace {

constexpr const char* controlProperty = "control";

} // namespace

Control* Control::of(const QWidget* widget) {
    return static_cast<Control*>(widget->property(controlProperty).value<void*>());
}

void Control::setWidget(QWidget* widget) {
    widget_ = widget;
    widget->setProperty(controlProperty, QVariant::fromValue<void*>(this));
    // An Editor's input already sits in its row by now and must stay there.
    if (!widget->parentWidget())
        widget->setParent(form_.shelf());
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    form_.refresh();
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    form_.refresh();
}

bool Control::enterable() const {
    // A hidden parent within the form counts too, whether or not the form itself is on screen.
    return visible() && enabled() && widget_->isVisibleTo(&form_);
}

void Control::refresh() {
    for (QWidget* part : {frame(), captionWidget()}) {
        if (part)
            part->setVisible(visible());
    }
    widget_->setEnabled(enabled());
}

void Control::run(const std::function<void()>& hook) const {
    if (!hook)
        return;
    hook();
    form_.refresh();
}

} // namespace revoz
