// Writing to the tables of one database, all or nothing. See DataFolder::write.
#pragma once

#include "platform/os/file_system.h"
#include "platform/tables/reader.h"

namespace revoz {

/// The row was changed or deleted by somebody else since it was read.
class Conflict : public FileError {
public:
    explicit Conflict(const Table& table) : FileError(table.fileName(), "資料已被其他使用者修改或刪除") {}
};

/// What counts as a conflict when a row that was read earlier is written back.
enum class ConflictCheck {
    None,       ///< forced: the changed fields overwrite, the others survive
    SameFields, ///< somebody else changed a field that was changed here too
    AnyField,
};

/// Reads see the rows as they are now, with this transaction's own changes. Nobody else writes meanwhile, so
/// "test, then append" and "read, add, write" are safe.
class Transaction : public Reader {
public:
    using Reader::Reader;

    /// A row of another shape is converted by field name.
    RowId append(const Table& table, const Row& row);
    /// Hands the stored row to `change` and writes what it changed. Throws Conflict when the row is gone.
    void update(const Table& table, RowId id, const std::function<void(Row&)>& change);
    /// Writes the fields in which `edited` differs from `asRead`. Returns the row as it is then stored.
    Row writeBack(const Table& table, const Row& asRead, const Row& edited, ConflictCheck check);
    /// Throws Conflict when the row is gone.
    void remove(const Table& table, RowId id);
    /// Hands each stored row for which `where` holds to `change`, and returns how many there were: the test and its
    /// write in one call, which no other workstation can come between.
    int updateWhere(const Table& table, const std::function<bool(const Row&)>& where,
                    const std::function<void(Row&)>& change);

    /// Runs when the transaction has committed and the lock is free.
    void afterCommit(std::function<void()> action) { afterCommit_.push_back(std::move(action)); }

private:
    friend class DataFolder;

    Row existing(const Table& table, RowId id);

    std::vector<std::function<void()>> afterCommit_;
};

} // namespace revoz
