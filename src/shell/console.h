// The hidden parameter console `qztool`, for whoever installs and supports the program. It opens in place of the
// program when the marker file `sysinit.exe` exists; with logins on, only for a user who may set the system
// parameters. Whoever may write the working folder can put the marker there: the folder's permissions guard it.
#pragma once

#include "framework/form.h"
#include "platform/script/script_host.h"

class QLabel;
class QLineEdit;

namespace revoz {

class Console : public Form {
public:
    explicit Console(const Opening& opening);

private:
    using Then = std::function<void(const QString&)>;
    /// The window's columns, which an entry takes unless it asks for fewer.
    static constexpr int columns = 70;

    /// Shows a prompt, with an entry box `shown` characters wide. `then` gets the entry; unless it asks again, the
    /// menu comes back.
    void ask(const QString& prompt, const QString& preset, int longest, Then then, bool secret = false,
             int shown = columns);
    bool handleKey(QKeyEvent& key) override;
    void showMenu();
    void choose(const QString& key);
    void askPosition(char string);
    void askVariable(const QString& name);
    void askMarkString(char string);
    void askCommand();
    void askTemporaryFolder();
    /// Tries a connection to a database server with what is typed; nothing of it is saved.
    void testServerConnection();
    void saveAndSay(const std::function<void(Settings&)>& change, const Message& message);

    QLabel* prompt_;
    QLineEdit* entry_;
    QLabel* clock_;
    Then then_;
    ScriptHost scripts_;
};

} // namespace revoz
