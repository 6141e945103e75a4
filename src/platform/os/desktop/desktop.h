// The other programs of the workstation: mail, calculator, and whatever opens a document.
#pragma once

#include "platform/os/file_system.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace revoz {

struct Mail {
    QString recipient;
    QString subject;
    QString body;
    Path attachment; ///< empty for none
    /// How long the mail program may take over it before it counts as unanswered.
    std::chrono::milliseconds patience{60000};
};

/// The message cannot go as it stands; the text says what is wrong with it. Nothing was handed on.
class MailRefused : public Error {
public:
    using Error::Error;
};

/// The mail program took the message and did not finish with it in time: it may have sent it.
class MailUnanswered : public Error {
public:
    using Error::Error;
};

struct Shortcut {
    QString name;
    QString description;
    Path target;
    Path icon;
    Path workingFolder;
};

enum class KeyboardLayout { English, Chinese };

/// Every call throws Error when the program it needs is missing or fails, MailRefused for a message that cannot go,
/// and FileError for an attachment that cannot be read. None goes through a shell.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens the mail program's window with the message filled in; the user sends it from there.
    virtual void composeMail(const Mail& mail) = 0;
    /// Hands the message to the local mail program without showing it.
    virtual void sendMail(const Mail& mail) = 0;
    virtual void startCalculator() = 0;
    /// A folder opens in the file manager.
    virtual void openDocument(const Path& path) = 0;
    /// Whether a program is there to open a folder.
    virtual bool opensFolders() = 0;
    virtual void openWebPage(const QString& address) = 0;
    /// Starts a wave file playing and returns at once.
    virtual void playSound(const Path& path) = 0;
    /// Puts a launcher on the user's desktop.
    virtual void createShortcut(const Shortcut& shortcut) = 0;
    /// Turns the input method on for Chinese and off for English. Does nothing, and never fails, where no input
    /// method that can be switched is running: typing goes on as the user left it.
    virtual void activateKeyboardLayout(KeyboardLayout) {}
};

Desktop& nativeDesktop();

/// The message as a mail program takes it on its standard input.
QByteArray mimeMessage(const Mail& mail);
/// A line break in the address or the subject would start a header of the writer's choosing, and another control
/// character can cut it short: this throws MailRefused on any of them (C0, DEL, C1, and the line and paragraph
/// separators).
void requireSingleLineHeaders(const Mail& mail);

} // namespace revoz
