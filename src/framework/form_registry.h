// Every form by its name, so that a screen opens another folder's screen without including it.
#pragma once

#include "core/rights.h"
#include "framework/rules/screens.h"
#include "platform/values/value.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>

namespace revoz {

class Form;
class ResultSet;
class Workspace;

/// What one form hands another that it opens by name, and what that one answers: `Given` is a small struct of the
/// values, named field by field, and `Answer` what comes back, a code by default. Both sides name the contract:
/// `app.open(mailWindow, {kind, code, name, address})` and, in the opened form, `given(mailWindow)`. A contract is
/// declared once, in a header of the lowest folder that opens or is opened through it.
template <class Given, class Answer = Text>
struct Contract {
    using GivenType = Given;
    using AnswerType = Answer;
    const char* form;
};

/// A contract's struct on its way from the opener to the form it opens.
class Handed {
public:
    Handed() = default;
    /// A contract's struct, never a loose value: `{.given = MailTo{...}}`.
    template <class Given>
    requires(std::is_class_v<Given> && !std::is_same_v<Given, Handed>) Handed(Given given) : given_(std::move(given)) {}

    /// What the opener handed, or the struct's defaults when it handed nothing, as the menu does. Another contract's
    /// struct is a fault of the program.
    template <class Given>
    Given as(const QString& form) const {
        if (!given_.has_value())
            return Given();
        if (const Given* given = std::any_cast<Given>(&given_))
            return *given;
        throw std::logic_error(form.toStdString() + " was opened under another contract");
    }

private:
    std::any given_;
};

/// The contract of the result windows (`look...`): the rows to list. Its members have many names, so an opener hands
/// it by the window's name: `app.open("looksvev1", {.given = Listing{rows}})`.
struct Listing {
    std::shared_ptr<ResultSet> rows;
};

/// The contract of the lookup windows (`seek...`): the value to list from, and the row and column where the window
/// stands, when not where it stands by itself.
struct LookupStart {
    Text start;
    std::optional<std::pair<double, double>> place;
};

/// The contract of the windows that start on one key: a browse window's row, a print window's document, an editor's
/// record.
struct KeyToShow {
    Text key;
};

/// The contract of a form's adjust window (`scr_...`): the name of the export script, when not the form's own.
struct AdjustmentOf {
    QString exportScript;
};

struct Arguments {
    /// From the menu or the desktop: the form takes the user's rights there.
    std::optional<MenuPosition> menu;
    /// The struct of the contract that the two forms agree on (Contract).
    Handed given;
    /// Where a contract's answer of its own type goes; the workspace puts it in.
    std::shared_ptr<std::any> reply;
    /// Without a menu position: the rights of the form that opened this one, which it can never exceed. The workspace
    /// hands on those of the active form; a form opened by no form has all rights.
    std::optional<RightsString> rights;
};

/// What every form's constructor takes first, and hands on to its base.
struct Opening {
    Workspace& app;
    QString name;
    Arguments arguments;
};

class FormRegistry {
public:
    using Factory = std::function<Form*(const Opening&)>;

    /// A member of a family is its frame and a description, under its declaration:
    /// `add<LookupWindow>({"seekctm", opened}, Lookup{...})`, `add<ChequeForm>({"checkin", bar("…", {1, 1})})`.
    template <class Frame, class... Description>
    void add(Screen screen, Description... description) {
        factories_[screen.name.trimmed().toLower()] = factory<Frame>(description...);
        screens_.declare(std::move(screen));
    }
    /// By name alone, as a test's stand-in is: it takes the place of the factory and keeps the declaration of the
    /// name. A new name is undeclared: it opens as any other, and the program's screen check asks for a declaration.
    template <class Frame, class... Description>
    void add(const QString& name, Description... description) {
        if (!screens_.find(name))
            screens_.declare(Screen(name, Screen::Reach::Undeclared));
        factories_[name.trimmed().toLower()] = factory<Frame>(description...);
    }

    /// Names match in any letter case. Null for an unknown one.
    const Factory* find(const QString& name) const {
        const auto found = factories_.find(name.trimmed().toLower());
        return found == factories_.end() ? nullptr : &found->second;
    }
    const std::map<QString, Factory>& all() const { return factories_; }
    const Screens& screens() const { return screens_; }

private:
    template <class Frame, class... Description>
    static Factory factory(Description... description) {
        return [description...](const Opening& opening) { return new Frame(opening, description...); };
    }

    std::map<QString, Factory> factories_;
    Screens screens_;
};

} // namespace revoz
