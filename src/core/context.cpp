#include "core/context.h"

#include "platform/os/paths.h"

namespace revoz {

Context::Context(const Path& folder, std::vector<const Database*> databases, Dialogs& dialogs, Desktop& desktop)
    : folder(std::filesystem::absolute(folder)), data(resolve("data"), std::move(databases)), dialogs(dialogs),
      desktop(desktop) {
    for (const char suffix : Marks::suffixes)
        markSnapshot.string(suffix).assign(Marks::length, '0');
    data.onWarning = [this](const FileError& error) {
        msgbox(QString("W資料已存檔,但檔案尚未寫完,將於下次使用時補齊\n") + error.what());
    };
}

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

Answer Context::msgbox(const QString& text) {
    using enum Answer;
    using Icon = MessageBox::Icon;
    const QString message = text.mid(1).trimmed();
    const auto box = [&](const char* title, Icon icon, std::vector<Answer> buttons) {
        return dialogs.ask({message, pick(title, "Message window"), icon, std::move(buttons)});
    };
    switch (text.isEmpty() ? '\0' : text[0].toUpper().toLatin1()) {
    case 'S': return box("訊息視窗", Icon::Information, {Ok});
    case 'W': return box("警示視窗", Icon::Stop, {Ok});
    case 'X': return box("警示視窗", Icon::Stop, {Ok, Cancel});
    case 'Y': return box("選擇視窗", Icon::Question, {Yes, No});
    case 'Z': return box("選擇視窗", Icon::Question, {Yes, No, Cancel});
    case 'R': return box("訊息視窗", Icon::Question, {Retry, Cancel});
    case 'I': return box("訊息視窗", Icon::Question, {Abort, Retry, Ignore});
    case 'C': dialogs.showWait(message, false); return None;
    case 'D': dialogs.showWait(message, true); return None;
    default: return None;
    }
}

void Context::notice(const QString& text, MessageBox::Icon icon) {
    dialogs.ask({text, pick("訊息視窗", "Message window"), icon});
}

bool Context::attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Error& error) {
        msgbox(QString("W") + error.what());
    } catch (const std::exception& error) {
        msgbox(QString("W程式發生錯誤,此項作業已中止(%1)").arg(error.what()));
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

std::optional<Path> Context::find(const QString& name) const {
    const QString folders = R"(\qztools\dll;\qztools\jpg;\qztools\prg;\qztools\tools;)" + settings._xsyspath + ";data";
    return SearchPath(folder, folders.toStdString()).find(name.toStdString());
}

} // namespace revoz
