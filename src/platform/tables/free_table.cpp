/*
 * Reads and writes a single DBF file under byte locks. rows(), append(), update() and remove()
 * reload the row count and the memo header first, because other programs may have written since.
 * Changes go to the file in an order that keeps it readable if it stops halfway: memos before the
 * rows that point at them, new rows before the count that includes them. Locks taken with
 * tryLockFile() or tryLockRecord() are kept in held_, where each write looks before it takes a
 * lock of its own.
 */
#include "platform/tables/free_table.h"

#include "platform/os/files.h"
#include "platform/os/waiting.h"
#include "platform/tables/row_converter.h"
#include "platform/tables/table_writer.h"

namespace revoz {
namespace {

/// Beyond every byte that other programs lock: whoever has the table open holds this one.
constexpr ByteRange openMark{0xFFFFFFF0};
// Reaches past openMark, so the marks of other openers count as well as locks on the header or on
// rows.
constexpr ByteRange anyLock{0, 0xFFFFFFFF};

} // namespace

/// The lock for one write, unless a longer-lived lock of this table covers it already.
class FreeTable::WriteLock {
public:
    WriteLock(FreeTable& table, ByteRange range) : table_(table), range_(range) {
        // Only the start is compared: a held range of 50 bytes from 100 covers a write lock that
        // starts at 149, but not one at 150.
        covered_ = std::ranges::any_of(table.held_, [&](ByteRange held) {
            return held.start <= range.start && range.start < held.start + held.length;
        });
        if (!covered_ && !waitUntil([&] { return table.file_->tryLock(range, LockKind::Exclusive); }, patience))
            throw FileInUse(table.path());
    }
    WriteLock(const WriteLock&) = delete;
    ~WriteLock() {
        // A covered range belongs to held_ and must stay locked until unlock().
        if (!covered_)
            table_.file_->unlock(range_);
    }

private:
    FreeTable& table_;
    ByteRange range_;
    bool covered_;
};

FreeTable::FreeTable(const Path& path, Access access) {
    const OpenMode mode = access == Access::Read || access == Access::ReadAlone ? OpenMode::Read : OpenMode::Write;
    file_ = fileSystem().open(path, mode);
    const bool alone = access == Access::ReadAlone || access == Access::Exclusive;
    // The mark is taken before anything is read. Ordinary openers share it and Exclusive takes it
    // alone, so neither gets in while the other is there.
    if (!file_->tryLock(openMark, access == Access::Exclusive ? LockKind::Exclusive : LockKind::Shared) ||
        (alone && file_->lockedByOthers(anyLock, LockKind::Exclusive)))
        throw FileInUse(path);
    header_ = DbfHeader::read(*file_);
    // This has to follow the reading of the header, which tells where the file lock lies. It is
    // not released here, so it lasts as long as the file is open.
    if (access == Access::ReadAlone && !file_->tryLock(header_.fileLock(), LockKind::Shared))
        throw FileInUse(path);
    memos_ = header_.openMemos(path, mode);
    reload();
}

void FreeTable::create(const Path& path, const Shape& shape, const std::vector<Row>& rows) {
    TableWriter writer(path, shape);
    for (const Row& row : rows)
        writer.append(row.shape() == shape ? row : RowConverter(row.shape(), shape)(row));
    writer.finish();
}

void FreeTable::reload() {
    // Afresh also on a share, where the client may have kept bytes from before another workstation's write.
    if (const Path folder = file_->path().parent_path(); fileSystem().onShare(folder))
        fileSystem().list(folder);
    file_->forget({0, 0});
    if (memos_)
        memos_->file().forget({0, 0});
    // Only the count is taken anew; the shape and the offsets stay those read by the constructor.
    records_ = TableVersion::read(*file_).rows;
    header_.requireRows(*file_, records_);
    if (memos_)
        memos_->reload();
}

Rows FreeTable::rows() {
    reload();
    return Rows(*this);
}

void FreeTable::readRecords(std::uint32_t first, std::span<char> into) {
    readExactly(*file_, header_.offsetOf(first), into);
}

void FreeTable::load(Row& row, std::uint32_t record, std::string_view bytes) {
    // Only tables with nullable columns need the copy below, in which a null column gets the bytes
    // of the blank record.
    if (header_.nullables.empty())
        return row.borrow(bytes, {0, record}, memos_.get());
    std::string blanked(bytes);
    for (const auto [index, bit] : header_.nullables) {
        const Column& column = shape().columns()[index];
        // Bit 10, for example, is in the second flag byte (10 / 8 = 1), where it is bit 2.
        if (bytes[header_.nullFlagsOffset + bit / 8] >> bit % 8 & 1)
            blanked.replace(column.offset, column.width, shape().blankRecord(), column.offset, column.width);
    }
    row.load(blanked, {0, record}, memos_.get());
}

Row FreeTable::stored(std::uint32_t record) {
    reload();
    // A number outside 1 to records_ gives an empty list, and so the same error as a row that is
    // gone.
    Rows found(*this, record >= 1 && record <= records_ ? std::vector{record} : std::vector<std::uint32_t>());
    if (!found.next())
        throw FileError(path(), "資料已被刪除");
    return found.row();
}

void FreeTable::flushMemos() {
    if (!memos_ || memos_->pending().empty())
        return;
    // The sync puts the text on disk before any record that points at it. If the record is then
    // never written, the memo file merely has blocks that nobody uses.
    memos_->flush();
    memos_->file().sync();
}

std::uint32_t FreeTable::append(const std::vector<Row>& rows) {
    const WriteLock lock(*this, header_.headerLock());
    // The file's lock is only tested, not taken. The header lock held above keeps other appends
    // out meanwhile.
    if (!waitUntil([&] { return !file_->lockedByOthers({header_.fileLock().start}, LockKind::Exclusive); }, patience))
        throw FileInUse(path());
    // Must come after the locks: the count and the next memo block decide where the new data goes.
    reload();
    const Row blank(shape());
    std::string bytes;
    for (const Row& row : rows)
        bytes +=
            recordToStore(row.shape() == shape() ? row : RowConverter(row.shape(), shape())(row), blank, memos_.get());
    bytes += endMark;
    // With 10 rows stored and 3 to add, first is 11. The new bytes start where record 11 belongs,
    // the end mark follows record 13, and the count becomes 13 last. The size is checked before
    // anything is written, and memos still pending after FileFull are dropped by the next reload.
    const std::uint32_t first = records_ + 1;
    if (header_.offsetOf(first) + bytes.size() > largestFile)
        throw FileFull(path());

    flushMemos();
    try {
        file_->write(header_.offsetOf(first), bytes);
        file_->sync();
        DbfHeader::writeRowCount(*file_, records_ + rows.size());
        file_->sync();
    } catch (const FileError&) {
        truncateFrom(first); // some readers go by the end mark, not by the count
        throw;
    }
    records_ += rows.size();
    return first;
}

void FreeTable::update(const Row& row) {
    const std::uint32_t record = row.id().record;
    const WriteLock lock(*this, header_.recordLock(record));
    std::optional<WriteLock> memoEnd;
    // Changed memos are added at the end of the memo file, which appends use too. The lock comes
    // before stored(), whose reload reads where that end is.
    if (memos_)
        memoEnd.emplace(*this, header_.headerLock());
    const Row before = stored(record);
    const std::string wanted = recordToStore(row, before, memos_.get());

    std::string bytes(wanted.size(), '\0');
    // Starts from the bytes on disk and not from wanted, so opaque columns and fields the caller
    // left alone keep exactly what is stored, including another workstation's changes to them.
    readRecords(record, bytes);
    for (const Column& column : shape().columns()) {
        if (column.type != FieldType::Opaque && !row.sameAt(column, before))
            bytes.replace(column.offset, column.width, wanted, column.offset, column.width);
    }
    for (const auto [index, bit] : header_.nullables) {
        // A changed field is no longer null, so its bit is cleared. A null field reads blank, so
        // one that is still blank counts as unchanged and stays null.
        if (!row.sameAt(shape().columns()[index], before))
            bytes[header_.nullFlagsOffset + bit / 8] &= char(~(1 << bit % 8));
    }
    flushMemos();
    file_->write(header_.offsetOf(record), bytes);
    file_->sync();
}

void FreeTable::remove(const Row& row) {
    const WriteLock lock(*this, header_.recordLock(row.id().record));
    // Only the deletion mark at the start of the record is written; the record keeps its place and
    // still counts in recordCount(). stored() reloads and throws if the row is already gone.
    file_->write(header_.offsetOf(stored(row.id().record).id().record), {&deletedMark, 1});
    file_->sync();
}

void FreeTable::truncateFrom(std::uint32_t record) {
    // The count goes down before the file is cut, so it never promises rows beyond the end.
    // truncateFrom(11) leaves a count of 10 and the end mark as the last byte, where record 11
    // began.
    DbfHeader::writeRowCount(*file_, record - 1);
    file_->sync();
    records_ = record - 1;
    file_->write(header_.offsetOf(record), {&endMark, 1});
    file_->truncate(header_.offsetOf(record) + 1);
    file_->sync();
}

void FreeTable::zap() {
    truncateFrom(1);
    // The rows go first, so no record points at a memo that has been cut off. Other formats keep
    // their memo file, since emptyFile() makes only the typed header.
    if (memos_ && header_.memoFormat == MemoFile::Format::Typed) {
        const std::string empty = MemoFile::emptyFile();
        memos_->file().write(0, empty);
        memos_->file().sync();
        memos_->file().truncate(empty.size());
        memos_->reload();
    }
}

bool FreeTable::hold(ByteRange range) {
    if (!file_->tryLock(range, LockKind::Exclusive))
        return false;
    // Noted only once the lock is granted, so unlock() releases just what was taken.
    held_.push_back(range);
    return true;
}

bool FreeTable::tryLockFile() {
    // The header's byte lies directly beside the file's range. Taking both at once waits out an append under way.
    const ByteRange file = header_.fileLock();
    // The smaller start and the extra byte serve either side: with the header's byte at 99 and the
    // file's range of 50 bytes from 100, this locks 51 bytes from 99.
    return hold({std::min(file.start, header_.headerLock().start), file.length + 1});
}

bool FreeTable::tryLockRecord(std::uint32_t record) {
    return hold(header_.recordLock(record));
}

void FreeTable::unlock() {
    for (const ByteRange range : std::exchange(held_, {}))
        file_->unlock(range);
}

} // namespace revoz
