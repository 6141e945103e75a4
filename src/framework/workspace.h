// The context with its windows: which forms there are, which are open, and which one has the keyboard.
#pragma once

#include "core/context.h"
#include "framework/form_registry.h"
#include "platform/script/script_host.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

namespace revoz {

class Workspace : public Context {
public:
    Workspace(const Path& folder, std::vector<const Database*> databases, Dialogs& dialogs, Desktop& desktop);
    ~Workspace();

    FormRegistry forms;
    /// Modeless forms live inside this widget, above whatever it shows.
    QPointer<QWidget> area;

    /// A modal form returns its answer when it has closed: nothing when it was quit. A modeless one returns at once.
    /// Throws Error when there is no such form, or when it cannot open.
    std::optional<Text> open(const QString& name, Arguments arguments = {});
    /// Through a contract: its struct goes in, and its answer comes back.
    template <class Given, class Answer>
    std::optional<Answer> open(const Contract<Given, Answer>& contract, Given given, Arguments arguments = {}) {
        arguments.given = Handed(std::move(given));
        if constexpr (std::is_same_v<Answer, Text>) {
            return open(QString(contract.form), std::move(arguments));
        } else {
            const auto reply = std::make_shared<std::any>();
            arguments.reply = reply;
            open(QString(contract.form), std::move(arguments));
            return reply->has_value() ? std::optional(std::any_cast<Answer>(*reply)) : std::nullopt;
        }
    }
    /// The same for a form that was made by hand.
    std::optional<Text> show(std::unique_ptr<Form> form);
    /// Opens a modal form and returns at once; its answer comes to `answered` when it closes, nothing when it was
    /// quit. Meanwhile the opener's timers and outside events go on reaching it, with no nested event loop to come
    /// back through: for windows that poll or are driven from outside. Where the caller must wait, use open().
    using Answered = std::function<void(std::optional<Text>)>;
    void openThen(const QString& name, Arguments arguments, Answered answered);
    void showThen(std::unique_ptr<Form> form, Answered answered);
    void closeAll();

    /// In the order they were last active.
    const std::vector<Form*>& openForms() const { return open_; }
    Form* activeForm() const { return active_; }
    /// Null takes the keyboard from all forms.
    void activate(Form* form);
    /// Whether a form of the name before the first "." is open.
    bool isnullobj(const QString& path) const;
    /// Whether the active form has an enabled control of that name.
    bool isSenabled(const QString& name) const;

    /// What went wrong in the last run of each user script that failed, by the script's file, so that its editor can
    /// open on the faulty line. A run that succeeds takes its script off.
    std::map<Path, ScriptError> scriptFaults;
    void noteScriptRun(const Path& file, const std::optional<ScriptError>& fault);

    /// By its short name, such as "qzsave". A picture file of that name on the search path wins over the built-in.
    QIcon icon(const QString& name, const QColor& colour = {});

private:
    friend class Form;
    class InputRouter;

    void closed(Form& form);
    bool modalFormOpen() const;
    Form& appear(Form& form);
    Form* make(const QString& name, Arguments arguments);

    std::vector<Form*> open_;
    Form* active_ = nullptr;
    Form* backdrop_ = nullptr;
    std::vector<QPointer<QWidget>> owned_;
    std::unique_ptr<InputRouter> router_;
    std::map<QString, QIcon> icons_;
};

} // namespace revoz
