// A table outside our databases: one of our own free tables, or another program's.
//
// It has no container, so it is read afresh each time and written by its own header: the row first and the count
// last. We take the byte locks other programs take, leave their index files alone, and put no file beside theirs.
#pragma once

#include "platform/tables/dbf_header.h"
#include "platform/tables/rows.h"

#include <chrono>

namespace revoz {

class FreeTable : private RecordSource {
public:
    enum class Access {
        Read,
        ReadAlone, ///< never written, and refused while anybody else has it open or locked
        Write,
        Exclusive,
    };

    /// Throws FileMissing, FileInUse or FileDamaged. The extension can be any.
    explicit FreeTable(const Path& path, Access access = Access::Read);
    /// Makes a table of our own format, in place of any file of that name.
    static void create(const Path& path, const Shape& shape, const std::vector<Row>& rows = {});

    const Path& path() const { return file_->path(); }
    const Shape& shape() const override { return header_.shape; }
    /// The header names an index file, which our writes do not keep up to date.
    bool hasOutsideIndex() const { return header_.hasOutsideIndex; }

    /// The rows as they are now. Null fields read blank.
    Rows rows();
    /// As of the last reading or writing; deleted rows included.
    std::uint32_t recordCount() const override { return records_; }

    /// All of them or none. Rows of another shape are converted by field name. Returns the first new record.
    std::uint32_t append(const std::vector<Row>& rows);
    /// Writes the fields in which a row that was read from this table now differs from the stored one.
    void update(const Row& row);
    void remove(const Row& row);
    /// Takes back the rows from this record on. The caller holds the file's lock, or the table exclusively.
    void truncateFrom(std::uint32_t record);
    void zap();

    /// A lock lasts until unlock() or until the table is closed, and keeps every other writer out.
    bool tryLockFile();
    bool tryLockRecord(std::uint32_t record);
    void unlock();
    /// How long a write waits for another's lock before it throws FileInUse.
    static constexpr std::chrono::seconds patience{2};

private:
    class WriteLock;

    void readRecords(std::uint32_t first, std::span<char> into) override;
    void load(Row& row, std::uint32_t record, std::string_view bytes) override;
    void reload();
    Row stored(std::uint32_t record);
    void flushMemos();
    bool hold(ByteRange range);

    std::unique_ptr<File> file_;
    DbfHeader header_;
    std::unique_ptr<MemoFile> memos_;
    std::uint32_t records_ = 0;
    std::vector<ByteRange> held_;
};

} // namespace revoz
