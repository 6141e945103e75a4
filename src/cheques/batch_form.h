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
    /// The boxes above the grid; the load button stands beside the processing date.
    std::function<std::vector<Line>(BatchForm&)> panel;
    std::function<std::vector<GridColumn>(BatchForm&)> columns;
    /// A list that the user puts together: it has buttons to tick all, to tick none and to clear.
    bool handPicked = false;
    /// Without a caption, these two buttons show only their pictures.
    QString loadCaption = handPicked ? "帶入資料" : "";
    QString saveCaption;
    /// The box to mend when a load finds nothing.
    DateField afterEmptyLoad = batch::date;
};

class BatchForm : public Form {
public:
    BatchForm(const Opening& opening, const BatchScreen& screen);

    /// The processing date, starting at today.
    Editor& processingDate(const QString& caption);
    /// A box for the number of a stored cheque of this step's side.
    KeyEditor& chequeNumber(const TextField& field, const QString& caption);
    /// The cell that points a line at any cheque. `adapt` runs when that has become another one.
    Editor& numberCell(const std::function<void(Row& line)>& adapt = {});
    /// A hook for a cell, which changes the current line.
    std::function<void()> editingLine(const std::function<void(Row& line)>& change);

private:
    Item panelWithLoadButton(const BatchScreen& screen);
    Item buttons(const BatchScreen& screen);
    Button& tickAll(const QString& caption, bool ticked);
    void load(const DateField& afterEmptyLoad);
    void save();
    void clear();

    const BatchStep& step_;
    ResultSet lines_;
    bool loaded_ = false;
};

} // namespace revoz
