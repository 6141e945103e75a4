// Every form by its name, so that a screen opens another folder's screen without including it.
#pragma once

#include "core/rights.h"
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

    /// A member of a family is its frame and a description: `add<LookupWindow>("seekctm", Lookup{...})`.
    template <class Frame, class... Description>
    void add(const QString& name, Description... description) {
        factories_[name.toLower()] = [description...](const Opening& opening) {
            return new Frame(opening, description...);
        };
    }

    /// Names match in any letter case. Null for an unknown one.
    const Factory* find(const QString& name) const {
        const auto found = factories_.find(name.trimmed().toLower());
        return found == factories_.end() ? nullptr : &found->second;
    }
    const std::map<QString, Factory>& all() const { return factories_; }

private:
    std::map<QString, Factory> factories_;
};

} // namespace revoz
