// Every form by its name, so that a screen opens another folder's screen without including it.
#pragma once

#include "core/rights.h"
#include "framework/rules/screens.h"
#include "platform/values/value.h"

#include <any>
#include <functional>
#include <memory>

namespace revoz {

class Form;
class ResultSet;
class Workspace;

struct Arguments {
    /// From the menu or the desktop: the form takes the user's rights there.
    std::optional<MenuPosition> menu;
    /// A key to show, a lookup's start value, and the like.
    std::vector<Value> values;
    /// What a result window lists.
    std::shared_ptr<ResultSet> rows;
    /// Anything else that the two forms agree on.
    std::any extra;
    /// Without a menu position: the rights of the form that opened this one, which it can never exceed. The workspace
    /// hands on those of the active form; a form opened by no form has all rights.
    std::optional<RightsString> rights;

    /// No text when there is no such value.
    Text text(std::size_t index = 0) const {
        return index < values.size() && values[index].is<Text>() ? values[index].as<Text>() : Text();
    }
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
