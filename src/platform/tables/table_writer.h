// Writes a new table file, with its memo file, from the first row to the last.
#pragma once

#include "platform/tables/dbf_header.h"
#include "platform/tables/row.h"

namespace revoz {

class TableWriter {
public:
    /// Replaces files of that name. A table of a database has an id; a free table has none.
    TableWriter(const Path& path, Shape shape, std::uint64_t id = 0);

    /// The row must have the table's shape.
    void append(const Row& row);
    /// Completes and syncs the files.
    void finish();

private:
    void flush();

    Shape shape_;
    TableVersion version_;
    std::unique_ptr<File> file_;
    std::unique_ptr<MemoFile> memos_;
    std::uint64_t written_ = 0;
    std::string buffer_;
    Row blank_;
};

/// The record to store for `row`: memos that differ from those of `stored` are added to the memo file.
std::string recordToStore(const Row& row, const Row& stored, MemoFile* memos);

} // namespace revoz
