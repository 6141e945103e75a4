// What each screen declares beside its factory: its name, its bars in the menu, and whether the menu, the desktop or
// other forms open it. The menu table, the rights template and the checks that every entry opens a screen all follow
// from these declarations.
#pragma once

#include "core/marks.h"
#include "core/rights.h"

#include <map>
#include <vector>

namespace revoz {

struct MenuBar {
    enum class Kind {
        Form,
        Module, ///< opens a submenu of the bars that follow it and name a switch
        About,  ///< a form that is never greyed
        Help,
        Exit,
    };

    QString prompt;
    QString form;
    MenuPosition position;
    Kind kind = Kind::Form;
    std::optional<Mark> wizardSwitch;
    int page = 0; ///< of the wizard parameters
};

/// A bar of the screen that declares it: `bar("應收票據處理系統", {1, 1})`.
inline MenuBar bar(const QString& prompt, MenuPosition position, MenuBar::Kind kind = MenuBar::Kind::Form,
                   std::optional<Mark> wizardSwitch = std::nullopt, int page = 0) {
    return {prompt, {}, position, kind, wizardSwitch, page};
}

struct Screen {
    enum class Reach {
        Menu,       ///< by its bars
        Desktop,    ///< by a spot of the desktop
        Opened,     ///< a window that other forms, or the start-up, open
        Undeclared, ///< registered by name alone: it works, and the registry check asks for its declaration
    };

    Screen(const QString& name, MenuBar bar) : name(name), reach(Reach::Menu), bars{std::move(bar)} {}
    Screen(const QString& name, std::vector<MenuBar> bars) : name(name), reach(Reach::Menu), bars(std::move(bars)) {}
    Screen(const QString& name, Reach reach) : name(name), reach(reach) {}
    Screen(const char* name, Reach reach) : name(name), reach(reach) {}

    QString name;
    Reach reach;
    std::vector<MenuBar> bars;
};

inline constexpr Screen::Reach onDesktop = Screen::Reach::Desktop;
/// A window that other forms open.
inline constexpr Screen::Reach opened = Screen::Reach::Opened;

/// The declarations of one program's screens, by name in lower case.
class Screens {
public:
    /// A second declaration of a name replaces the first, as its factory does.
    void declare(Screen screen);
    const Screen* find(const QString& name) const;
    const std::map<QString, Screen>& all() const { return screens_; }
    /// Every declared bar, by position. A position declared twice is a fault of the program, and throws.
    std::vector<std::reference_wrapper<const MenuBar>> bars() const;

private:
    std::map<QString, Screen> screens_;
};

} // namespace revoz
