// The user and the desktop, as tests, the tour and the benchmark play them.
#pragma once

#include "core/dialogs.h"
#include "platform/os/desktop/desktop.h"
#include "platform/os/waiting.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <utility>

namespace revoz {

class ScriptedDialogs : public Dialogs {
public:
    /// For the boxes that ask something, in order. When they run out, the last button is pressed: No, or Cancel.
    std::deque<Answer> answers;
    /// For the file dialogs. When they run out, the dialog is cancelled.
    std::deque<Path> files;
    /// What somebody else does while a box is up.
    std::function<void(const MessageBox&)> meanwhile;
    /// What somebody else does while a wait window that keeps trying is up, before each of its tries.
    std::function<void()> meanwhileWaiting;
    /// The user ends such a wait once this many tries did not do; never when negative, and then it tries until done.
    int endWaitAfter = -1;
    /// Tab is pressed once this many wait windows have shown; never when negative.
    int tabAfterWaits = -1;
    /// When set, the wait windows that can be stopped show there too, a real window whose button the test clicks,
    /// and whether to stop is asked there.
    Dialogs* stoppableOn = nullptr;
    /// For the password boxes, in order. When they run out, the box is cancelled.
    std::deque<QString> passwords;
    QStringList passwordPrompts;

    std::vector<MessageBox> boxes;
    /// The boxes that the last `said()` told of.
    std::vector<MessageBox> told;
    QStringList waits;
    int beeps = 0;

    /// The texts of the boxes since the last call.
    QStringList said() {
        told = std::exchange(boxes, {});
        QStringList texts;
        for (const MessageBox& box : told)
            texts << box.text;
        return texts;
    }
    /// The title and the icon of the last box told of, as "警示視窗 stop".
    QString lastLook() const { return told.empty() ? QString() : lookOf(told.back()); }

    static QString lookOf(const MessageBox& box) {
        static const char* const icons[] = {"none", "information", "question", "exclamation", "stop"};
        return box.title + ' ' + icons[int(box.icon)];
    }

    void showProgress(const QString& text, std::int64_t, std::int64_t) override {
        if (waits.isEmpty() || waits.last() != text)
            waits << text;
    }
    void clearWait() override {
        if (stoppableOn)
            stoppableOn->clearWait();
    }
    bool stopAsked() override { return stoppableOn && stoppableOn->stopAsked(); }
    void beep() override { ++beeps; }
    bool tabPressed() override { return tabAfterWaits >= 0 && waits.size() >= tabAfterWaits; }
    std::optional<QString> askPassword(const QString& prompt) override {
        passwordPrompts << prompt;
        return passwords.empty() ? std::nullopt : std::optional(takeFirst(passwords));
    }

private:
    Answer answer(const MessageBox& box) override {
        boxes.push_back(box);
        if (meanwhile)
            meanwhile(box);
        return box.buttons.size() == 1 || answers.empty() ? box.buttons.back() : takeFirst(answers);
    }
    void showText(const QString& text, bool) override { waits << text; }
    bool keepTrying(const QString& text, const QString&, const std::function<bool()>& done) override {
        waits << text;
        int tries = 0;
        bool ended = false;
        waitUntil([&] {
            if (meanwhileWaiting)
                meanwhileWaiting();
            const bool free = done();
            ended = !free && endWaitAfter >= 0 && ++tries >= endWaitAfter;
            return free || ended;
        });
        return !ended;
    }
    void showSteps(const QString& text, std::int64_t done, std::int64_t total, const QString& stopping) override {
        showProgress(text, done, total);
        if (stoppableOn)
            stoppableOn->showStoppable(text, done, total, stopping);
    }
    std::optional<Path> choose(const FileQuestion&) override {
        return files.empty() ? std::nullopt : std::optional(takeFirst(files));
    }

    template <class T>
    static T takeFirst(std::deque<T>& queue) {
        T first = queue.front();
        queue.pop_front();
        return first;
    }
};

class RecordingDesktop : public Desktop {
public:
    /// When set, every call fails with this text.
    std::string failure;
    /// Kinds of document, such as ".csv", for which no program is installed.
    QStringList unopenable;
    /// Whether a file manager is installed.
    bool foldersOpen = true;

    std::vector<Mail> mails;
    /// "compose" or "send" for each of them.
    QStringList mailedBy;
    /// When set, mail goes on to it, such as the native desktop with a stand-in mail program on the path.
    Desktop* mailer = nullptr;
    /// How long that mail program may take over a message, when one that never answers is to be given up soon.
    std::optional<std::chrono::milliseconds> mailPatience;
    /// What the clerk does while a message is being sent, before the mail program has answered.
    std::function<void()> whileSending;
    /// Documents, pages and sounds, and "calculator".
    QStringList opened;

    void composeMail(const Mail& mail) override {
        record(mails, mail);
        mailedBy << "compose";
        if (mailer)
            mailer->composeMail(mail);
    }
    void sendMail(const Mail& mail) override {
        record(mails, mail);
        mailedBy << "send";
        if (whileSending)
            whileSending();
        if (!mailer)
            return;
        Mail given = mail;
        given.patience = mailPatience.value_or(mail.patience);
        mailer->sendMail(given);
    }
    void startCalculator() override { record(opened, "calculator"); }
    void openDocument(const Path& path) override {
        if (!foldersOpen && std::filesystem::is_directory(path))
            throw Error("沒有可開啟此資料夾的程式(" + path.string() + ")");
        if (unopenable.contains(QString::fromStdString(path.extension().string()), Qt::CaseInsensitive))
            throw Error("沒有可開啟此檔案的程式(" + path.string() + ")");
        record(opened, path.c_str());
    }
    bool opensFolders() override { return foldersOpen; }
    void openWebPage(const QString& address) override { record(opened, address); }
    void createShortcut(const Shortcut& shortcut) override { record(opened, shortcut.name); }
    void playSound(const Path& path) override { record(opened, path.c_str()); }

private:
    template <class List>
    void record(List& list, const typename List::value_type& entry) {
        if (!failure.empty())
            throw Error(failure);
        list.push_back(entry);
    }
};

} // namespace revoz
