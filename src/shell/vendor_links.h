// The ways to the vendor. Both addresses are settings of the installation, and a blank one leads nowhere.
#pragma once

#include "core/context.h"

namespace revoz {

void visitVendor(Context& context);
void mailVendor(Context& context);

} // namespace revoz
