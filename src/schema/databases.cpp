/*
 * Lists the databases, reads their first rows from shipped text, and creates or replaces their
 * files. Every replacement goes through one routine, which takes the data over, stages each
 * database table by table and reports each step to a progress display. Creating what is missing
 * goes another way, through the data folder, with the seed rows handed over as a callback.
 */
#include "schema/databases.h"

#include "core/shipped_files.h"
#include "platform/tables/staging.h"

namespace revoz {
namespace {

void recreate(Context& context, const std::vector<const Database*>& databases) {
    // Held in a named variable so that the data stays taken over until the function returns, after
    // the files are replaced and the progress display is gone.
    const DataUse alone = context.data.takeOver();
    const Progress progress(context.dialogs);
    // All the databases asked for go through a single replacement, not one for each. No fill is
    // passed, so not even the seed rows are written.
    context.data.replaceFiles([&](Staging& staging) {
        for (const Database* database : databases)
            stageDatabase(staging, *database, [&](const QString& text) { progress.show(text); });
    });
}

} // namespace

std::vector<const Database*> allDatabases() {
    return {&stDatabase, &ckDatabase, &gaDatabase, &taxDatabase, &crDatabase};
}

std::vector<Row> seedRows(const Table& table) {
    std::vector<Row> rows;
    const QString lines = QString::fromUtf8(asset("seed/" + QString::fromStdString(table.name()) + ".txt"));
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
        Row& row = rows.emplace_back(table.blankRow());
        // The first blank ends the code, and later blanks belong to the name: "04 Wood and paper"
        // gives "04" and "Wood and paper". A table with seed lines thus needs at least two
        // columns, code first.
        row.setAt(table.shape().columns()[0], line.section(' ', 0, 0));
        row.setAt(table.shape().columns()[1], line.section(' ', 1));
    }
    return rows;
}

void createMissingDatabases(DataFolder& data) {
    data.createMissing(seedRows);
}

void stageDatabase(Staging& staging, const Database& database, const DisplayStatus& display,
                   const std::function<void(const Table&, TableWriter&)>& fill) {
    const auto upper = [](const std::string& name) { return QString::fromStdString(name).toUpper(); };
    display("Creating database...");
    staging.container(database);
    for (const Table* table : database.tables) {
        display("Creating table " + upper(table->name()) + "...");
        TableWriter writer = staging.table(*table);
        // An empty function must not be called; finish() follows with or without rows.
        if (fill)
            fill(*table, writer);
        writer.finish();
    }
    for (const View* view : database.views) // views live in the code, so there is nothing to write
        display("Creating view " + upper(view->name) + "...");
    display("Finished.");
}

void _indexst(Context& context) {
    recreate(context, {&stDatabase});
}

void _indexck(Context& context) {
    recreate(context, {&ckDatabase});
}

void _indexga(Context& context) {
    recreate(context, {&gaDatabase});
}

void _indextax(Context& context) {
    recreate(context, {&taxDatabase});
}

void _index(Context& context) {
    recreate(context, {&stDatabase, &ckDatabase, &gaDatabase, &taxDatabase});
}

} // namespace revoz
