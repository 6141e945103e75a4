// The `scr_...` windows, from which a user edits a form's adjust script, a report's layout and its export program.
#pragma once

#include "framework/workspace.h"

namespace revoz {

void registerAdjustWindows(FormRegistry& forms);
/// The windows create no script, so each gets one that holds only comments.
void layOutAdjustScripts(const Context& context);
/// What the desktop's adjust picture does.
void editDesktopScript(Workspace& app);

} // namespace revoz
