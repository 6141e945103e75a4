// One run of the program in one working folder: settings, clock, data and dialogs. Forms and shared procedures reach
// all of these through here, and tests hand in their own.
#pragma once

#include "core/dialogs.h"
#include "core/messages.h"
#include "core/rights.h"
#include "core/settings.h"
#include "core/web_request.h"
#include "platform/os/desktop/desktop.h"
#include "platform/remote/remote_connection.h"
#include "platform/tables/data_folder.h"

#include <QDateTime>

namespace revoz {

class Context {
public:
    Context(const Path& folder, std::vector<const Database*> databases, Dialogs& dialogs, Desktop& desktop);
    Context(const Context&) = delete;

    const Path folder;
    Settings settings = Settings::fresh();
    Marks& marks = settings.marks;
    DataFolder data;
    Dialogs& dialogs;
    Desktop& desktop;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    /// Reaches nobody until the windows' layer puts the network's in.
    WebGet webGet = [](const WebRequest&) { return WebReply{}; };

    // These last for one run and are never saved.
    Date _xtoday;        ///< the working date; opening a form renews it
    RightsMatrix _xur;   ///< filled at login
    Text _xnowuser;      ///< set at login
    QString _xsysrunid;  ///< marks this run's rows in the change log
    Text _xtelidno;      ///< this workstation's extension, when caller ID is on
    int _xtelstatus = 0; ///< 1 while a call window is open
    Path temporaryFolder;
    Marks markSnapshot;

    // The server path. The password is held here only, for this run: it is never saved, logged or shown.
    QString _xnowpwd;
    RemoteConnections connections;
    int _xconnectionid = 0; ///< the connection the server procedures use; 0 before the first use

    /// Saves what `changed` has that differs from the settings in force, and brings it into force. Only those
    /// settings reach the file: what other workstations saved meanwhile stays, and reaches this one at its next start.
    void saveSettings(const Settings& changed);
    /// The same for a change made by `change` to a copy of the settings in force.
    void changeSettings(const std::function<void(Settings&)>& change);
    /// By the clock, which the working date may lag behind.
    Date clockDate() const;

    /// A message with its values in place of %1, %2 …, in the language the shared controls speak.
    template <class... Values>
    Said fill(const Message& message, const Values&... values) const {
        QString text = pick(message.words);
        ((text = text.arg(values)), ...);
        return {message.kind, text, message.destroys, message.failure};
    }
    template <class... Values>
    Answer say(const Message& message, const Values&... values) {
        return say(fill(message, values...));
    }
    /// The kind decides the box's title, icon and buttons, or makes it a wait window.
    Answer say(const Said& said);
    /// A script's box: the first letter of the text is its kind (messages.h), and the rest is shown. Nothing is
    /// shown for another letter.
    Answer msgbox(const QString& text);
    /// Why a save failed: its message and, on the line below, the cause, which a conflict needs not: the message
    /// says what to do.
    template <class... Values>
    Said failedSave(const Message& message, const std::exception& cause, const Values&... values) const {
        return withCause(fill(message, values...), cause);
    }
    /// Runs what the user asked for. An error ends it with one stop box, and the program goes on.
    bool attempt(const std::function<void()>& action);
    /// The text for the language the shared controls speak.
    QString pick(const Wording& words) const { return words.in(marks.english()); }
    QString format(Date date) const { return date.format(marks.dateStyle()); }
    /// With separators, at the amount decimals.
    QString format(Decimal amount) const { return amount.grouped(marks.amountDecimals()); }

    /// All rights while logins are off, and where the login filled nothing in.
    RightsString rightsAt(MenuPosition position) const;
    /// True when the function is denied.
    bool isgetright(int pad, int function) const { return !rightsAt({pad, function}).allows(Right::Open); }

    /// A path as a setting or a user writes it, seen from the working folder.
    Path resolve(const QString& written) const;
    /// In the working folder, the tool folders, `data`, or along the search path.
    std::optional<Path> find(const QString& name) const;

private:
    static Said withCause(Said said, const std::exception& cause);
};

} // namespace revoz
