/*
 * Gathers rows as CSV text in memory and writes them out in one file replacement. The constructor
 * fixes the column list together with the header line, and `add` follows that same list, so cells
 * and headings stay aligned.
 */
#include "core/csv_writer.h"

#include "platform/os/files.h"

namespace revoz {
namespace {

std::string cell(const Value& value) {
    if (value.is<Date>())
        return value.as<Date>().iso().toStdString();
    if (!value.is<Text>())
        return value.str(DateStyle::YearMonthDay).toStdString();
    QString text = value.as<Text>().str().trimmed();
    // Text "-5" becomes "'-5", while a lone "-" stays as it is.
    if (text.size() > 1 && QStringView(u"=+-@").contains(text[0]))
        text.prepend('\''); // or the spreadsheet would run it as a formula
    return '"' + text.replace('"', "\"\"").toStdString() + '"';
}

} // namespace

CsvWriter::CsvWriter(const Shape& shape, Memos memos) : header_("\xEF\xBB\xBF") {
    for (const Column& column : shape.columns()) {
        if (column.type == FieldType::Memo && memos == Memos::LeftOut)
            continue;
        header_ += (columns_.empty() ? "" : ",") + column.name();
        columns_.push_back(column);
    }
    header_ += "\r\n";
}

void CsvWriter::add(const Row& row) {
    for (const Column& column : columns_)
        lines_ += (&column == columns_.data() ? "" : ",") + cell(row.valueAt(column));
    lines_ += "\r\n";
}

void CsvWriter::save(const Path& path) const {
    replaceFile(path, header_ + lines_);
}

// An existing file keeps its own header, so the caller must append rows of the same columns.
void CsvWriter::appendTo(const Path& path) const {
    replaceFile(path, (isFile(path) ? readFile(path) : header_) + lines_);
}

} // namespace revoz
