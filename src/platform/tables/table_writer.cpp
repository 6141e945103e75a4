/*
 * Gathers records in a buffer that starts with the table's header, and appends that buffer to the
 * file in large blocks. Memo texts go to a second file, and the record keeps a pointer to each.
 * The number of rows is known only at the end, so finish() has to come last: it adds the end mark
 * and then writes the count into the header.
 */
#include "platform/tables/table_writer.h"

#include "platform/os/waiting.h"

#include <cassert>

namespace revoz {

TableWriter::TableWriter(const Path& path, Shape shape, std::uint64_t id)
    : shape_(std::move(shape)), version_{id}, file_(fileSystem().open(path, OpenMode::Replace)),
      buffer_(DbfHeader::bytes(shape_, version_)), blank_(shape_) {
    if (shape_.memoCount() == 0)
        return;
    const char* extension = path.extension() == ".dbf" ? ".fpt" : ".FPT";
    auto file = fileSystem().open(Path(path).replace_extension(extension), OpenMode::Replace);
    file->write(0, MemoFile::emptyFile());
    memos_ = std::make_unique<MemoFile>(std::move(file), MemoFile::Format::Typed);
    memos_->reload();
}

void TableWriter::append(const Row& row) {
    assert(row.shape() == shape_);
    // Tested before anything is added, so a row that does not fit leaves the buffer and the row
    // count as they were.
    if (written_ + buffer_.size() + row.record().size() >= largestFile)
        throw FileFull(file_->path());
    buffer_ += recordToStore(row, blank_, memos_.get());
    ++version_.rows;
    if (buffer_.size() >= 1 << 20)
        flush();
}

void TableWriter::flush() {
    file_->write(written_, buffer_);
    written_ += buffer_.size();
    buffer_.clear();
    if (memos_)
        memos_->flush();
    keepPainting();
}

void TableWriter::finish() {
    buffer_ += endMark;
    flush();
    DbfHeader::writeRowCount(*file_, version_.rows);
    // The memos are synced first, so that a synced table does not point to texts that are not yet
    // on disk.
    if (memos_)
        memos_->file().sync();
    file_->sync();
}

std::string recordToStore(const Row& row, const Row& stored, MemoFile* memos) {
    std::string record(row.record());
    record[0] = ' ';
    if (!memos)
        return record;
    for (const Column& column : row.shape().columns()) {
        if (column.type != FieldType::Memo)
            continue;
        // An unchanged memo keeps its pointer from `stored`. append() passes a blank row, so an
        // empty memo takes no room in the memo file.
        if (row.sameAt(column, stored))
            record.replace(column.offset, column.width, stored.bytes(column));
        else
            record.replace(column.offset, column.width,
                           memoPointer(memos->add(row.valueAt(column).as<Text>().bytes()), column.width));
    }
    return record;
}

} // namespace revoz
