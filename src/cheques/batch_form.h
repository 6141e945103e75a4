// The frame of the forms that move many cheques through one step: a panel, a grid of candidates with a tick, and save.
#pragma once

#include "cheques/rules/batch_step.h"
#include "framework/form.h"

namespace revoz {

class BatchForm;

/// All that one step's screen differs in from another's.
struct BatchScreen {
    QString caption;
    const BatchStep* step;
    /// The boxes above the grid; the load button follows them.
    std::function<Item(BatchForm&)> panel;
    std::function<std::vector<GridColumn>(BatchForm&)> columns;
};

class BatchForm : public Form {
public:
    BatchForm(const Opening& opening, const BatchScreen& screen);

    /// The processing date, starting at today.
    Editor& processingDate(const QString& caption);

private:
    void load();
    void save();

    const BatchStep& step_;
    ResultSet lines_;
    bool loaded_ = false;
};

} // namespace revoz
