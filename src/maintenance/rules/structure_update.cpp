#include "maintenance/rules/structure_update.h"

#include "maintenance/rules/folders.h"
#include "maintenance/rules/sample_folder.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/free_table.h"
#include "platform/tables/row_converter.h"
#include "platform/tables/table_writer.h"
#include "schema/databases.h"

namespace revoz {
namespace {

/// The file that each table is reloaded from. A table that has none stays empty.
using Sources = std::map<const Table*, Path>;

Path sourceFile(const Context& context, const QString& entry, const Table& table) {
    const bool inWorkingFolder = namesBackup(entry) || entry == sampleEntry;
    return resolvePath(inWorkingFolder ? context.folder : context.data.path(), entry.toStdString() + table.fileName());
}

Path liveFile(const Context& context, const Table& table) {
    return resolvePath(context.data.path(), table.fileName());
}

bool reloadsFromBackup(const StructureUpdate& update) {
    return update.source && namesBackup(*update.source);
}

/// The folder that the rows come from, unless it is our own data.
std::optional<Path> outsideSource(const Context& context, const StructureUpdate& update) {
    if (!update.source || reloadsFromBackup(update))
        return std::nullopt;
    const Path folder = sourceFile(context, *update.source, checkin).parent_path();
    return samePlace(folder, context.data.path()) ? std::nullopt : std::optional(folder);
}

std::vector<const Database*> rebuiltDatabases(const Context& context, const StructureUpdate& update) {
    Tables tables = maintainedTables();
    std::ranges::copy(carriedTables(), std::back_inserter(tables));
    tables.insert(tables.end(), update.tables.begin(), update.tables.end());
    return databasesOf(context.data, tables);
}

Sources findSources(const Context& context, const StructureUpdate& update) {
    Sources sources;
    for (const Table* table : update.source ? update.tables : Tables()) {
        // The backup is about to become a copy of the data, which therefore stands for it.
        const Path live = liveFile(context, *table);
        const Path file = reloadsFromBackup(update) ? live : sourceFile(context, *update.source, *table);
        if (!isFile(file))
            continue;
        if (!reloadsFromBackup(update) && samePlace(file, live))
            throw Error("暫存目錄不可為空白或資料目錄本身,資料未變更");
        sources[table] = file;
    }
    if (update.source && sources.empty())
        throw Error("暫存目錄(" + update.source->toStdString() + ")內找不到資料檔,資料未變更\n目錄名稱請以 \\ 結尾");
    for (const Database* database : rebuiltDatabases(context, update)) {
        for (const Table* table : database->tables) {
            if (const Path live = liveFile(context, *table); !std::ranges::count(update.tables, table) && isFile(live))
                sources[table] = live;
        }
    }
    return sources;
}

/// Bytes of a field that keeps its type and width are copied unseen, the stars of an overflow among them.
void requireReadable(const Row& row) {
    for (const Column& column : row.shape().columns()) {
        if (column.type == FieldType::Number)
            row.valueAt(column);
    }
}

void reload(const Path& file, const Table& table, TableWriter& writer) {
    FreeTable source(file);
    const RowConverter convert(source.shape(), table.shape(), RowConverter::OnClash::Convert);
    for (const Row& old : source.rows()) {
        const auto refusal = [&](const std::string& cause) {
            return Error(cause + "(" + file.string() + " 第" + std::to_string(old.id().record) + "筆)");
        };
        try {
            Row row = convert(old);
            requireReadable(row);
            if (&table == &useritem)
                row.set(useritem.logid, Text()); // older rights rows carry the password
            writer.append(row);
        } catch (const ValueTooWide& error) {
            throw refusal(error.what());
        } catch (const FileDamaged& error) {
            throw refusal(error.cause());
        }
    }
}

void stageAll(const Context& context, const StructureUpdate& update, const Sources& sources, Staging& staging) {
    if (update.source)
        update.reloading();
    const auto fill = [&](const Table& table, TableWriter& writer) {
        if (sources.contains(&table))
            reload(sources.at(&table), table, writer);
        if (std::ranges::count(update.tables, &table))
            update.afterTable(table);
    };
    for (const Database* database : rebuiltDatabases(context, update))
        stageDatabase(
            staging, *database, [](const QString&) {}, fill);
}

void rebuild(Context& context, const StructureUpdate& update) {
    DataFolder& data = context.data;
    data.holdStill([] {}); // a save that was cut short belongs to the rows
    const Sources sources = findSources(context, update);
    data.replaceFiles([&](Staging& staging) {
        const auto stage = [&] { stageAll(context, update, sources, staging); };
        if (!update.backUp && !reloadsFromBackup(update))
            return stage();
        // The copy replaces the last backup only when all its rows have proved fit to be reloaded.
        update.backingUp();
        replaceAllFiles(OtherFolder(context.resolve("bak")).data(), filesIn(data.path()), stage);
    });
}

void buildTags(DataFolder& data, const std::vector<const Database*>& databases) {
    try {
        for (const Database* database : databases) {
            for (const Table* table : database->tables)
                data.reindex(*table);
        }
    } catch (const FileError& error) {
        data.onWarning(error); // the update has happened; the tags are built at the tables' next use
    }
}

} // namespace

bool namesBackup(const QString& entry) {
    return entry.compare("BAK\\", Qt::CaseInsensitive) == 0;
}

void updateStructure(Context& context, const StructureUpdate& update) {
    const DataUse alone = context.data.takeOver();
    if (const auto folder = outsideSource(context, update))
        readOtherFolder(*folder, [&] { rebuild(context, update); });
    else
        rebuild(context, update);
    buildTags(context.data, rebuiltDatabases(context, update));
}

} // namespace revoz
