// The seven-day rotating backup (`backup7`): layouts, data, scripts and settings go to the folder of today's weekday.
#pragma once

#include "core/context.h"

namespace revoz {

/// True when the program is to end, as it does after a copy, whether that succeeded or not. False when it stopped
/// before copying.
bool weekdayBackup(Context& context);

} // namespace revoz
