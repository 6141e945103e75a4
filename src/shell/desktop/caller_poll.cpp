#include "shell/desktop/caller_poll.h"

#include "contacts/rules/caller_id.h"
#include "framework/look.h"

#include <QGridLayout>
#include <QLabel>

namespace revoz {
namespace {

const char* const unknownCaller = "未知來電";

} // namespace

CallerPanel::CallerPanel() : number_(new QLabel), name_(new QLabel) {
    setObjectName("callpanel");
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet("#callpanel { background: white; border: 1px solid " + look::line.name() + "; border-radius: 6px; }");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(look::margin, look::gap, look::margin, look::gap);
    auto* caption = new QLabel("來電:");
    caption->setStyleSheet("color: " + look::muted.name());
    number_->setObjectName("callnumber");
    name_->setObjectName("callname");
    number_->setStyleSheet("font-weight: bold; color: " + look::accent.name());
    for (QLabel* label : {number_, name_})
        label->setTextFormat(Qt::PlainText);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(number_, 0, 1);
    grid->addWidget(name_, 1, 1);
    grid->setColumnStretch(1, 1);
    hide();
}

void CallerPanel::showCall(const QString& number, const QString& name) {
    number_->setText(number);
    name_->setText(name);
    show();
}

void CallerPanel::clear() {
    number_->clear();
    name_->clear();
    hide();
}

QString CallerPanel::number() const {
    return number_->text();
}

QString CallerPanel::name() const {
    return name_->text();
}

void pollCalls(Workspace& app, CallerPanel& panel) {
    const std::optional<Text> call = waitingCall(telephonyFolder(app), app._xtelidno);
    if (!call)
        return;
    if (call->empty()) {
        app._xtelstatus = 0;
        panel.clear();
        return;
    }
    if (QWidget* main = app.area ? app.area->window() : nullptr; main && !main->isMaximized())
        main->showMaximized(); // a minimised program comes back to the screen
    const Caller caller = app.data.read([&](Reader& db) { return findCaller(db, *call); });
    panel.showCall(call->str(), caller.kind ? caller.name.str() : QString(unknownCaller));
    // While a call window is open, from this poll or opened by hand, nothing more opens.
    if (!app.marks.isOn(mark::answerCalls) || app._xtelstatus != 0)
        return;
    if (!caller.kind) {
        if (app.forms.find("tunknow"))
            app.attempt([&] { app.open("tunknow", {.values = {*call}}); });
        return;
    }
    const PartyEditor editor = editorOf(*caller.kind);
    if (!app.isgetright(editor.position.pad, editor.position.function))
        app.attempt([&] { app.open(editor.form, {editor.position, {caller.code}}); });
}

} // namespace revoz
