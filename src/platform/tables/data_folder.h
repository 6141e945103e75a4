// A folder of databases that several workstations share: the way in to all stored rows.
//
// Reads and writes run under one lock, which is never nested and under which nothing else may happen: no message box,
// no script, no pagination. Collect the rows, return them, and go on outside.
#pragma once

#include "platform/tables/transaction.h"

#include <map>

namespace revoz {

class Attendance;
class DataLock;
class OpenFiles;
class Staging;
class TableWriter;

/// Being in the data. Whatever keeps record numbers holds one, so that maintenance can tell who is in. With its last
/// one a workstation closes every file.
using DataUse = std::shared_ptr<void>;

/// The clerk ended a wait for the data lock, which another workstation held: nothing was read or stored.
/// Not a FileError, since nothing failed: a save keeps the form as it was, and nobody is told again.
class LockWaitEnded : public Error {
public:
    LockWaitEnded() : Error("已停止等候其他工作站,這次沒有讀寫資料") {}
};

class DataFolder {
public:
    DataFolder(Path path, std::vector<const Database*> databases);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const Path& path() const { return path_; }
    const std::vector<const Database*>& databases() const { return databases_; }
    /// By "ctm" or "st!ctm", in any letter case.
    const Table* findTable(std::string_view name) const;

    /// Returns what `work(Reader&)` returns. After a repair `work` is run again from its start, so it should build its
    /// result inside and change nothing outside.
    template <class Work>
    auto read(Work&& work) {
        std::optional<decltype(work(std::declval<Reader&>()))> result;
        runReader([&](Reader& reader) { result.emplace(work(reader)); });
        return std::move(*result);
    }

    /// Commits what `work(Transaction&)` wrote, unless it throws. If this throws, nothing is stored; if it returns,
    /// all is. Like a read, `work` can be run again: use Transaction::afterCommit for what is to happen once.
    template <class Work>
    auto write(Work&& work) {
        using Result = decltype(work(std::declval<Transaction&>()));
        if constexpr (std::is_void_v<Result>) {
            runWriter(work);
        } else {
            std::optional<Result> result;
            runWriter([&](Transaction& transaction) { result.emplace(work(transaction)); });
            return std::move(*result);
        }
    }

    /// The first stored row with this value.
    std::optional<Row> find(const AnyField& field, const Value& value);
    /// True while the lock is awaited or held, and while `onLockWait` waits for it. Painting goes on then, and must
    /// not read.
    bool busy() const { return busy_ || waiting_ > 0; }
    /// Hears of trouble that came after a save had succeeded.
    std::function<void(const FileError&)> onWarning;
    /// Called when another workstation kept the lock for `lockPatience`, with nothing held or awaited: it tells the
    /// clerk, asks `looksFree()` now and then, and returns true once that says yes, or false when the clerk ends the
    /// wait, which throws LockWaitEnded. Meanwhile other work tries the lock once, and throws LockWaitEnded when it
    /// is taken. Without it, the wait goes on silently until the lock is free.
    std::function<bool(const std::function<bool()>& looksFree)> onLockWait;
    std::chrono::milliseconds lockPatience{1000};
    /// Told with true as a repair of what a workstation left unfinished begins, and with false when it is over, and
    /// the same around the start's watch of a workstation that may have died and the repair that follows it: once
    /// for the whole, however the parts nest. It runs under the lock: it may only paint.
    std::function<void(bool begun)> onRepair;
    /// Runs the work of every read and write twice, the first run's result thrown away as a repair throws it away,
    /// so that a work which changes anything outside itself is seen to do it twice. The tests turn it on for every
    /// process; the program never does.
    static inline bool repeatEachWork = false;

    /// This workstation runs the program on the folder, until this object ends: maintenance elsewhere waits for it,
    /// with or without a form open. Throws LocksStayLocal for a share whose locks do not reach other workstations.
    /// After the watch of a workstation that died, what it left unfinished is repaired here, within the same repair.
    void attend();

    // Each of these throws FileInUse when it is refused, by another workstation or by another holder here.
    DataUse enter();
    DataUse open(const Table& table, LockKind kind = LockKind::Shared);
    /// Keeps everybody else out of the data. Refused while another workstation runs the program on the folder.
    DataUse takeOver();
    /// Whether another form here, or another workstation, is in the data or runs the program on the folder.
    bool anyoneInside();

    /// A file lock (record 0) or a record lock; nothing while somebody else has it. While it lasts, saves of those
    /// rows by other workstations fail.
    DataUse tryLock(const Table& table, std::uint32_t record = 0);

    /// Creates the folder, and each database of which no file exists, with the rows `seed` gives for each table.
    void createMissing(const std::function<std::vector<Row>(const Table&)>& seed = {});
    /// Drops deleted rows and unused memos. Like zap, it needs the table to itself.
    void pack(const Table& table);
    /// Replaces all rows by these, or by none.
    void zap(const Table& table, const std::vector<Row>& rows = {});
    void reindex(const Table& table);
    /// Replaces a missing or damaged container; the tags are built again from the rows.
    void renewContainer(const Database& database);
    /// Runs `copy` while the files are whole and nobody can write.
    void holdStill(const std::function<void()>& copy);
    /// Puts what `build` stages into the folder, all or nothing. The caller has taken the folder over.
    /// `build` runs under the lock, so it reads its sources as free tables.
    void replaceFiles(const std::function<void(Staging&)>& build);

private:
    class Holding;
    class Repairing;
    struct OwnLock {
        const Table* table;
        std::uint32_t record;
        std::weak_ptr<void> holder;
    };

    void runReader(const std::function<void(Reader&)>& work);
    void runWriter(const std::function<void(Transaction&)>& work);
    /// Runs `work` under the lock, on files that dead writers left nothing undone in.
    void locked(LockKind kind, const std::function<void()>& work);
    void catchUp(LockKind kind);
    void repairAll();
    void commit();
    void requireWritable(StoredTable& table);
    void swapIn(const std::function<void(Staging&)>& build);
    void rewrite(const Table& table, const std::function<void(TableWriter&)>& fill);
    void retagAfterSwap(const std::function<void()>& retag);
    void closeFiles();
    /// After a lock was lost or could not be let go: a new lock file, whose locks are sure to be ours alone.
    void renewLock() noexcept;
    bool anyoneInsideHere() const { return !use_.expired(); }
    bool othersAttend();

    Path path_;
    std::vector<const Database*> databases_;
    std::weak_ptr<void> use_;
    std::map<const Table*, std::weak_ptr<void>> exclusive_;
    std::vector<OwnLock> ownLocks_;
    std::unique_ptr<Attendance> attendance_;
    std::unique_ptr<DataLock> lock_;
    std::unique_ptr<OpenFiles> files_;
    std::optional<std::uint64_t> generation_; ///< of the files that are open
    std::optional<FileError> warning_;
    bool busy_ = false;
    int waiting_ = 0;   ///< in onLockWait
    int repairing_ = 0; ///< Repairing objects alive
    bool lockLost_ = false;
};

} // namespace revoz
