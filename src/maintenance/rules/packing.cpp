/*
 * Gathers the tables that upkeep works on and packs them while nobody else is in the data.
 * packTables checks each file against its declared structure first, then renews the containers of
 * the databases concerned, and last zaps or packs table by table. Because the check covers the
 * whole list before the first change, one unfit table stops the run with nothing altered.
 */
#include "maintenance/rules/packing.h"

#include "platform/os/paths.h"
#include "platform/tables/stored_table.h"
#include "schema/databases.h"

namespace revoz {

Tables maintainedTables() {
    Tables tables;
    for (const Database* database : {&stDatabase, &gaDatabase, &taxDatabase, &ckDatabase})
        tables.insert(tables.end(), database->tables.begin(), database->tables.end());
    return tables;
}

Tables carriedTables() {
    return crDatabase.tables;
}

std::vector<const Database*> databasesOf(const DataFolder& data, const Tables& tables) {
    std::vector<const Database*> found;
    for (const Table* table : tables) {
        for (const Database* database : data.databases()) {
            // A database enters the list at the first of its tables; the second count keeps it
            // from entering again, so no container is renewed twice.
            if (std::ranges::count(database->tables, table) && !std::ranges::count(found, database))
                found.push_back(database);
        }
    }
    return found;
}

void packTables(DataFolder& data, const Packing& packing) {
    // Held until the function returns, so nobody can come in between the check, the new containers
    // and the last table.
    const DataUse alone = data.takeOver();
    // Tables of another structure may be another program's, whose containers must not be replaced.
    data.holdStill([&] {
        for (const Table* table : packing.tables) {
            const auto file = fileSystem().open(resolvePath(data.path(), table->fileName()), OpenMode::Read);
            requireDeclaredShape(DbfHeader::read(*file), *table);
        }
    });
    // Damage can hide anywhere in a container, so none is trusted.
    for (const Database* database : databasesOf(data, packing.tables))
        data.renewContainer(*database);
    for (const Table* table : packing.tables) {
        if (packing.empties(*table))
            data.zap(*table);
        else
            data.pack(*table);
        packing.afterTable(*table);
    }
}

} // namespace revoz
