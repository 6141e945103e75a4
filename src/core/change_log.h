// The change log: who entered and left which form. It is the free table `sysqzlog.dbf`, shared by all workstations.
#pragma once

#include "core/context.h"

namespace revoz {

struct LogEntry {
    QString caption;
    QString document; ///< the key on screen, or a word such as "進入處理"
    QString button;   ///< its object name
    QString mark;
    QString note;
    QString remark;
};

/// Writes nothing while the log is off or has no table. The log never stands in the way of work: a busy table is
/// tried for a moment, then the row is dropped without a word.
void insertlog(Context& context, const LogEntry& entry);

/// An empty table, in place of any there is.
void Crtqzlog(const Context& context);
/// Creates the table when it is missing. One of the older layout is archived first.
void ensureChangeLog(Context& context);
/// Moves the rows to a CSV file in `upd` once there are more than 10,000.
void archiveChangeLog(Context& context);

} // namespace revoz
