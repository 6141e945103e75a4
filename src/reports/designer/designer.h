// The visual editor of report layouts.
#pragma once

#include "reports/adjust/editor_window.h"
#include "reports/designer/draft.h"
#include "reports/runner.h"

namespace revoz {

class Canvas;

class Designer : public EditorWindow {
public:
    /// A missing file opens blank, and exists once it is saved. `reports` gives rows for a look at the result.
    Designer(Workspace& app, const Path& file, std::function<std::vector<Report>()> reports);
    ~Designer() override;

private:
    bool changed() const override;
    void write() override;
    void addItemTools();
    void addBandTools();
    void preview();

    Path file_;
    std::function<std::vector<Report>()> reports_;
    banded::Layout saved_;
    Draft draft_;
    Canvas* canvas_;
};

} // namespace revoz
