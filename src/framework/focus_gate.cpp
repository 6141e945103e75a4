#include "framework/focus_gate.h"

#include "framework/controls/grid.h"
#include "framework/controls/pages.h"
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
    enter(target && target->enterable() ? target : following(target, true, Stops::Boxes), Arrival::Forward);
}

void FocusGate::step(bool forward) {
    // Out of a grid, where Tab walks the cells as it is typed, it goes on to a box further on before a button that the
    // next blank would press.
    move(forward, dynamic_cast<const Grid*>(current_) ? Stops::BoxesFirst : Stops::Any);
}

void FocusGate::advance() {
    // Out of a grid Enter goes on to the next box, never to a button that the next Enter would press.
    move(true, dynamic_cast<const Grid*>(current_) ? Stops::Boxes : Stops::PastHelpers);
}

void FocusGate::move(bool forward, Stops stops) {
    const unsigned before = placements_;
    if (!leave() || placements_ != before)
        return;
    const bool fromGrid = dynamic_cast<const Grid*>(current_);
    Control* next = following(current_, forward, stops);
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

Control* FocusGate::following(const Control* from, bool forward, Stops stops) const {
    const int count = int(order_.size());
    const int start = int(std::ranges::find(order_, from) - order_.begin());
    const auto stopsAt = [](const Control* control, Stops stops) {
        const auto* button = dynamic_cast<const Button*>(control);
        return control->enterable() && control->isTabStop() && (stops != Stops::Boxes || control->isBox()) &&
               (stops != Stops::PastHelpers || !button || !button->isAside());
    };
    if (stops == Stops::BoxesFirst) {
        // A box further on, before the order starts again; else whatever follows, as Tab goes.
        const int step = forward ? 1 : -1;
        for (int at = start == count ? (forward ? 0 : count - 1) : start + step; at >= 0 && at < count; at += step) {
            if (stopsAt(order_[at], Stops::Boxes))
                return order_[at];
        }
        stops = Stops::Any;
    }
    int at = start == count && forward ? -1 : start;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + (forward ? 1 : count - 1)) % count;
        if (stopsAt(order_[at], stops))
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
    // An access key that no button takes does nothing: the box must not get its letter.
    const bool altChord = (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::AltModifier;
    if (altChord && !key.text().isEmpty() && key.text().front().isPrint())
        return true;
    if (turnPage(key))
        return true;
    if (form_.handleKey(key) || (current_ && current_->keyPressed(key)))
        return true;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current_ && current_->takesEnter())
            return false;
        form_.defaultButton ? form_.defaultButton->press() : advance();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
        // With Ctrl, on to the very next control, so that the buttons after a grid that adds rows are reached too.
        key.modifiers() & Qt::ControlModifier ? move(forward, Stops::Any) : step(forward);
        return true;
    }
    case Qt::Key_Escape:
        if (form_.cancelButton)
            form_.cancelButton->press();
        return true;
    default: return false;
    }
}

bool FocusGate::turnPage(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    int by = 0;
    if (modifiers == Qt::ControlModifier && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_PageDown))
        by = 1;
    else if ((modifiers == Qt::ControlModifier && key.key() == Qt::Key_PageUp) ||
             (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
              (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab)))
        by = -1;
    if (by == 0)
        return false;
    // The pages that hold the focus, else the form's first.
    Pages* book = nullptr;
    for (Control* control : order_) {
        if (auto* pages = dynamic_cast<Pages*>(control)) {
            const bool around = current_ && pages->frame()->isAncestorOf(current_->focusWidget());
            if (!book || around)
                book = pages;
            if (around)
                break;
        }
    }
    if (!book)
        return false;
    if (!leave())
        return true;
    book->turnBy(by);
    const auto onPage = std::ranges::find_if(order_, [&](const Control* control) {
        return control->isBox() && control->isTabStop() && control->enterable() && book->shows(*control);
    });
    discard();
    enter(onPage != order_.end() ? *onPage : book, Arrival::Forward);
    return true;
}

bool appendkey(Form& form, const QKeyEvent& key) {
    const bool moves = form.editing() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
    if (moves)
        form.gate().advance();
    return moves;
}

} // namespace revoz
