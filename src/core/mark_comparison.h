// Tells support staff which mark positions have changed since a snapshot.
#pragma once

#include "core/context.h"

namespace revoz {

/// "INIT" takes the snapshot. "COMP" returns the differences, and shows them when the marks say so.
QString chksysMark(Context& context, const QString& mode);

} // namespace revoz
