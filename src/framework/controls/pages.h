// Pages with tabs (`stdpage`). The tabs are a stop in the tab order, where the arrow keys turn the page; from anywhere
// in the form Ctrl+Tab and Ctrl+PgDn turn to the next page, and Ctrl+Shift+Tab and Ctrl+PgUp to the one before, with
// the focus in the page's first box (focus_gate.cpp).
#pragma once

#include "framework/layout.h"

class QTabWidget;

namespace revoz {

class Pages : public Control {
public:
    Pages(Form& form, const std::vector<std::pair<QString, Item>>& pages);

    /// From 0.
    void turnTo(int page);
    /// So many pages on, or back when negative, round from the last to the first.
    void turnBy(int pages);
    /// Whether the control stands on the page in sight.
    bool shows(const Control& control) const;

    QString kindName() const override { return "stdpage"; }
    bool isBox() const override { return false; }
    QWidget* frame() const override;

private:
    QTabWidget* book_;
};

} // namespace revoz
