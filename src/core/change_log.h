// The change log: who entered and left which form. It is the free table `sysqzlog.dbf`, shared by all workstations.
#pragma once

#include "core/context.h"

namespace revoz {

struct LogEntry {
    enum class Channel {
        Table,  ///< `sysqzlog.dbf`
        Server, ///< the table `sysqzlog` of the server, or `sysqzlog_<table>`
    };

    QString caption;
    QString document; ///< the key on screen, or a word such as "進入處理"
    QString button;   ///< its object name
    QString mark;
    QString note;
    QString remark;
    QString table; ///< the suffix of the server's log table; `_xlog_head` when blank
    Channel channel = Channel::Table;
};

/// Writes nothing while the log is off or has no table. On the server channel a failure is told, and the work goes
/// on. The log never stands in the way of work: a busy table is
/// tried for a moment, then the row is dropped without a word.
void insertlog(Context& context, const LogEntry& entry);

/// The button's word, as the log stores it.
QString buttonWord(const Context& context, const QString& button);
/// The day, the entry's note and the run, as the log stores them.
Text transnoteOf(const Context& context, const LogEntry& entry);

/// An empty table, in place of any there is.
void Crtqzlog(const Context& context);
/// Creates the table when it is missing. One of the older layout is archived first.
void ensureChangeLog(Context& context);
/// Moves the rows to a CSV file in `upd` once there are more than 10,000.
void archiveChangeLog(Context& context);

} // namespace revoz
