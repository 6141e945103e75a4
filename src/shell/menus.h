// The menu table as real menus. What is greyed is decided each time one is shown.
#pragma once

#include "framework/workspace.h"

class QMenuBar;

namespace revoz {

/// Fills the main window's menu bar.
void mmenu(Workspace& app, QMenuBar& menuBar);
/// Shows the import and export pop-up at a point of the screen, and returns at once.
void mmenuio(Workspace& app, const QPoint& at);

} // namespace revoz
