/*
 * Runs a record editor over remote tables: one view for the head, one for each set of lines, and a
 * ServerRecordLogic that loads and saves them. The constructor only wires these together; the
 * first load waits for opened(), which gives a derived form time to add its lines. Actions refresh
 * the form after the logic has run, and the bars are those of the local record editor.
 */
#include "framework/windows/server_record_form.h"

#include "core/server_access.h"
#include "framework/focus_gate.h"
#include "framework/windows/record_form.h"

namespace revoz {
namespace {

// Without a shared connection one with blank settings is made and left in the caller's pointer, so
// the returned reference has an owner.
RemoteConnection& connectionOf(Context& context, std::unique_ptr<RemoteConnection>& unconnected) {
    if (RemoteConnection* shared = sharedConnection(context))
        return *shared;
    unconnected = std::make_unique<RemoteConnection>(ConnectionSettings{});
    return *unconnected;
}

} // namespace

ServerRecordForm::ServerRecordForm(const Opening& opening, const QString& caption, const RemoteTable& head,
                                   const TextField& key, ServerKeys keys)
    : Form(opening, caption), connection(connectionOf(app, unconnected_)),
      record(connection, head, key, [this] { return Value(logic.pDispkey); }),
      logic(app, pCondflag, record, key, std::move(keys), app._xconnectionid), keyField(key) {
    pCondflag = FormState::Browse;
    setRecord(record);
    buildRecordBars(*this, {.add = [this] { add(); },
                            .query = [] {},
                            .edit = [this] { edit(); },
                            .remove = [this] { remove(); },
                            .leave = [this] { leave(); },
                            .save = [this] { save(); },
                            .undo = [this] { undo(); },
                            .print = [] {},
                            .first = [this] { logic.first(); },
                            .previous = [this] { logic.previous(); },
                            .next = [this] { logic.next(); },
                            .last = [this] { logic.last(); },
                            .browse = [] {},
                            .mayMoveBack = [this] { return logic.mayMoveBack(); },
                            .mayMoveOn = [this] { return logic.mayMoveOn(); }});
    // The shared builder makes these three buttons in any case; here their actions are empty, so
    // they are hidden.
    for (const char* unused : {"seabtn", "prnbtn", "browbtn"})
        dynamic_cast<Button&>(*control(unused)).hidden(true);
}

RemoteView& ServerRecordForm::lines(const RemoteTable& table, const AnyField& headKey) {
    // The key is asked for through a function, so it follows the current head; with no head row it
    // is blank. Holding each view by pointer keeps its address when the vector grows, which the
    // logic and the caller's reference depend on.
    auto& made = lines_.emplace_back(std::make_unique<RemoteView>(connection, table, headKey, [this] {
        return record.pastEnd() ? keyField.blank() : record.row().value(keyField);
    }));
    logic.addLines(*made);
    return *made;
}

void ServerRecordForm::opened() {
    // If the first load fails, the form closes without the base class's opening steps.
    if (!logic.firstLoad())
        return finish();
    refresh();
    Form::opened();
}

void ServerRecordForm::focusKey() {
    refresh();
    gate().place(control("fgetkey1"));
}

void ServerRecordForm::add() {
    logic.add();
    focusKey();
}

void ServerRecordForm::edit() {
    if (logic.edit())
        focusKey();
}

void ServerRecordForm::save() {
    if (!mayBeSaved())
        return;
    const bool adding = state() == FormState::Add;
    const auto saved = logic.save();
    if (saved == ServerRecordLogic::Saved::Refused)
        return focusKey();
    // A failed save stops here, before browse(), and only brings the display up to date.
    if (saved == ServerRecordLogic::Saved::Failed)
        return refresh();
    logic.browse();
    refresh();
    if (logic.wantsToContinue())
        adding ? add() : edit();
}

void ServerRecordForm::remove() {
    logic.remove();
    refresh();
}

void ServerRecordForm::undo() {
    const QString key = record[keyField].str();
    logic.undo();
    log(key, "abortbtn", true);
    refresh();
}

void ServerRecordForm::leave() {
    log(record[keyField].str(), "closebtn", true);
    finish();
}

QString ServerRecordForm::stateWord() const {
    return wordFor(app, state());
}

} // namespace revoz
