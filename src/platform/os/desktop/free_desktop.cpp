// The desktop of a Linux workstation, reached through the freedesktop.org tools.
#include "platform/os/desktop/desktop.h"

#include "platform/os/desktop/programs.h"
#include "platform/os/files.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace revoz {
namespace {

using namespace std::chrono_literals;

void startDetached(const QString& program, const QStringList& arguments = {}) {
    if (!QProcess::startDetached(program, arguments))
        throw Error("無法啟動程式(" + program.toStdString() + ")");
}

/// A launcher that finds nothing to launch says so at once. One that is still running has become the program's
/// window, and is left to the user.
void launch(const QString& launcher, const QStringList& arguments, const std::string& failure) {
    // On the heap, because destroying a QProcess kills its program: one still running after the
    // wait must outlive this call.
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(firstInstalled({launcher}, failure), arguments);
    // Still running after 1.5 seconds counts as success. The process object is then released and
    // deletes itself when the program ends, so a later failure is not reported.
    if (!finishes(*process, 1500ms)) {
        QProcess* running = process.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    } else if (!succeeded(*process)) {
        throw Error(failure);
    }
}

/// A folder too, which opens in the file manager.
QString existingFile(const Path& path) {
    if (!isFile(path) && !isFolder(path))
        throw FileMissing(path);
    // An absolute path starts with a slash, so the program it is passed to cannot read it as an
    // option.
    return QString::fromStdString(std::filesystem::absolute(path).string());
}

class FreeDesktop : public Desktop {
public:
    void composeMail(const Mail& mail) override {
        requireSingleLineHeaders(mail);
        QStringList arguments{"--utf8"};
        if (!mail.subject.isEmpty())
            arguments << "--subject" << mail.subject;
        if (!mail.body.isEmpty())
            arguments << "--body" << mail.body;
        if (!mail.attachment.empty())
            arguments << "--attach" << existingFile(mail.attachment);
        // Only "@" and "," stay as they are, so several addresses still read as a list, while a
        // "?" becomes "%3F" and cannot begin further mailto fields.
        arguments << "mailto:" + QUrl::toPercentEncoding(mail.recipient, "@,");
        launch("xdg-email", arguments, "無法開啟電子郵件程式");
    }

    void sendMail(const Mail& mail) override {
        // Built before the program starts, so a refused header or an unreadable attachment throws
        // while nothing has been sent.
        const QByteArray message = mimeMessage(mail);
        QProcess process;
        // With -t the recipients are taken from the message's own headers, and with -i a line
        // holding a single dot does not end the message.
        process.start(firstInstalled({"sendmail"}, "本機未安裝郵件傳送程式"), {"-t", "-i"});
        process.write(message);
        // sendmail reads to the end of its input, so without this it would wait for more until the
        // patience ran out.
        process.closeWriteChannel();
        if (!finishes(process, mail.patience))
            throw MailUnanswered("郵件傳送程式未回覆");
        if (!succeeded(process))
            throw Error("郵件傳送失敗 " + process.readAllStandardError().trimmed().toStdString());
    }

    void startCalculator() override {
        // Tried in this order; the first one installed is started and left to run by itself.
        startDetached(firstInstalled({"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"},
                                     "本機未安裝計算機程式"));
    }

    void openDocument(const Path& path) override {
        const QString existing = existingFile(path);
        launch("xdg-open", {existing},
               (isFolder(path) ? "沒有可開啟此資料夾的程式(" : "沒有可開啟此檔案的程式(") + path.string() + ")");
    }

    bool opensFolders() override {
        QProcess query;
        // Without xdg-mime the path is empty and the start fails, so the answer is false rather
        // than an error. Empty output means that no program is registered for folders.
        query.start(QStandardPaths::findExecutable("xdg-mime"), {"query", "default", "inode/directory"});
        return finishes(query, 1500ms) && succeeded(query) && !query.readAllStandardOutput().trimmed().isEmpty();
    }

    void openWebPage(const QString& address) override {
        const QUrl url = QUrl::fromUserInput(address);
        if (url.scheme() != "http" && url.scheme() != "https")
            throw Error("網址不正確(" + address.toStdString() + ")");
        launch("xdg-open", {url.toString(QUrl::FullyEncoded)}, "無法開啟瀏覽器");
    }

    void createShortcut(const Shortcut& shortcut) override {
        // Collapsing white space turns line breaks into spaces, so a value cannot start another
        // key in the launcher file.
        const auto line = [](const char* key, const QString& value) { return key + ('=' + value.simplified() + '\n'); };
        // In an Exec line a percent sign begins a field code, so a literal one is doubled.
        const QString command = '"' +
                                QString(shortcut.target.c_str())
                                    .replace(QRegularExpression(R"(([\\"`$]))"), R"(\\\\1)")
                                    .replace('%', "%%") +
                                '"';
        const Path folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
        // Only the last part of the name is used, so a slash in it cannot lead out of the desktop
        // folder: "a/b" is saved as "b.desktop".
        const Path file = folder / Path(shortcut.name.toStdString() + ".desktop").filename();
        makeFolders(folder);
        replaceFile(file, ("[Desktop Entry]\nType=Application\n" + line("Name", shortcut.name) +
                           line("Comment", shortcut.description) + line("Exec", command) +
                           line("Icon", shortcut.icon.c_str()) + line("Path", shortcut.workingFolder.c_str()))
                              .toStdString());
        // Set after the file is in place, since some desktops start only launchers that are marked
        // executable.
        std::filesystem::permissions(file, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    }

    /// Through fcitx5, whose remote answers 0 when no input method is there to switch (or fails when fcitx5 is not
    /// running).
    void activateKeyboardLayout(KeyboardLayout layout) override {
        const auto remote = installed("fcitx5-remote");
        if (!remote)
            return;
        const ProgramRun state = runProgram(*remote, {}, 2s);
        // A remote that outlasts its two seconds also counts as failed, so it ends here quietly.
        // The result of the switch itself is ignored for the same reason: typing must go on.
        if (!state.succeeded || state.output.trimmed() == "0")
            return;
        runProgram(*remote, {layout == KeyboardLayout::Chinese ? "-o" : "-c"}, 2s);
    }

    void playSound(const Path& path) override {
        // A missing player or sound file throws before anything starts. After that only a failed
        // start is reported, not a failed playback.
        startDetached(firstInstalled({"paplay", "aplay"}, "本機未安裝音效播放程式"), {existingFile(path)});
    }
};

} // namespace

Desktop& nativeDesktop() {
    // Made on the first call and shared by all callers.
    static FreeDesktop desktop;
    return desktop;
}

} // namespace revoz
