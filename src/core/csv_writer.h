// CSV as spreadsheets open it: UTF-8 with a byte order mark, CRLF, texts quoted, dates yyyy-mm-dd, plain decimals.
#pragma once

#include "platform/os/file_system.h"
#include "platform/tables/row.h"

namespace revoz {

class CsvWriter {
public:
    enum class Memos { Included, LeftOut };

    CsvWriter(const Shape& shape, Memos memos);

    void add(const Row& row);
    /// Both are all or nothing.
    void save(const Path& path) const;
    void appendTo(const Path& path) const;

private:
    std::vector<Column> columns_;
    std::string header_;
    std::string lines_;
};

} // namespace revoz
