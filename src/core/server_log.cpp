/*
 * Writes one change log entry as a row on the database server. `serverLogTable` first settles the
 * table's name from the entry's suffix or, failing that, the one in the settings;
 * `insertServerLog` then gathers the values, cut to fixed widths, and hands them to `sqlrun`.
 */
#include "core/server_log.h"

#include "core/server_access.h"
#include "platform/os/machine.h"

#include <QRegularExpression>

namespace revoz {
namespace {

/// Cut in Big5 bytes on this side, so that a server counting characters cannot make it longer.
Value cutTo(const QString& text, int width) {
    return Text::lossy(text).cut(width);
}

} // namespace

std::optional<QString> serverLogTable(const Context& context, const QString& suffix) {
    QString chosen = suffix.trimmed();
    if (chosen.isEmpty())
        chosen = context.settings._xlog_head.trimmed();
    if (chosen.isEmpty())
        return "sysqzlog";
    // The name is joined into the statement, where no parameter can stand for it, so the pattern
    // limits what may enter: "A01" gives `sysqzlog_A01`, "a-b" gives nothing.
    static const QRegularExpression safe("^[A-Za-z0-9_]+$");
    if (!safe.match(chosen).hasMatch())
        return std::nullopt;
    return "sysqzlog_" + chosen;
}

void insertServerLog(Context& context, const LogEntry& entry) {
    const auto failed = [&context] { context.say(msg::logChannelFailed); };
    const auto table = serverLogTable(context, entry.table);
    if (!table)
        return failed();
    // Connecting first lets any password prompt pass before the clock is read for the row.
    sharedConnection(context);
    // The order must match the column list of the insert below, since the values are bound by
    // position.
    const std::vector<Value> values{Text::fromBytes(context.clockDate().digits()),
                                    cutTo(entry.caption, 20),
                                    cutTo(entry.document, 20),
                                    cutTo(context.clock().toString("hh:mm:ss"), 15),
                                    cutTo(buttonWord(context, entry.button), 15),
                                    cutTo(QString::fromStdString(hostName()), 20),
                                    cutTo(QString::fromStdString(osUserName()), 20),
                                    context._xnowuser.cut(20),
                                    cutTo(entry.mark, 15),
                                    transnoteOf(context, entry).cut(20)};
    const QString insert = "insert into " + *table +
                           " (datadate, sysname, tradeno, starttime, cmdname, hostid, osuser, dbuser, okmark, "
                           "transnote) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    if (!sqlrun(context, insert, values))
        failed();
}

} // namespace revoz
