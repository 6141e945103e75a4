#include "shell/desktop/caller_poll.h"

#include "contacts/contracts.h"
#include "contacts/rules/caller_id.h"
#include "framework/look.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace revoz {
namespace {

const char* const unknownCaller = "未知來電";

} // namespace

CallerPanel::CallerPanel() : number_(new QLabel), name_(new QLabel) {
    setObjectName("callpanel");
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet("#callpanel { background: white; border: 1px solid " + look::line.name() + "; border-radius: 6px; }");
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(look::margin, look::tight, look::margin, look::tight);
    lines->setSpacing(0);
    number_->setObjectName("callnumber");
    name_->setObjectName("callname");
    number_->setTextFormat(Qt::RichText);
    name_->setTextFormat(Qt::PlainText);
    name_->setStyleSheet("color: " + look::ink.name());
    lines->addWidget(number_);
    lines->addWidget(name_);
    hide();
}

void CallerPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        number_->setFont(font());
        name_->setFont(font());
    }
}

void CallerPanel::showCall(const QString& number, const QString& name) {
    shown_ = number;
    // The number comes from another program: it is shown as text, never as markup.
    number_->setText(QString("<span style='color:%1'>來電:</span> <b style='color:%2'>%3</b>")
                         .arg(look::muted.name(), look::accent.name(), number.toHtmlEscaped()));
    name_->setText(name);
    show();
}

void CallerPanel::clear() {
    shown_.clear();
    number_->clear();
    name_->clear();
    hide();
}

QString CallerPanel::number() const {
    return shown_;
}

QString CallerPanel::name() const {
    return name_->text();
}

void CallerPoll::operator()() {
    try {
        look();
        failing_ = false;
    } catch (const LockWaitEnded&) {
        // A save of the clerk's waits for the data, or the clerk ended this tick's wait: nothing to say.
    } catch (const std::exception&) {
        // A tick a second would repeat the same box for as long as the trouble lasts.
        if (!std::exchange(failing_, true))
            app_.attempt([] { throw; });
    }
}

void CallerPoll::look() {
    const std::optional<Text> call = waitingCall(telephonyFolder(app_), app_._xtelidno);
    if (!call)
        return;
    if (call->empty()) {
        app_._xtelstatus = 0;
        panel_.clear();
        return;
    }
    if (QWidget* main = app_.area ? app_.area->window() : nullptr; main && !main->isMaximized())
        main->showMaximized(); // a minimised program comes back to the screen
    const Caller caller = app_.data.read([&](Reader& db) { return findCaller(db, *call); });
    panel_.showCall(call->str(), caller.kind ? caller.name.str() : QString(unknownCaller));
    // While a call window is open, from this poll or opened by hand, nothing more opens; nor over a modal window
    // (the mail or SMS window, the message list, a box), where the clerk is in the middle of something. The editor
    // comes at the first tick after it closes, while the call still waits.
    if (!app_.marks.isOn(mark::answerCalls) || app_._xtelstatus != 0 || QApplication::activeModalWidget())
        return;
    if (!caller.kind) {
        if (app_.forms.find(unknownCallerWindow.form))
            app_.open(unknownCallerWindow, {*call});
        return;
    }
    const PartyEditor editor = editorOf(*caller.kind);
    if (!app_.isgetright(editor.position.pad, editor.position.function))
        app_.open(Contract<KeyToShow>{editor.form}, {caller.code}, {editor.position});
}

} // namespace revoz
