/*
 * Finds and overwrites the counter of one period, which is known by the leading bytes of the
 * number itself. Reading and storing share one search, so both mean the same row.
 */
#include "shell/rules/period_counter.h"

namespace revoz {

std::optional<Row> PeriodCounter::rowOf(Reader& db, const Text& period) const {
    for (const Row& row : db.all(*counter.table)) {
        // With a periodLength of 4, "11050007" and "11050123" belong to the same period. Blank
        // counters are skipped, so an empty lastIssued always means that no row was found.
        if (!row[counter].empty() && row[counter].cut(periodLength) == period.cut(periodLength))
            return row;
    }
    return std::nullopt;
}

Text PeriodCounter::lastIssued(const Text& period) const {
    const auto row = data.read([&](Reader& db) { return rowOf(db, period); });
    return row ? (*row)[counter] : Text();
}

void PeriodCounter::store(const Text& value, const std::function<bool()>& mayAdd) const {
    // The question comes before the transaction, and a refusal writes nothing.
    if (lastIssued(value).empty() && !mayAdd())
        return;
    // Looked for again: another workstation may have begun the period meanwhile.
    data.write([&](Transaction& db) {
        const Table& table = *counter.table;
        if (const auto row = rowOf(db, value))
            db.update(table, row->id(), [&](Row& stored) { stored.set(counter, value); });
        else
            db.append(table, table.blankRow().set(counter, value));
    });
}

} // namespace revoz
