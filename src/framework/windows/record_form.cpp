/*
 * Joins the record bars to a cursor and its RecordLogic. A button calls a virtual method, which
 * lets the logic change the record and then sees to focus, logging or the window to open; the four
 * moves go straight to the logic. Saving runs through the form's own check, the logic, a return to
 * browsing and perhaps another round of adding or editing. The bars are built by a free function,
 * so a form outside this class can have them too.
 */
#include "framework/windows/record_form.h"

#include "framework/focus_gate.h"
#include "framework/rules/messages.h"
#include "framework/windows/bar_buttons.h"

#include <QLayout>

namespace revoz {

QString wordFor(const Context& context, FormState state) {
    switch (state) {
    case FormState::Add: return context.pick(words::adding);
    case FormState::Edit: return context.pick(words::editing);
    default: return context.pick(words::browsing);
    }
}

RecordForm::RecordForm(const Opening& opening, const QString& caption, const TextField& key, const Order& order)
    : Form(opening, caption), record(app.data, *key.table, order), logic(app, pCondflag, record, key), keyField(key) {
    buildBars();
}

RecordForm::RecordForm(const Opening& opening, const QString& caption, const TextField& key, const View& view)
    : Form(opening, caption), record(app.data, view), logic(app, pCondflag, record, key), keyField(key) {
    buildBars();
}

// Both constructors end here, once the cursor and the logic exist.
void RecordForm::buildBars() {
    pCondflag = FormState::Browse;
    setRecord(record);
    // The lambdas call the virtual methods at the click, when the derived form is complete, so its
    // overrides run although the bars are built in the base constructor.
    bar_ = buildRecordBars(*this, {.add = [this] { add(); },
                                   .query = [this] { query(); },
                                   .edit = [this] { edit(); },
                                   .remove = [this] { remove(); },
                                   .leave = [this] { leave(); },
                                   .save = [this] { save(); },
                                   .undo = [this] { undo(); },
                                   .print = [this] { print(); },
                                   .first = [this] { logic.first(); },
                                   .previous = [this] { logic.previous(); },
                                   .next = [this] { logic.next(); },
                                   .last = [this] { logic.last(); },
                                   .browse = [this] { browse(); },
                                   .mayMoveBack = [this] { return logic.mayMoveBack(); },
                                   .mayMoveOn = [this] { return logic.mayMoveOn(); }});
}

// The save and undo buttons are also stored in the form, and must be made before the bar that
// takes them by reference.
QWidget* buildRecordBars(Form& form, const RecordBarActions& actions) {
    form.saveButton = &barbutton::save(form, actions.save);
    form.undoButton = &barbutton::undo(form, actions.undo);
    const Item bar = Bar{barbutton::add(form, actions.add),
                         barbutton::query(form, actions.query),
                         barbutton::edit(form, actions.edit),
                         barbutton::remove(form, actions.remove),
                         barbutton::leave(form, actions.leave),
                         divider(),
                         *form.saveButton,
                         *form.undoButton,
                         divider(),
                         barbutton::print(form, actions.print),
                         barbutton::adjust(form).whileBrowsing(),
                         space()};
    form.setToolBar(bar);
    // Moves are enabled by a test that the caller supplies: first and previous share one, next and
    // last the other.
    const auto move = [&form](const BarFace& face, const std::function<void()>& step,
                              const std::function<bool()>& may) -> Button& {
        return makeBarButton(form, face, step).enabledWhen(may);
    };
    const Item navigation =
        Bar{move({"topbtn", "qztop", words::barTop, words::barTopTip}, actions.first, actions.mayMoveBack),
            move({"backbtn", "qzback", words::barBack, words::barBackTip}, actions.previous, actions.mayMoveBack),
            move({"nextbtn", "qznext", words::barNext, words::barNextTip}, actions.next, actions.mayMoveOn),
            move({"endbtn", "qzend", words::barEnd, words::barEndTip}, actions.last, actions.mayMoveOn),
            makeBarButton(form, {"browbtn", "qzbrowse", words::barBrowse, words::barBrowseTip}, actions.browse)
                .whileBrowsing()};
    form.setFooter(Bar{navigation, space(), fhelp(form)});
    return bar.body();
}

// An empty name hides its button. With a query and a browse window but no third argument, print is
// hidden; browse can still be hidden by the marks. Forms that show a button themselves must do so
// after this call, which sets all three.
void RecordForm::setWindows(const QString& query, const QString& browse, const QString& print) {
    queryWindow_ = query;
    browseWindow_ = browse;
    printWindow_ = print;
    barButton("seabtn").hidden(query.isEmpty());
    barButton("browbtn").hidden(browse.isEmpty() || app.marks.hidesBrowse());
    barButton("prnbtn").hidden(print.isEmpty());
}

// The bar was built with space() as its last item, so whatever is appended to its layout comes
// after that space.
void RecordForm::extendBar(const Item& item) {
    bar_->layout()->addWidget(item.whole());
}

// The form must name its key box "fgetkey1", since the box is looked up by that name.
void RecordForm::focusKey() {
    refresh();
    gate().place(control("fgetkey1"));
}

void RecordForm::add() {
    logic.add();
    focusKey();
}

void RecordForm::edit() {
    // When the logic declines to edit, neither the boxes nor the focus are touched.
    if (logic.edit())
        focusKey();
}

void RecordForm::save() {
    if (!mayBeSaved())
        return;
    // Noted before saving, because the choice between add() and edit() at the end depends on the
    // state in which the save began.
    const bool adding = state() == FormState::Add;
    const RecordLogic::Saved saved = logic.save();
    // A refused save sends the user back to the key box. A stopped or failed one returns at once,
    // without browse(), refresh() or the question whether to continue.
    if (saved == RecordLogic::Saved::Refused)
        return focusKey();
    if (saved == RecordLogic::Saved::Stopped || saved == RecordLogic::Saved::Failed)
        return;
    logic.browse();
    refresh();
    if (continues(adding))
        adding ? add() : edit();
}

void RecordForm::remove() {
    logic.remove();
}

void RecordForm::undo() {
    // Read before the undo, after which the record may hold another key; the log is to name the
    // one that was given up.
    const QString key = record[keyField].str();
    logic.undo();
    log(key, "abortbtn", false);
}

void RecordForm::query() {
    logic.browse();
    // A quit query becomes a blank key and is still passed to show(), unlike in showChosen(),
    // which ignores blank keys. Without a window, the button only returns the form to browsing.
    if (!queryWindow_.isEmpty())
        logic.show(app.open(queryWindow_).value_or(Text()));
}

void RecordForm::browse() {
    showChosen(app.open(browseWindow_));
}

void RecordForm::showChosen(const std::optional<Text>& key) {
    if (key && !key->trimmed().empty())
        logic.show(*key);
}

void RecordForm::print() {
    logic.browse();
    // The print window gets the key of the current record to start from; its answer is not used.
    if (!printWindow_.isEmpty())
        app.open(printWindow_, {.given = KeyToShow{record[keyField]}});
}

void RecordForm::leave() {
    log(record[keyField].str(), "closebtn", false);
    finish();
}

QString RecordForm::stateWord() const {
    return wordFor(app, state());
}

} // namespace revoz
