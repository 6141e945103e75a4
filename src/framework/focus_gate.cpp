#include "framework/focus_gate.h"

#include "framework/controls/grid.h"
#include "framework/form.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QtEvents>

namespace revoz {

using Arrival = Control::Arrival;

bool FocusGate::leave() {
    if (!current_ || leaving_)
        return true;
    const QScopedValueRollback guard(leaving_, true);
    QGuiApplication::inputMethod()->commit(); // text() leaves out what is still being composed
    bool passed = false;
    form_.app.attempt([&] { passed = current_->leave(); });
    if (!passed)
        restore();
    return passed && form_.isOpen();
}

void FocusGate::enter(Control* control, Arrival arrival) {
    if (Control* before = std::exchange(current_, control); before && before != control)
        before->left();
    ++placements_;
    restore();
    if (control)
        control->entered(arrival);
}

void FocusGate::restore() {
    if (form_.app.activeForm() == &form_)
        (current_ ? current_->focusWidget() : &form_)->setFocus();
}

bool FocusGate::moveTo(Control& target, Arrival arrival) {
    if (&target == current_)
        return true;
    const unsigned before = placements_;
    if (!leave() || !target.enterable())
        return false;
    if (placements_ == before)
        enter(&target, arrival);
    return current_ == &target;
}

void FocusGate::place(Control* target) {
    discard();
    enter(target && target->enterable() ? target : following(target, true, true), Arrival::Forward);
}

void FocusGate::step(bool forward) {
    const unsigned before = placements_;
    if (!leave() || placements_ != before)
        return;
    // Out of a grid the keys go on to the next box, never to a button that the next blank would press.
    const bool fromGrid = dynamic_cast<const Grid*>(current_);
    Control* next = following(current_, forward, fromGrid);
    if (!fromGrid || (next && next != current_))
        enter(next, forward ? Arrival::Forward : Arrival::Backward);
}

void FocusGate::discard() {
    QGuiApplication::inputMethod()->reset();
    if (current_)
        current_->discard();
}

void FocusGate::settle() {
    if (current_ && !current_->enterable()) {
        discard();
        std::exchange(current_, nullptr)->left();
        restore();
    }
}

Control* FocusGate::following(const Control* from, bool forward, bool boxesOnly) const {
    const int count = int(order_.size());
    int at = int(std::ranges::find(order_, from) - order_.begin());
    if (at == count && forward)
        at = -1;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + (forward ? 1 : count - 1)) % count;
        if (order_[at]->enterable() && order_[at]->isTabStop() && !(boxesOnly && dynamic_cast<Button*>(order_[at])))
            return order_[at];
    }
    return nullptr;
}

Control* FocusGate::controlAt(QWidget* widget) const {
    for (; widget && widget != &form_; widget = widget->parentWidget()) {
        if (Control* control = Control::of(widget))
            return control;
    }
    return nullptr;
}

bool FocusGate::cares(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress ||
           type == QEvent::MouseButtonDblClick || type == QEvent::Wheel || type == QEvent::ContextMenu;
}

bool FocusGate::filter(QWidget& widget, QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: return keyPressed(static_cast<QKeyEvent&>(event));
    case QEvent::ShortcutOverride: {
        // The form's access keys go before those of the menu bar.
        const bool ours = form_.buttonFor(static_cast<QKeyEvent&>(event));
        if (ours)
            event.accept();
        return ours;
    }
    case QEvent::Wheel: {
        const Control* control = controlAt(&widget);
        return control && !control->scrolls(); // a wheel must not change a value in passing
    }
    case QEvent::ContextMenu: {
        Control* control = controlAt(&widget);
        if (!control || !control->rightClicked())
            form_.showEditMenu(static_cast<QContextMenuEvent&>(event).globalPos(), !control);
        return true;
    }
    default: return mouseEvent(widget, static_cast<QMouseEvent&>(event));
    }
}

bool FocusGate::mouseEvent(QWidget& widget, QMouseEvent& mouse) {
    Control* control = controlAt(&widget);
    // A button runs the leave test itself when it is released, and scrolling leaves nothing.
    if (!control || dynamic_cast<Button*>(control) || qobject_cast<QScrollBar*>(&widget))
        return false;
    if (!control->enterable())
        return true;
    const bool arriving = control->outermost() != current_;
    if (!moveTo(*control->outermost(), Arrival::Mouse))
        return true;
    return mouse.button() == Qt::LeftButton && control->clicked(widget, mouse, arriving);
}

bool FocusGate::keyPressed(QKeyEvent& key) {
    if (Button* button = form_.buttonFor(key)) {
        button->press();
        return true;
    }
    if (form_.handleKey(key) || (current_ && current_->keyPressed(key)))
        return true;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current_ && current_->takesEnter())
            return false;
        form_.defaultButton ? form_.defaultButton->press() : step(true);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: step(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier)); return true;
    case Qt::Key_Escape:
        if (form_.cancelButton)
            form_.cancelButton->press();
        return true;
    default: return false;
    }
}

bool appendkey(Form& form, const QKeyEvent& key) {
    const bool moves = form.editing() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
    if (moves)
        form.gate().step(true);
    return moves;
}

} // namespace revoz
