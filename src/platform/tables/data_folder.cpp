// The lock, recovery and the commit. Whole-file work is in data_folder_files.cpp.
//
// Invariants: every read and write runs under the one data lock, never nested; within a holding every file is seen as
// its server has it, and whatever was written is synced before the lock is let go; after the container's commit the
// save has happened, and the next holder finishes it from the redo if this one cannot.
//
// A commit, step by step:
//  1. Take the lock exclusively; on a share leave a token in the note (synced). Catch up: a new generation
//     reopens the files (after carrying out a leftover swap list); a note that says unfinished repairs every table.
//  2. Run the work. Each table is verified once in the holding (its header read from the server; all that the
//     client kept of its files dropped where its version moved). Changes collect in each table's redo, tag changes
//     in the container's open transaction.
//  3. Check: one database only, no table open exclusively elsewhere, no changed record locked by somebody else.
//  4. Write the note "unfinished" (synced on a share); grow the files behind their ends; store each table's next
//     version and redo in the container.
//  5. Confirm that the lock is still ours (our token in the note, the lock seen from a second descriptor), or
//     throw LockLost: nothing is stored.
//  6. Commit the container. From here the save has succeeded.
//  7. Apply the redo to the DBF and memo files, sync, stamp the version, write the note "finished" (synced on a
//     share). Errors now are warnings.
//  8. Release the lock (on failure the lock file is renewed, which ends its locks), then run the afterCommit
//     actions.
#include "platform/tables/data_folder.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/waiting.h"
#include "platform/tables/data_lock.h"
#include "platform/tables/open_files.h"
#include "platform/tables/staging.h"

namespace revoz {

using namespace std::chrono_literals;

namespace {

/// The end of a work's first run under DataFolder::repeatEachWork: what it did is thrown away, and it runs again.
struct Repeat {};

} // namespace

/// One holding of the data lock.
class DataFolder::Holding {
public:
    Holding(DataFolder& folder, LockKind kind) : folder_(folder) {
        if (std::exchange(folder.busy_, true))
            throw std::logic_error("the data lock is never nested");
        try {
            // Work that comes up while the clerk is shown a wait, such as a timer's, tries once and gives up at
            // once: it neither stops the wait window nor opens one of its own.
            using Patience = std::optional<std::chrono::milliseconds>;
            const bool meanwhile = folder.waiting_ > 0;
            const Patience patience = meanwhile           ? Patience(0)
                                      : folder.onLockWait ? Patience(folder.lockPatience)
                                                          : std::nullopt;
            while (!folder.lock_->acquire(kind, patience)) {
                if (meanwhile)
                    throw LockWaitEnded();
                awaitFree(kind);
            }
        } catch (...) {
            folder.busy_ = false;
            throw;
        }
    }
    Holding(const Holding&) = delete;

    ~Holding() {
        try {
            if (folder_.files_)
                folder_.files_->rollback();
        } catch (...) {
            folder_.closeFiles();
        }
        if (!folder_.lock_->release() || std::exchange(folder_.lockLost_, false))
            folder_.renewLock();
        folder_.busy_ = false;
    }

private:
    /// Out of the lock, so that the clerk may be told and may give up.
    void awaitFree(LockKind kind) {
        folder_.busy_ = false;
        ++folder_.waiting_;
        bool freed = false;
        try {
            freed = folder_.onLockWait([&] { return folder_.lock_->looksFree(kind); });
        } catch (...) {
            --folder_.waiting_;
            throw;
        }
        --folder_.waiting_;
        if (std::exchange(folder_.busy_, true))
            throw std::logic_error("the data lock is never nested");
        if (!freed)
            throw LockWaitEnded();
    }

    DataFolder& folder_;
};

/// Tells the layer above that a repair goes on, for as long as it lives. Nested ones are part of the outer one.
class DataFolder::Repairing {
public:
    explicit Repairing(DataFolder& folder) : folder_(folder) {
        if (folder_.repairing_++ == 0 && folder_.onRepair)
            folder_.onRepair(true);
    }
    Repairing(const Repairing&) = delete;
    ~Repairing() {
        if (--folder_.repairing_ == 0 && folder_.onRepair)
            folder_.onRepair(false);
    }

private:
    DataFolder& folder_;
};

DataFolder::DataFolder(Path path, std::vector<const Database*> databases)
    : path_(std::move(path)), databases_(std::move(databases)) {}

DataFolder::~DataFolder() = default;

const Table* DataFolder::findTable(std::string_view name) const {
    for (const Database* database : databases_) {
        for (const Table* table : database->tables) {
            if (equalNoCase(name, table->name()) || equalNoCase(name, database->name + "!" + table->name()))
                return table;
        }
    }
    return nullptr;
}

std::optional<Row> DataFolder::find(const AnyField& field, const Value& value) {
    return read([&](Reader& reader) { return reader.find(field, value); });
}

void DataFolder::closeFiles() {
    files_.reset();
    generation_.reset();
}

void DataFolder::renewLock() noexcept {
    closeFiles();
    try {
        auto renewed = std::make_unique<DataLock>(path_);
        renewed->tryEnter(LockKind::Shared);
        lock_ = std::move(renewed);
    } catch (const FileError&) {
        // The old one stays; its next use reports the trouble.
    }
}

void DataFolder::attend() {
    if (attendance_)
        return;
    makeFolders(path_);
    // One repair from the start of the watch of a slot that a workstation may have left by dying to the end of the
    // repair of what it left, so that the clerk sees one wait from start to end.
    std::optional<Repairing> repairing;
    attendance_ = std::make_unique<Attendance>(path_, [&](bool watching) {
        if (watching)
            repairing.emplace(*this);
    });
    if (!repairing)
        return;
    try {
        const DataUse use = enter();
        locked(LockKind::Shared, [] {});
    } catch (const Error&) {
        // Whatever stands in the way is met again, and told, by the first read.
    }
}

bool DataFolder::othersAttend() {
    return Attendance::othersThere(path_, attendance_ ? attendance_->slot() : -1);
}

DataUse DataFolder::enter() {
    if (DataUse use = use_.lock())
        return use;
    auto lock = std::make_unique<DataLock>(path_);
    if (!lock->tryEnter(LockKind::Shared))
        throw FileInUse(path_);
    lock_ = std::move(lock);
    DataUse use(this, [](DataFolder* folder) {
        folder->closeFiles();
        folder->lock_.reset();
    });
    use_ = use;
    return use;
}

DataUse DataFolder::open(const Table& table, LockKind kind) {
    // A lock file of its own, so that two holders in one process exclude each other.
    auto holder = std::make_shared<std::pair<DataUse, DataLock>>(enter(), path_);
    if (!holder->second.tryOpen(table, kind))
        throw FileInUse(table.name());
    if (kind == LockKind::Exclusive)
        exclusive_[&table] = holder;
    return holder;
}

DataUse DataFolder::takeOver() {
    if (anyoneInsideHere())
        throw FileInUse(path_);
    makeFolders(path_);
    DataUse use = enter();
    // Somebody may be in for no longer than one read.
    if (!waitUntil([&] { return lock_->tryEnter(LockKind::Exclusive); }, 300ms) || othersAttend())
        throw FileInUse(path_);
    return use;
}

bool DataFolder::anyoneInside() {
    return anyoneInsideHere() ||
           (isFile(path_ / DataLock::fileName) && (DataLock(path_).othersInside() || othersAttend()));
}

DataUse DataFolder::tryLock(const Table& table, std::uint32_t record) {
    auto file = fileSystem().open(resolvePath(path_, table.fileName()), OpenMode::Write);
    const DbfHeader header = DbfHeader::read(*file);
    const ByteRange range = record ? header.recordLock(record) : header.fileLock();
    if (!file->tryLock(range, LockKind::Exclusive))
        return nullptr;
    const auto holder = std::make_shared<std::pair<DataUse, std::unique_ptr<File>>>(open(table), std::move(file));
    std::erase_if(ownLocks_, [](const OwnLock& lock) { return lock.holder.expired(); });
    ownLocks_.push_back({&table, record, holder});
    return holder;
}

void DataFolder::locked(LockKind kind, const std::function<void()>& work) {
    const DataUse use = enter();
    std::optional<NeedsRepair> repair;
    for (std::size_t repairs = 0;; ++repairs) {
        const Holding holding(*this, kind);
        try {
            catchUp(kind);
            if (const Table* table = repair ? findTable(repair->table) : nullptr)
                files_->repair(*table, repair->staleTags);
            work();
            break;
        } catch (const Repeat&) {
            // The holding ends as after a repair: the lock is let go, and all that the run changed is rolled back.
            repair.reset();
        } catch (const NeedsRepair& needed) {
            // One run can meet every table out of date in turn, but not one table over and over.
            if (repairs > 100)
                throw FileDamaged(path_ / upperCase(needed.table));
            repair = needed;
            kind = LockKind::Exclusive;
        } catch (const Conflict&) {
            throw;
        } catch (const LockLost&) {
            lockLost_ = true;
            throw;
        } catch (const FileError&) {
            closeFiles(); // a handle may have gone bad with the network
            throw;
        }
    }
    if (const auto warning = std::exchange(warning_, std::nullopt); warning && onWarning)
        onWarning(*warning);
}

void DataFolder::catchUp(LockKind kind) {
    // On a share, a listing of the folder from its server comes first: it also makes a Gluster client drop the
    // small files it keeps whole (quick-read) where they changed.
    if (fileSystem().onShare(path_))
        fileSystem().list(path_);
    const DataLock::Note note = lock_->readNote();
    if (generation_ != note.generation || note.unfinished) {
        closeFiles();
        const bool swapping = Staging::hasList(path_);
        if ((swapping || note.unfinished) && kind == LockKind::Shared)
            throw NeedsRepair{};
        if (swapping) {
            const Repairing repairing(*this);
            Staging::carryOutList(path_);
        }
        files_ = std::make_unique<OpenFiles>(path_, databases_);
        generation_ = note.generation;
    }
    files_->begin(kind);
    if (note.unfinished) {
        const Repairing repairing(*this);
        repairAll();
        lock_->writeNote({note.generation, false});
    }
}

void DataFolder::repairAll() {
    for (const Database* database : databases_) {
        for (const Table* table : database->tables) {
            // Whoever needs a damaged or missing table will hear of it then.
            try {
                files_->repair(*table, false);
            } catch (const FileDamaged&) {
                files_->rollback();
            } catch (const FileMissing&) {
            }
        }
    }
}

void DataFolder::runReader(const std::function<void(Reader&)>& work) {
    bool repeat = repeatEachWork;
    locked(LockKind::Shared, [&] {
        Reader reader(*files_);
        work(reader);
        if (std::exchange(repeat, false))
            throw Repeat{};
    });
}

void DataFolder::runWriter(const std::function<void(Transaction&)>& work) {
    std::vector<std::function<void()>> afterCommit;
    bool repeat = repeatEachWork;
    locked(LockKind::Exclusive, [&] {
        Transaction transaction(*files_);
        work(transaction);
        if (std::exchange(repeat, false))
            throw Repeat{};
        commit();
        afterCommit = std::move(transaction.afterCommit_);
    });
    for (const auto& action : afterCommit)
        action();
}

void DataFolder::commit() {
    const std::vector<StoredTable*> tables = files_->changedTables();
    if (tables.empty())
        return;
    Container& container = tables.front()->container();
    for (StoredTable* table : tables) {
        if (&table->container() != &container)
            throw std::logic_error("a transaction writes to one database only");
        requireWritable(*table);
    }
    lock_->writeNote({*generation_, true});
    for (StoredTable* table : tables)
        table->prepareCommit();
    lock_->confirmHeld();
    container.commit();

    // The save has succeeded. What is not written now, the next holder of the lock writes from the redo.
    try {
        for (StoredTable* table : tables)
            table->finishCommit();
        lock_->writeNote({*generation_, false});
    } catch (const FileError& error) {
        warning_ = error;
        closeFiles();
    }
}

void DataFolder::requireWritable(StoredTable& stored) {
    const Table& table = stored.table();
    if (exclusive_[&table].expired() && lock_->openedExclusivelyByOthers(table))
        throw FileInUse(table.name());
    stored.requireUnlocked([&](std::uint32_t record) {
        return std::ranges::any_of(ownLocks_, [&](const OwnLock& lock) {
            return lock.table == &table && (lock.record == 0 || lock.record == record) && !lock.holder.expired();
        });
    });
}

} // namespace revoz
