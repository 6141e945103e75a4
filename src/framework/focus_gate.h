// Qt has no leave test that can keep the focus, so no widget of a form takes the focus by itself: every Tab, click and
// hot key comes here, and the focus moves only when the current control lets go. Switching windows, a message box or
// a lookup is none of these, and so fires nothing.
#pragma once

#include "framework/controls/control.h"

#include <QEvent>

namespace revoz {

class FocusGate {
public:
    explicit FocusGate(Form& form) : form_(form) {}

    /// In reading order.
    void setOrder(std::vector<Control*> order) { order_ = std::move(order); }
    Control* current() const { return current_; }

    /// Commits the current control and runs its leave test; the focus stays. False when it refuses.
    bool leave();
    /// As the user would: false when the current control refuses, or the target cannot be entered.
    bool moveTo(Control& target, Control::Arrival arrival = Control::Arrival::Forward);
    /// Without a leave test. If the target cannot be entered, the next box that can takes the focus; null means the
    /// first box.
    void place(Control* target);
    /// Tab's step: to the next stop of any kind.
    void step(bool forward);
    /// Enter's step: as Tab, but past the helper buttons beside boxes (Button::aside), and out of a grid to a box.
    void advance();
    /// Drops what was typed and not yet committed.
    void discard();
    /// After a change of state: the form keeps the keys when the current control can no longer be entered.
    void settle();
    /// Gives the keyboard back to the current control.
    void restore();

    static bool cares(QEvent::Type type);
    /// True when the event is used up.
    bool filter(QWidget& widget, QEvent& event);

private:
    /// Which stops a step may land on.
    enum class Stops { Any, Boxes, BoxesFirst, PastHelpers };

    void enter(Control* control, Control::Arrival arrival);
    void move(bool forward, Stops stops);
    Control* controlAt(QWidget* widget) const;
    Control* following(const Control* from, bool forward, Stops stops) const;
    bool keyPressed(QKeyEvent& key);
    /// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the page of the pages around the focus.
    bool turnPage(const QKeyEvent& key);
    bool mouseEvent(QWidget& widget, QMouseEvent& mouse);

    Form& form_;
    std::vector<Control*> order_;
    Control* current_ = nullptr;
    unsigned placements_ = 0; ///< tells when a leave hook has put the focus somewhere itself
    bool leaving_ = false;
};

/// Lets Enter move on from a custom control that would keep it. True when it did.
bool appendkey(Form& form, const QKeyEvent& key);

} // namespace revoz
