/*
 * Ties one working folder to its settings, tables, dialogs and desktop. The constructor hangs
 * callbacks on the data folder, so unfinished saves, locked files and repairs reach the user
 * through the same dialogs as other messages. Box texts, script texts and the errors caught around
 * a user's action all end in `say`, which turns a message kind into a box or a wait window.
 * Setting changes go to the file first and come into force only after that.
 */
#include "core/context.h"

#include "platform/os/paths.h"
#include "platform/tables/transaction.h"

namespace revoz {

// `folder` is declared before `data`, so `resolve` already sees the absolute folder when it builds
// the data path. The callbacks capture `this`, so the context must stay where it is while `data`
// can call them. They write `this->dialogs` because plain `dialogs` here is the constructor's
// parameter.
Context::Context(const Path& folder, std::vector<const Database*> databases, Dialogs& dialogs, Desktop& desktop)
    : folder(std::filesystem::absolute(folder)), data(resolve("data"), std::move(databases)), dialogs(dialogs),
      desktop(desktop) {
    for (const char suffix : Marks::suffixes)
        markSnapshot.string(suffix).assign(Marks::length, '0');
    data.onWarning = [this](const FileError& error) { say(msg::savedUnfinished, QString(error.what())); };
    data.onLockWait = [this](const std::function<bool()>& looksFree) {
        return this->dialogs.waitUntilDone(pick(msg::fileLocked.words), pick(words::stopWaiting), looksFree);
    };
    data.onRepair = [this](bool begun) {
        if (begun)
            this->dialogs.showNow(pick(words::repairingData));
        else
            this->dialogs.clearWait();
    };
}

// The settings in force are the baseline for finding what changed, so they are replaced only after
// the file is written. If saving throws, the old ones stay in force.
void Context::saveSettings(const Settings& changed) {
    Settings::saveChanges(resolve(Settings::fileName), settings, changed);
    settings = changed;
}

void Context::changeSettings(const std::function<void(Settings&)>& change) {
    Settings changed = settings;
    change(changed);
    saveSettings(changed);
}

Date Context::clockDate() const {
    return Date::fromJulian(clock().date().toJulianDay());
}

// The value of each kind is its upper-case letter, so either case of the letter matches. A kind
// left out of this list could not be reached from a script.
std::optional<MessageKind> messageKindOf(QChar letter) {
    using enum MessageKind;
    for (const MessageKind kind :
         {Information, Warning, WarningOrCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, Wait, WaitForKey}) {
        if (letter.toUpper() == QChar(char(kind)))
            return kind;
    }
    return std::nullopt;
}

Answer Context::say(const Said& said) {
    using enum Answer;
    using enum MessageKind;
    using Icon = MessageBox::Icon;
    const QString message = said.text.trimmed();
    const auto box = [&](const Wording& title, Icon icon, std::vector<Answer> buttons) {
        // A destroying message opens on No when it has that button: YesNo then preselects No,
        // while a box without No keeps its first button.
        const Answer first = said.destroys && std::ranges::count(buttons, No) ? No : None;
        return dialogs.ask({message, pick(title), said.failure ? Icon::Stop : icon, std::move(buttons), first});
    };
    switch (said.kind) {
    case Information: return box(words::messageWindow, Icon::Information, {Ok});
    case Warning: return box(words::warningWindow, Icon::Stop, {Ok});
    case WarningOrCancel: return box(words::warningWindow, Icon::Stop, {Ok, Cancel});
    case YesNo: return box(words::choiceWindow, Icon::Question, {Yes, No});
    case YesNoCancel: return box(words::choiceWindow, Icon::Question, {Yes, No, Cancel});
    case RetryCancel: return box(words::messageWindow, Icon::Question, {Retry, Cancel});
    case AbortRetryIgnore: return box(words::messageWindow, Icon::Question, {Abort, Retry, Ignore});
    case Wait: dialogs.showWait(message, false); return None;
    case WaitForKey: dialogs.showWait(message, true); return None;
    }
    return None;
}

Answer Context::msgbox(const QString& text) {
    const std::optional<MessageKind> kind = text.isEmpty() ? std::nullopt : messageKindOf(text[0]);
    return kind ? say(Said{*kind, text.mid(1)}) : Answer::None;
}

// The cause goes on a line of its own below the message; a Conflict is told apart by its run-time
// type.
Said Context::withCause(Said said, const std::exception& cause) {
    if (!dynamic_cast<const Conflict*>(&cause))
        said.text += '\n' + QString(cause.what());
    return said;
}

// An Error is shown in its own words, and another standard exception inside the program fault
// message. Whatever is not a standard exception or one of these types passes through to the
// caller.
bool Context::attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const LockWaitEnded&) {
        // The user ended it, and knows.
    } catch (const Error& error) {
        say({MessageKind::Warning, error.what()});
    } catch (const std::exception& error) {
        say(msg::programFault, QString(error.what()));
    }
    return false;
}

RightsString Context::rightsAt(MenuPosition position) const {
    const auto found = _xur.find(position);
    return marks.rightsOn() && found != _xur.end() ? found->second : RightsString();
}

Path Context::resolve(const QString& written) const {
    return resolvePath(folder, written.toStdString());
}

// The list is put together on each call, so a changed `_xsyspath` counts at once.
std::optional<Path> Context::find(const QString& name) const {
    const QString folders = R"(\qztools\dll;\qztools\jpg;\qztools\prg;\qztools\tools;)" + settings._xsyspath + ";data";
    return SearchPath(folder, folders.toStdString()).find(name.toStdString());
}

} // namespace revoz
