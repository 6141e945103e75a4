/*
 * Drives a form in which the user loads candidate cheques into a grid, ticks or edits lines and
 * saves the ticked ones through one step. The constructor builds the panel, grid and buttons from
 * the screen description; afterwards the cell hooks, load, save and clear all work on the same
 * lines_. The flag loaded_ governs the save button: a load that finds lines sets it, and a failed
 * save or a clear resets it. After a successful save the user either leaves or starts again with
 * an empty grid.
 */
#include "cheques/batch_form.h"

#include "framework/rules/record_logic.h"

namespace revoz {

// step_ is a reference, so the screen's step must outlive the form. lines_ takes its shape from
// step_, which therefore has to stay declared before it.
BatchForm::BatchForm(const Opening& opening, const BatchScreen& screen)
    : Form(opening, screen.caption), step_(*screen.step), lines_(step_.lineShape()) {
    const Item filters = panelWithLoadButton(screen);
    Grid& list = grid(lines_, screen.columns(*this)).blankRows().rowsInSight(screen.handPicked ? 12 : 14);
    if (screen.handPicked)
        list.below(tickAll("全選", true).named("allbtn")).below(tickAll("全不選", false).named("nonebtn"));
    setContent(Stack{filters, list});
    setFooter(buttons(screen));
    pfocus[2] = QString::fromStdString(batch::date.name());
}

Item BatchForm::panelWithLoadButton(const BatchScreen& screen) {
    // The panel callback must create the batch::date box, because the load button is then attached
    // to that editor. The handler keeps its own copy of the field to focus, as it runs long after
    // this call.
    std::vector<Line> lines = screen.panel(*this);
    Button& loadButton = button(screen.loadCaption, [this, box = screen.afterEmptyLoad] { load(box); });
    editor(batch::date).beside(loadButton.picture("qzsure").tip("帶入資料").named("loadbtn"));
    return Section{"", lines};
}

Item BatchForm::buttons(const BatchScreen& screen) {
    Button& saving = button(screen.saveCaption, [this] { save(); }).picture("qzsave").tip("存檔").named("savebtn");
    saveButton = &saving; // F3, since Tab stays in the lines
    Button& clearing = button("清      除", [this] { clear(); }).named("clearbtn").hidden(!screen.handPicked);
    Button& leaving = pictureButton(screen.handPicked ? "qzclose2" : "qzquit", "離開", [this] { finish(); });
    return Beside{space(), saving.primary().enabledWhen([this] { return loaded_; }), clearing.skipsLeaveTest(),
                  leaving.named("exitbtn").skipsLeaveTest()};
}

Button& BatchForm::tickAll(const QString& caption, bool ticked) {
    return button(caption, [this, ticked] { lines_.editAll([&](Row& line) { line.set(batch::tick, ticked); }); });
}

Editor& BatchForm::processingDate(const QString& caption) {
    set(batch::date, app._xtoday);
    return date(batch::date, caption);
}

KeyEditor& BatchForm::chequeNumber(const TextField& field, const QString& caption) {
    return key(field, caption)
        .in(step_.side->checkno)
        .whole()
        .lookup(step_.side == &receivable ? "seekchkin" : "seekchkout");
}

Editor& BatchForm::numberCell(const std::function<void(Row&)>& adapt) {
    // The cell's field is checkin.checkno for either side, while the lookup goes to the table of
    // the step's side. A number equal to the line's standsFor meets the exit condition.
    return chequeNumber(checkin.checkno, "支票號碼")
        .pexitcond([this](const Text& number) { return number == lines_[batch::standsFor]; })
        .onLeave(editingLine([this, adapt](Row& line) {
            // An empty adapt is skipped, which the default argument relies on.
            if (followNumber(app.data, step_, line) && adapt)
                adapt(line);
        }));
}

std::function<void()> BatchForm::editingLine(const std::function<void(Row&)>& change) {
    // Captures the change by value, since the hook runs after the caller's function object may be
    // gone.
    return [this, change] { lines_.edit(change); };
}

void BatchForm::load(const DateField& afterEmptyLoad) {
    {
        // The inner block ends the progress notice before any message is shown.
        const Progress progress(app.dialogs, "資料整理中,請稍後!");
        lines_.assign(loadCandidates(app.data, step_, panel()));
    }
    if (!lines_.empty()) {
        loaded_ = true;
        return;
    }
    app.say(msg::noDataInPeriod);
    focus(afterEmptyLoad);
}

void BatchForm::save() {
    try {
        const Progress progress(app.dialogs, "資料存檔中,請稍後!");
        saveTicked(app.data, step_, lines_, panel());
    } catch (const FileError& error) {
        // The lines stay in the grid, but saving is disabled until a load finds cheques again. The
        // progress notice has already ended here, as it lives inside the try block.
        loaded_ = false; // the cheques must be read afresh
        app.say(app.failedSave(msg::saveFailedResave, error));
        lines_.first();
        return focus(*control("loadbtn"));
    }
    if (app.say(msg::savedContinue) != Answer::Yes)
        return finish();
    clear();
    opened();
}

void BatchForm::clear() {
    loaded_ = false;
    lines_.clear();
}

} // namespace revoz
