// All that the program says or asks outside its forms. The real ones are windows; tests put a script in their place.
#pragma once

#include "platform/os/file_system.h"
#include "platform/os/lock_rule.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace revoz {

/// The numbers are those that scripts know.
enum class Answer { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBox {
    enum class Icon { None, Information, Question, Exclamation, Stop };

    QString text;
    QString title;
    Icon icon = Icon::Information;
    std::vector<Answer> buttons{Answer::Ok};
    Answer preselected = Answer::None; ///< the first button when none

    /// Yes or No, with No the default, so that a stray Enter changes nothing.
    static MessageBox cautious(QString text, QString title) {
        return {std::move(text), std::move(title), Icon::Question, {Answer::Yes, Answer::No}, Answer::No};
    }
};

struct FileQuestion {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    QString title;
    Path start;
    QString filter;     ///< "DBF (*.dbf *.DBF)"
    QString fileLabel;  ///< for the file name box, when not the usual one
    QString acceptText; ///< for the button that takes the file
};

/// What waits for the user, or lets the next key end it, is never shown under the data lock (lock_rule.h).
class Dialogs {
public:
    virtual ~Dialogs() = default;

    Answer ask(const MessageBox& box) {
        lockrule::require("a message box");
        return answer(box);
    }
    /// A small window with one line. It goes with the next key or click, for which it can also wait.
    void showWait(const QString& text, bool untilKey) {
        lockrule::require("a wait window");
        showText(text, untilKey);
    }
    /// A wait window that keeps trying: it shows `text` and asks `done()` a few times a second, until that says yes
    /// (true), or until the user ends the wait with the button `stop` (false).
    bool waitUntilDone(const QString& text, const QString& stop, const std::function<bool()>& done) {
        lockrule::require("a wait window");
        return keepTrying(text, stop, done);
    }
    std::optional<Path> chooseFile(const FileQuestion& question) {
        lockrule::require("a file dialog");
        return choose(question);
    }
    /// The same window with a bar; a total of 0 for work of unknown length. It only paints, so it may be called under
    /// the data lock.
    virtual void showProgress(const QString& text, std::int64_t done, std::int64_t total) = 0;
    /// The same window for work of unknown length, shown at once and painted before this returns, where even a short
    /// wait must not leave the screen blank, as a repair before the desktop comes. It too only paints.
    virtual void showNow(const QString& text) { showProgress(text, 0, 0); }
    /// The same window with a bar and a button that asks the work to stop, as Esc does; meanwhile nothing else takes
    /// input. Work of several steps shows it before each step and asks `stopAsked` between them. A run begins at
    /// step 0, which forgets a stop asked before. A step under way is not cut short: from the moment a stop is asked
    /// the window shows `stopping` in place of `text`, so that the clerk sees the stop taken while the step ends.
    void showStoppable(const QString& text, std::int64_t done, std::int64_t total, const QString& stopping) {
        lockrule::require("a wait window that can be stopped");
        showSteps(text, done, total, stopping);
    }
    /// Whether the user asked the work under `showStoppable` to stop. Input that waits is handled first, so a press
    /// made during a step counts.
    virtual bool stopAsked() { return false; }
    virtual void clearWait() = 0;
    virtual void beep() = 0;
    /// Whether Tab was pressed since the last ask. Waiting events are handled first, so a key typed meanwhile counts.
    virtual bool tabPressed() { return false; }
    /// Typed into a box that shows nothing of it; nothing when cancelled. It is never kept.
    virtual std::optional<QString> askPassword(const QString& prompt) {
        (void)prompt;
        return std::nullopt;
    }

protected:
    virtual Answer answer(const MessageBox& box) = 0;
    virtual void showText(const QString& text, bool untilKey) = 0;
    virtual bool keepTrying(const QString& text, const QString& stop, const std::function<bool()>& done) = 0;
    virtual void showSteps(const QString& text, std::int64_t done, std::int64_t total, const QString& stopping) {
        (void)stopping;
        showProgress(text, done, total);
    }
    virtual std::optional<Path> choose(const FileQuestion& question) = 0;
};

/// Shows progress for as long as it lives. It is cheap enough to be told of every row.
class Progress {
public:
    explicit Progress(Dialogs& dialogs) : dialogs_(dialogs) {}
    Progress(Dialogs& dialogs, QString text) : dialogs_(dialogs), text_(std::move(text)) { show(0, 0); }
    Progress(const Progress&) = delete;
    ~Progress() { dialogs_.clearWait(); }

    void show(std::int64_t done, std::int64_t total) const { dialogs_.showProgress(text_, done, total); }
    void show(const QString& text) const { dialogs_.showProgress(text, 0, 0); }

private:
    Dialogs& dialogs_;
    QString text_;
};

} // namespace revoz
