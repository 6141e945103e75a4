#include "framework/windows/record_form.h"

#include "framework/focus_gate.h"
#include "framework/windows/bar_buttons.h"

#include <QLayout>

namespace revoz {

QString wordFor(const Context& context, FormState state) {
    switch (state) {
    case FormState::Add: return context.pick("新增中", "Adding");
    case FormState::Edit: return context.pick("修改中", "Editing");
    default: return context.pick("瀏覽中", "Browsing");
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

void RecordForm::buildBars() {
    pCondflag = FormState::Browse;
    setRecord(record);
    const Item bar = recordBar();
    bar_ = bar.body();
    setToolBar(bar);
    setFooter(Bar{navigationBar(), space(), fhelp(*this)});
}

Item RecordForm::recordBar() {
    saveButton = &barbutton::save(*this, [this] { save(); });
    undoButton = &barbutton::undo(*this, [this] { undo(); });
    return Bar{barbutton::add(*this, [this] { add(); }),
               barbutton::query(*this, [this] { query(); }),
               barbutton::edit(*this, [this] { edit(); }),
               barbutton::remove(*this, [this] { remove(); }),
               barbutton::leave(*this, [this] { leave(); }),
               divider(),
               *saveButton,
               *undoButton,
               divider(),
               barbutton::print(*this, [this] { print(); }),
               barbutton::adjust(*this).whileBrowsing(),
               space()};
}

Item RecordForm::navigationBar() {
    const auto move = [this](const BarFace& face, void (RecordLogic::*step)(),
                             bool (RecordLogic::*may)() const) -> Button& {
        return makeBarButton(*this, face, [=, this] { (logic.*step)(); }).enabledWhen([=, this] {
            return (logic.*may)();
        });
    };
    return Bar{move({"topbtn", "qztop", "首筆\\<I", "最前一筆", " Top\\<I", "Top data"}, &RecordLogic::first,
                    &RecordLogic::mayMoveBack),
               move({"backbtn", "qzback", "上筆\\<J", "上筆", "Back\\<J", "Back data"}, &RecordLogic::previous,
                    &RecordLogic::mayMoveBack),
               move({"nextbtn", "qznext", "下筆\\<K", "下筆", "Next\\<K", "Next data"}, &RecordLogic::next,
                    &RecordLogic::mayMoveOn),
               move({"endbtn", "qzend", "尾筆\\<L", "最後一筆", " End\\<L", " End data"}, &RecordLogic::last,
                    &RecordLogic::mayMoveOn),
               makeBarButton(*this, {"browbtn", "qzbrowse", "瀏灠\\<M", "瀏灠", "Brow\\<M", "Brower data"}, [this] {
                   browse();
               }).whileBrowsing()};
}

void RecordForm::setWindows(const QString& query, const QString& browse, const QString& print) {
    queryWindow_ = query;
    browseWindow_ = browse;
    printWindow_ = print;
    barButton("seabtn").hidden(query.isEmpty());
    barButton("browbtn").hidden(browse.isEmpty() || app.marks.hidesBrowse());
    barButton("prnbtn").hidden(print.isEmpty());
}

void RecordForm::extendBar(const Item& item) {
    bar_->layout()->addWidget(item.whole());
}

void RecordForm::focusKey() {
    refresh();
    gate().place(control("fgetkey1"));
}

void RecordForm::add() {
    logic.add();
    focusKey();
}

void RecordForm::edit() {
    if (logic.edit())
        focusKey();
}

void RecordForm::save() {
    if (!mayBeSaved())
        return;
    const bool adding = state() == FormState::Add;
    const RecordLogic::Saved saved = logic.save();
    if (saved == RecordLogic::Saved::Refused)
        return focusKey();
    if (saved == RecordLogic::Saved::Failed)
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
    const QString key = record[keyField].str();
    logic.undo();
    log(key, "abortbtn", false);
}

void RecordForm::query() {
    logic.browse();
    if (!queryWindow_.isEmpty())
        logic.show(app.open(queryWindow_).value_or(Text()));
}

void RecordForm::browse() {
    logic.show(app.open(browseWindow_).value_or(Text()));
}

void RecordForm::print() {
    logic.browse();
    if (!printWindow_.isEmpty())
        app.open(printWindow_, {.values = {record[keyField]}});
}

void RecordForm::leave() {
    log(record[keyField].str(), "closebtn", false);
    finish();
}

QString RecordForm::stateWord() const {
    return wordFor(app, state());
}

} // namespace revoz
