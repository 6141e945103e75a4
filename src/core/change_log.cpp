#include "core/change_log.h"

#include "core/csv_writer.h"
#include "core/server_log.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "platform/os/waiting.h"
#include "platform/tables/free_table.h"

namespace revoz {
namespace {

constexpr const char* logFile = "sysqzlog.dbf";
constexpr std::uint32_t rowsBeforeArchive = 10'000;

struct SysqzlogTable : Table {
    SysqzlogTable() : Table("sysqzlog") {}
    DateField datadate = date("datadate");
    TextField sysname = text("sysname", 20);
    TextField tradeno = text("tradeno", 20);
    TextField starttime = text("starttime", 15);
    TextField cmdname = text("cmdname", 15);
    TextField hostid = text("hostid", 20);
    TextField osuser = text("osuser", 20);
    TextField dbuser = text("dbuser", 20);
    TextField okmark = text("okmark", 15);
    TextField rem = memo("rem");
    TextField transnote = text("transnote", 20);
};
const SysqzlogTable sysqzlog;

} // namespace

Text transnoteOf(const Context& context, const LogEntry& entry) {
    return Text::fromBytes(context._xtoday.digits()) + Text::lossy('/' + entry.note + context._xsysrunid);
}

QString buttonWord(const Context& context, const QString& button) {
    static const std::map<QString, Wording> logged = {{"NEWBTN", words::loggedNew},   {"SEABTN", words::loggedQuery},
                                                      {"EDITBTN", words::loggedEdit}, {"DELBTN", words::loggedDelete},
                                                      {"SAVEBTN", words::loggedSave}, {"ABORTBTN", words::loggedAbort},
                                                      {"PRNBTN", words::loggedPrint}, {"SHOWBTN", words::loggedAdjust}};
    const auto found = logged.find(button.trimmed().toUpper());
    return found == logged.end() ? button : context.pick(found->second);
}

namespace {

/// Nothing while another workstation stands in the way.
std::optional<FreeTable> tryOpen(const Path& path, FreeTable::Access access) try {
    return FreeTable(path, access);
} catch (const FileInUse&) {
    return std::nullopt;
}

void writeArchive(const Context& context, FreeTable& table) {
    CsvWriter csv(table.shape(), CsvWriter::Memos::LeftOut);
    for (const Row& row : table.rows())
        csv.add(row);
    const QString day = QString::fromStdString(context._xtoday.digits());
    csv.appendTo(context.resolve("upd\\qzlog" + day + context.clock().toString("_hh") + ".csv"));
}

} // namespace

void insertlog(Context& context, const LogEntry& entry) try {
    if (entry.channel == LogEntry::Channel::Server) {
        if (context.marks.at(mark::changeLog) != '0')
            insertServerLog(context, entry);
        return;
    }
    const std::optional<Path> path = context.marks.at(mark::changeLog) == '0' ? std::nullopt : context.find(logFile);
    if (!path)
        return;
    Row row = sysqzlog.blankRow();
    row.set(sysqzlog.datadate, context.clockDate())
        .set(sysqzlog.sysname, Text::lossy(entry.caption))
        .set(sysqzlog.tradeno, Text::lossy(entry.document))
        .set(sysqzlog.starttime, context.clock().toString("hh:mm:ss"))
        .set(sysqzlog.cmdname, Text::lossy(buttonWord(context, entry.button)))
        .set(sysqzlog.hostid, Text::lossy(QString::fromStdString(hostName())))
        .set(sysqzlog.osuser, Text::lossy(QString::fromStdString(osUserName())))
        .set(sysqzlog.dbuser, context._xnowuser)
        .set(sysqzlog.okmark, Text::lossy(entry.mark))
        .set(sysqzlog.rem, Text::lossy(entry.remark))
        .set(sysqzlog.transnote, transnoteOf(context, entry));
    std::optional<FreeTable> table;
    if (waitUntil([&] { return (table = tryOpen(*path, FreeTable::Access::Write)).has_value(); }, FreeTable::patience))
        table->append({row});
} catch (const FileError&) {
    // Dropped, as promised.
}

void Crtqzlog(const Context& context) {
    FreeTable::create(context.resolve(logFile), sysqzlog.shape());
}

void ensureChangeLog(Context& context) {
    if (const Path path = context.resolve(logFile); isFile(path)) {
        std::optional<FreeTable> table = tryOpen(path, FreeTable::Access::Read);
        if (!table || table->shape().find(sysqzlog.rem))
            return;
        writeArchive(context, *table);
    }
    Crtqzlog(context);
}

void archiveChangeLog(Context& context) {
    ensureChangeLog(context);
    const Path path = context.resolve(logFile);
    if (const auto table = tryOpen(path, FreeTable::Access::Read); !table || table->recordCount() <= rowsBeforeArchive)
        return;
    context.say(msg::archivingChangeLog);
    std::optional<FreeTable> table;
    while (!(table = tryOpen(path, FreeTable::Access::Exclusive))) {
        if (context.say(msg::changeLogBusy) == Answer::Yes)
            return;
    }
    writeArchive(context, *table);
    table->zap();
    context.dialogs.clearWait();
}

} // namespace revoz
