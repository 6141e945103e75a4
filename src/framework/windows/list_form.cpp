/*
 * Frames one table buffer with a bar, a footer and a grid, and lets ListLogic do the work on the
 * rows. The buttons reach it through virtual methods, so a derived form changes an action by
 * overriding it. The grid is not made by the constructor: setColumns() builds it over the same
 * rows and makes it the content.
 */
#include "framework/windows/list_form.h"

#include "framework/focus_gate.h"
#include "framework/rules/messages.h"
#include "framework/windows/bar_buttons.h"
#include "framework/windows/record_form.h"

namespace revoz {

ListForm::ListForm(const Opening& opening, const QString& caption, const View& view,
                   std::function<bool(const Row&)> pdelkey, const QString& helpTopic)
    : Form(opening, caption), rows(app.data, view), logic(app, pCondflag, rows, std::move(pdelkey)) {
    pCondflag = FormState::Browse;
    const auto leave = [this] {
        log(app.pick(words::leaveForm), "closebtn", false);
        finish();
    };
    saveButton = &barbutton::save(*this, [this] { save(); });
    undoButton = &barbutton::undo(*this, [this] { undo(); });
    setToolBar(Bar{*saveButton, *undoButton, divider(), barbutton::print(*this, [this] { print(); }).hidden(),
                   barbutton::leave(*this, leave), barbutton::edit(*this, [this] { edit(); }),
                   barbutton::query(*this, [this] { query(); }).hidden(), barbutton::adjust(*this), space()});
    setFooter(Bar{space(), fhelp(*this, helpTopic)});
}

Grid& ListForm::setColumns(std::vector<GridColumn> columns) {
    grid_ = &grid(rows, std::move(columns)).lines().rowsInSight(14);
    setContent(*grid_);
    return *grid_;
}

void ListForm::edit() {
    logic.edit();
    // Focus is set again only when the grid already has it; if another control has it, it stays
    // there.
    if (gate().current() == grid_)
        focus(*grid_); // its cell opens for typing
}

QString ListForm::stateWord() const {
    return wordFor(app, state());
}

} // namespace revoz
