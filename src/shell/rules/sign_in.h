#pragma once

#include "core/context.h"

namespace revoz {

/// Makes the user the current one and fills the rights matrix. A refusal is thrown as an Error, and changes neither.
void signIn(Context& context, const Text& typedId, const Text& typedPassword);

} // namespace revoz
