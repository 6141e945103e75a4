// The menu as one table. The menu bar, the desktop's hot spots and the rights template all follow from it.
#pragma once

#include "core/marks.h"
#include "core/rights.h"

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

struct MenuPad {
    QString caption;
    std::vector<MenuBar> bars;
    /// How many bars stand between one separator and the next. Without this, each bar stands alone.
    std::vector<int> groups;
};

const std::vector<MenuPad>& menuPads();
/// The pad that the desktop repeats as a pop-up.
const MenuPad& exchangePad();
/// The first bar that opens this form; there must be one.
const MenuBar& barOf(const QString& form);

} // namespace revoz
