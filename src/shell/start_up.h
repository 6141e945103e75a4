// From the start of the process to the running program.
#pragma once

#include "shell/main_window.h"

namespace revoz {

void registerAllForms(FormRegistry& forms);

/// Returns the main window, ready for work; null when the program is to end. Throws Error when it cannot start.
std::unique_ptr<MainWindow> startUp(Workspace& app);

} // namespace revoz
