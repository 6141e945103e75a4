// The structure update of 500,000 cheques from another folder, against SQLite copying and indexing the same rows.
#include "bench.h"

#include "maintenance/rules/structure_update.h"

namespace revoz::bench {
namespace {

const Cases maintenance({"structure-update"}, [] {
    Office source, office;
    fillTable(source.app.data, checkin, 500'000, [](int n) { return seededCheque(checkin, n); });
    PlainSqlite plain;
    plain.copy(source.app.data, checkin);

    const auto ours = [&] {
        updateStructure(office.app, {.source = QString::fromStdString((source.app.data.path() / "").string())});
        // The answer is the latest cashdate as a Julian day number, the counterpart of
        // max(cashdate) on the SQLite side.
        const Range<Date> due = office.app.data.read([](Reader& db) { return db.extent(checkin.cashdate); });
        return std::to_string(due.to.julian());
    };
    const auto reference = [&] {
        // CREATE TABLE AS copies rows but no indexes, so they are built one by one below. Their
        // names need the prefix because index names are shared by the whole database, and copy has
        // already used the plain tag names.
        plain.run("BEGIN; CREATE TABLE reloaded AS SELECT * FROM checkin");
        for (const Tag& tag : checkin.tags())
            plain.run("CREATE INDEX reloaded_" + tag.name + " ON reloaded (" + tag.field.name() + ")");
        plain.run("COMMIT");
        auto last = plain.prepare("SELECT max(cashdate) FROM reloaded");
        last.step();
        return std::to_string(last.number(0));
    };
    // Dropping the table takes its indexes along, which frees all the names for another run.
    compare("structure-update", 3.0, ours, reference, [&] { plain.run("DROP TABLE IF EXISTS reloaded"); });
});

} // namespace
} // namespace revoz::bench
