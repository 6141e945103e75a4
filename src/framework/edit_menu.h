// The right-click menu: cut, copy, paste and select all, on the box that has the focus.
#pragma once

#include <QPoint>
#include <QStringList>

namespace revoz {

class Form;

/// Each shortcut is "prompt@script". The first blank one ends the list; one without "@" is skipped.
void showEditMenu(Form& form, const QPoint& at, const QStringList& shortcuts);

/// The same four entries at the mouse, in the spelling that scripts and older screens use.
void tool_menu_model(Form& form);

} // namespace revoz
