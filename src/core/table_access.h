// Opening and locking tables by name, with the messages that go with it. Forms need none of this: their cursors open
// their tables, and a transaction is a lock on everything.
#pragma once

#include "core/context.h"
#include "platform/tables/free_table.h"

namespace revoz {

/// A table of a database ("ctm", "ck!checkin"), or a free table on the search path.
class OpenTable {
public:
    OpenTable(Context& context, const QString& ctablename, LockKind kind);

    std::vector<Row> rows();

    /// Both say so while another holds the lock, and return only with it.
    void lockfdb();
    void lockrdb(std::uint32_t record);
    /// Appends a blank row and locks it. Returns its record number.
    std::uint32_t appenddb();
    void unlockdb();

private:
    bool tryLock(std::uint32_t record);

    Context& context_;
    const Table* table_;
    DataUse use_;
    std::vector<DataUse> locks_;
    std::optional<FreeTable> free_;
    bool fileLocked_ = false;
};

/// Shared. A refusal throws a FileError that names the file.
OpenTable openfile(Context& context, const QString& ctablename);
/// Exclusive. When the table is in use it says so once and returns nothing.
std::optional<OpenTable> openonly(Context& context, const QString& ctablename);

/// Creates a free table from definitions such as "tel C(30)", and returns it open.
FreeTable createdbf(const Path& path, const QStringList& definitions);

} // namespace revoz
