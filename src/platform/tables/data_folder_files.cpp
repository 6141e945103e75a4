// Work on whole files of a data folder: creating, packing, emptying, reindexing and copying.
#include "platform/tables/data_folder.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/data_lock.h"
#include "platform/tables/open_files.h"
#include "platform/tables/staging.h"

namespace revoz {

// Replaces whole files in two phases. Until the list is written, a failure abandons the staged
// files and is thrown on, so the old files stand. From then on the swap counts as done, and a
// FileError while carrying it out is kept in warning_ instead of thrown. The callers hold the
// exclusive lock.
void DataFolder::swapIn(const std::function<void(Staging&)>& build) {
    Staging staging(path_);
    try {
        build(staging);
        // Has to come after `build`: pack reads its old rows through files_ while it fills the new
        // table.
        closeFiles();
        lock_->writeNote({randomId(), false}); // every workstation opens its files anew, and looks for the list
        // A lost lock must show before the list is written, while throwing can still call off the
        // whole swap.
        lock_->confirmHeld();
        staging.writeList();
    } catch (...) {
        staging.abandon();
        throw;
    }
    try {
        Staging::carryOutList(path_);
    } catch (const FileError& error) {
        warning_ = error;
    }
}

void DataFolder::replaceFiles(const std::function<void(Staging&)>& build) {
    locked(LockKind::Exclusive, [&] { swapIn(build); });
}

// A database counts as missing only when neither its container nor any of its tables has a file.
// With one table left out of five it is skipped, so that no new file takes the place of stored
// rows.
void DataFolder::createMissing(const std::function<std::vector<Row>(const Table&)>& seed) {
    // The lock file lies in this folder, so the folder has to exist before the lock is taken.
    makeFolders(path_);
    const auto exists = [&](const auto* declared) { return isFile(resolvePath(path_, declared->fileName())); };
    // The files are looked for under the lock: of two workstations that start at once, the second
    // finds what the first made and has nothing to do.
    locked(LockKind::Exclusive, [&] {
        std::vector<const Database*> missing = databases_;
        std::erase_if(missing, [&](const Database* database) {
            return exists(database) || std::ranges::any_of(database->tables, exists);
        });
        if (missing.empty())
            return;
        swapIn([&](Staging& staging) {
            for (const Database* database : missing) {
                staging.container(*database);
                for (const Table* table : database->tables) {
                    TableWriter writer = staging.table(*table);
                    for (const Row& row : seed ? seed(*table) : std::vector<Row>())
                        writer.append(row);
                    writer.finish();
                }
            }
        });
        retagAfterSwap([&] { repairAll(); });
    });
}

void DataFolder::retagAfterSwap(const std::function<void()>& retag) {
    // The files are replaced whatever happens here: tags that are missing are built at the table's next use.
    try {
        catchUp(LockKind::Exclusive);
        retag();
    } catch (const FileError& error) {
        // The swap stands, so the caller must not see a failed call. Closing the files drops
        // whatever the broken attempt left open.
        warning_ = error;
        closeFiles();
    }
}

void DataFolder::rewrite(const Table& table, const std::function<void(TableWriter&)>& fill) {
    // If a holder here already has the table exclusively, that serves. Otherwise it is opened so
    // until this method returns, and a refusal throws before anything is staged.
    const DataUse alone = exclusive_[&table].expired() ? open(table, LockKind::Exclusive) : nullptr;
    locked(LockKind::Exclusive, [&] {
        swapIn([&](Staging& staging) {
            TableWriter writer = staging.table(table);
            fill(writer);
            writer.finish();
        });
        retagAfterSwap([&] { files_->repair(table, true); });
    });
}

void DataFolder::pack(const Table& table) {
    rewrite(table, [&](TableWriter& writer) {
        // Deleted rows and unused memos vanish because nothing carries them over: the new table
        // gets just the rows read here.
        for (const Row& row : Rows(files_->verified(table)))
            writer.append(row);
    });
}

void DataFolder::zap(const Table& table, const std::vector<Row>& rows) {
    rewrite(table, [&](TableWriter& writer) {
        for (const Row& row : rows)
            writer.append(row);
    });
}

void DataFolder::reindex(const Table& table) {
    // Works on the table where it lies, without staging or an exclusive open; the lock alone keeps
    // others out.
    locked(LockKind::Exclusive, [&] { files_->repair(table, true); });
}

void DataFolder::renewContainer(const Database& database) {
    locked(LockKind::Exclusive, [&] {
        repairAll(); // a container that can still be read may hold the last commit
        swapIn([&](Staging& staging) { staging.container(database); });
        retagAfterSwap([&] { repairAll(); });
    });
}

void DataFolder::holdStill(const std::function<void()>& copy) {
    locked(LockKind::Exclusive, [&] {
        // What a dead writer left half done is settled first, or the copy would preserve it.
        repairAll();
        copy();
    });
}

} // namespace revoz
