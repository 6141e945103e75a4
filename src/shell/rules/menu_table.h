// The menu as one table: the pads, their separators and the bars that open no screen of their own stand here, and
// every other bar is declared by the screen it opens (framework/rules/screens.h). The menu bar, the desktop's hot
// spots and the rights template all follow from it.
#pragma once

#include "framework/rules/screens.h"

namespace revoz {

struct MenuPad {
    QString caption;
    /// Those of the declared screens live in their declarations, the others in this table.
    std::vector<std::reference_wrapper<const MenuBar>> bars;
    /// How many bars stand between one separator and the next. Without this, each bar stands alone.
    std::vector<int> groups;
};

/// The pads with the bars that the screens declare, each pad in the order of its positions.
std::vector<MenuPad> menuPads(const Screens& screens);
/// The pad that the desktop repeats as a pop-up.
MenuPad exchangePad(const Screens& screens);
/// The first bar that opens this form; there must be one.
const MenuBar& barOf(const Screens& screens, const QString& form);

} // namespace revoz
