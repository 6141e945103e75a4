// "萬年曆".
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// Opens on `start`, or on today. Each day that is picked is handed to `picked`; with no pick, nothing changes. A
/// double click, Enter, Esc or the close box closes the window.
void showCalendar(Workspace& app, Date start, const std::function<void(Date)>& picked = {});

} // namespace revoz
