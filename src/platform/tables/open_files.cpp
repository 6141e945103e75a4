/*
 * Keeps the containers and tables of one folder open from one holding of the lock to the next,
 * opening each at its first use. begin() counts the holdings, and verified() compares that count
 * with the one noted for the table, so a table is verified once per holding however often it is
 * used.
 */
#include "platform/tables/open_files.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/sql_engine.h"

namespace revoz {

OpenFiles::OpenFiles(Path folder, const std::vector<const Database*>& databases)
    : folder_(std::move(folder)), databases_(databases) {}

// Defined here because the header only declares SqlEngine, and destroying the unique_ptr needs the
// whole type.
OpenFiles::~OpenFiles() = default;

void OpenFiles::begin(LockKind kind) {
    // The first holding is number 1, so a newly opened table, with verifiedIn 0, still has to be
    // verified.
    ++holding_;
    writing_ = kind == LockKind::Exclusive;
    for (const auto& [database, container] : containers_)
        container->allowWriting(writing_);
}

void OpenFiles::rollback() {
    if (writing_) {
        for (const auto& [name, table] : tables_)
            table.stored->discardChanges();
    }
    for (const auto& [database, container] : containers_)
        container->rollback();
}

Container& OpenFiles::containerOf(const Table& table) {
    const auto database = std::ranges::find_if(
        databases_, [&](const Database* candidate) { return std::ranges::count(candidate->tables, &table); });
    if (database == databases_.end())
        throw std::logic_error(table.name() + " belongs to no database of this folder");
    if (!containers_.contains(*database)) {
        const Path path = resolvePath(folder_, (*database)->fileName());
        if (!isFile(path))
            throw FileDamaged(path, "找不到資料庫檔,請至「系統資料索引」執行維護");
        auto container = std::make_unique<Container>(path);
        // begin() reaches only containers already open, so one opened during a holding is told
        // here whether it may write. It enters the map last: if opening throws, the next use tries
        // again.
        container->allowWriting(writing_);
        containers_[*database] = std::move(container);
    }
    return *containers_[*database];
}

OpenFiles::OpenTable& OpenFiles::open(const Table& table) {
    auto found = tables_.find(table.name());
    if (found == tables_.end())
        found =
            tables_.emplace(table.name(), OpenTable{std::make_unique<StoredTable>(table, folder_, containerOf(table))})
                .first;
    return found->second;
}

StoredTable& OpenFiles::verified(const Table& table) {
    OpenTable& entry = open(table);
    if (entry.verifiedIn != holding_) {
        entry.stored->verify();
        // Noted only after verify() returns, so a table that fails is checked again at its next
        // use.
        entry.verifiedIn = holding_;
    }
    return *entry.stored;
}

void OpenFiles::repair(const Table& table, bool rebuildTags) {
    // Goes past verified(), so a table that does not pass verification can still be reached for
    // repair.
    open(table).stored->repair(rebuildTags);
}

std::vector<StoredTable*> OpenFiles::changedTables() {
    std::vector<StoredTable*> changed;
    for (const auto& [name, table] : tables_) {
        if (table.stored->changed())
            changed.push_back(table.stored.get());
    }
    return changed;
}

SqlEngine& OpenFiles::sql() {
    if (!sql_)
        sql_ = std::make_unique<SqlEngine>(databases_);
    return *sql_;
}

} // namespace revoz
