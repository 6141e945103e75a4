// A copy of the mark strings in the server's table `sysinit`, one row for each program.
#pragma once

#include "core/context.h"

namespace revoz {

/// Loads the mark strings from the program's row, normalised as after reading the settings file. 1; -1 when the
/// query failed; -2 when there is no such row.
int getsqlmark(Context& context, const QString& program);
/// Stores one mark string, named by its column (`sysmark`, `sysmark2`, ..., `sysmarkj`), in the program's row, made
/// when missing. 1; -1 when the query failed, -2 or -3 when the update or the insert did, -4 for a name that names no
/// mark string.
int savesqlmark(Context& context, const QString& program, const QString& column);

} // namespace revoz
