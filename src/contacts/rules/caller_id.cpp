/*
 * Picks the earliest waiting call out of the telephony host's table, matches a caller's number to
 * a party, and appends calls to make to the host's two tables. Columns are looked up by name at
 * run time, so a column that a table lacks reads as blank and is skipped on writing. Matching
 * removes dashes from the stored numbers and only trims the caller's.
 */
#include "contacts/rules/caller_id.h"

#include "platform/os/files.h"
#include "platform/tables/free_table.h"

namespace revoz {
namespace {

const char* const callsFile = "fstatus.dbf";
const char* const hostCopyFile = "tfstatus.dbf";

Text textAt(const Row& row, const char* name) {
    const Column* column = row.shape().find(name);
    return column && column->type == FieldType::Text ? Text::fromBytes(row.bytes(*column)).trimmed() : Text();
}

/// The host's order of the calls: day, then milliseconds, as its date-time field keeps them.
std::pair<std::int32_t, std::int32_t> momentOf(const Row& row) {
    // Without a date-time column every row gets {0, 0}; waitingCall then keeps the first suitable
    // row in table order, as none is earlier.
    const Column* column = row.shape().find("DateM");
    if (!column || column->type != FieldType::DateTime)
        return {};
    const std::string_view bytes = row.bytes(*column);
    std::int32_t day = 0, ms = 0;
    std::memcpy(&day, bytes.data(), 4);
    std::memcpy(&ms, bytes.data() + 4, 4);
    return {day, ms};
}

std::string withoutDashes(std::string bytes) {
    std::erase(bytes, '-');
    return bytes;
}

// Rows may come in any order, so the lowest matching code is kept and rows that cannot beat it are
// skipped unread: after "C05", "C07" is passed over but "C02" is still tested. A number matches on
// any part: "0912-345-678" holds "345678".
std::optional<Caller> firstMatch(Reader& db, const PartnerKind& kind, const std::string& number) {
    std::optional<Caller> found;
    for (const Row& row : db.all(kind.table())) {
        const Text code = row[kind.code];
        if (found && !(code < found->code))
            continue;
        for (const TextField& field : {ctm.tel1, ctm.tel2, ctm.mobtel, ctm.tellist}) {
            if (withoutDashes(row[kind.own(field)].bytes()).find(number) != std::string::npos) {
                found = Caller{&kind, code, row[kind.name]};
                break;
            }
        }
    }
    return found;
}

} // namespace

Path telephonyFolder(const Context& context) {
    return context.resolve(context.marks.text(mark::telephonyFolder).str());
}

bool sameExtension(const Text& a, const Text& b) {
    return a.trimmed().empty() || b.trimmed().empty() || a.trimmed() == b.trimmed();
}

std::optional<Text> waitingCall(const Path& folder, const Text& extension) {
    if (!isFile(folder / callsFile))
        return std::nullopt;
    try {
        FreeTable calls(folder / callsFile);
        std::optional<Row> first;
        for (const Row& row : calls.rows()) {
            if (textAt(row, "wstatus") != "1" || !sameExtension(textAt(row, "telidno"), extension))
                continue;
            if (!first || momentOf(row) < momentOf(*first))
                first = row;
        }
        return first ? textAt(*first, "callid") : Text();
    } catch (const Error&) {
        return std::nullopt;
    }
}

Caller findCaller(Reader& db, const Text& number) {
    const std::string wanted = number.trimmed().bytes();
    // An empty string is found in every number, so a blank one would match the first customer.
    if (wanted.empty())
        return {};
    for (const PartnerKind* kind : {&customers, &suppliers}) {
        if (auto found = firstMatch(db, *kind, wanted))
            return *found;
    }
    return {};
}

Text dialNumber(const Text& typed) {
    // Dashes go first, so that a blank behind a leading dash is trimmed too: "- 02-123" gives
    // "02123".
    return Text::fromBytes(withoutDashes(typed.bytes())).trimmed();
}

void dial(const Path& folder, const Text& extension, const Text& number, const QDateTime& now) {
    // Both files are checked before either is written; otherwise a missing second one would leave
    // the call in the first alone.
    for (const char* file : {callsFile, hostCopyFile}) {
        if (!isFile(folder / file))
            throw FileMissing(folder / file);
    }
    const Text callid = dialNumber(number);
    if (callid.empty())
        return;
    for (const char* file : {callsFile, hostCopyFile}) {
        FreeTable table(folder / file, FreeTable::Access::Write);
        Row row(table.shape());
        const auto put = [&](const char* name, const Value& value) {
            if (const Column* column = table.shape().find(name))
                row.setAt(*column, value);
        };
        put("callid", callid);
        put("telidno", extension);
        // waitingCall accepts only "1", so it never takes a row appended here for a waiting call.
        put("wstatus", Text("2"));
        put("datadate", Date::fromJulian(now.date().toJulianDay()));
        put("ttime", Text(now.toString("HH:mm")));
        table.append({row});
    }
}

} // namespace revoz
