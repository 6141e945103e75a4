// Pages with tabs (`stdpage`). The tabs are a stop in the tab order, where the arrow keys turn the page.
#pragma once

#include "framework/layout.h"

class QTabWidget;

namespace revoz {

class Pages : public Control {
public:
    Pages(Form& form, const std::vector<std::pair<QString, Item>>& pages);

    /// From 0.
    void turnTo(int page);

    QString kindName() const override { return "stdpage"; }
    QWidget* frame() const override;

private:
    QTabWidget* book_;
};

} // namespace revoz
