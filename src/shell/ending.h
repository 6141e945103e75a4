// Leaving the program, from its menu or its desktop.
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// False when a form holds what it has not saved and the user would rather go back to it.
bool mayEnd(Workspace& app);

} // namespace revoz
