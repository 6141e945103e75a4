// The change log's row on the database server.
#pragma once

#include "core/change_log.h"

namespace revoz {

/// The log table's name: `sysqzlog`, or `sysqzlog_` and the suffix, which must be letters, digits and underscores.
std::optional<QString> serverLogTable(const Context& context, const QString& suffix);
/// One row of ten columns; a failure says so twice, and no row is written.
void insertServerLog(Context& context, const LogEntry& entry);

} // namespace revoz
