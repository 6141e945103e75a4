// Setting up, and taking down, the surroundings in which every form runs.
#pragma once

#include "core/context.h"

namespace revoz {

enum class LoadType {
    ShutDown = 0,
    Start = 1,
    Form = 2,      ///< a form opens: the working date is renewed
    BareStart = 3, ///< a start that leaves the change log and the keyboard alone
};

/// A start reads the settings (writing them first in a new installation) and makes the work folders. When the marker
/// file asks for the parameter console, it runs `console` in place of the rest and returns false: the program ends.
bool Init(Context& context, LoadType type, const std::function<void()>& console = {});

/// Whether the program refuses a system that calls itself so, such as "Windows 6.03". It is a comparison of texts.
bool refusesSystem(const QString& versionText);

} // namespace revoz
