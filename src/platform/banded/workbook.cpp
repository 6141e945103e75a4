/*
 * Collects cells, formats and column widths in memory and hands them to libxlsxwriter only on
 * saving. Each cell keeps its content as a number, a date or text, with an index into a list of
 * distinct formats. Saving builds the library's formats in the order of that list, so a cell's
 * index finds its own.
 */
#include "platform/banded/workbook.h"

#include "platform/os/files.h"

#include <xlsxwriter.h>

namespace revoz::banded {
namespace {

lxw_format* formatFor(lxw_workbook* book, const Workbook::Format& wanted) {
    lxw_format* format = workbook_add_format(book);
    if (!wanted.font.isEmpty())
        format_set_font_name(format, qUtf8Printable(wanted.font));
    format_set_font_size(format, wanted.size);
    if (wanted.bold)
        format_set_bold(format);
    if (wanted.italic)
        format_set_italic(format);
    if (wanted.wraps) {
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    }
    // Indexed by the enum's value, so the table must keep the order of Style::Align. Horizontal
    // and vertical alignment are separate settings in the library, so this leaves the top
    // alignment of a wrapping cell in place.
    format_set_align(format,
                     std::array{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT}[int(wanted.align)]);
    if (!wanted.numbers.isEmpty())
        format_set_num_format(format, qUtf8Printable(wanted.numbers));
    format_set_left(format, wanted.borders[0]);
    format_set_right(format, wanted.borders[1]);
    format_set_top(format, wanted.borders[2]);
    format_set_bottom(format, wanted.borders[3]);
    return format;
}

} // namespace

// Equal formats share one entry. Entries are only ever appended, so an index already stored in a
// cell stays valid.
std::size_t Workbook::indexOf(const Format& format) {
    const auto found = std::ranges::find(formats_, format);
    if (found != formats_.end())
        return found - formats_.begin();
    formats_.push_back(format);
    return formats_.size() - 1;
}

void Workbook::putText(int row, int column, const QString& text, const Format& format) {
    cells_.push_back({row, column, text, indexOf(format)});
}

// The format is taken by value because a date overwrites its number format with the one for the
// workbook's date style. A blank date has no day to write and goes in as text.
void Workbook::put(int row, int column, const Value& value, Format format) {
    if (value.is<Decimal>()) {
        cells_.push_back({row, column, value.as<Decimal>(), indexOf(format)});
    } else if (value.is<Date>() && !value.blank()) {
        format.numbers = std::array{"[$-404]e\\.mm\\.dd", "mm/dd/yyyy", "yyyy/mm/dd", "dd/mm/yyyy"}[int(dateStyle_)];
        cells_.push_back({row, column, value.as<Date>(), indexOf(format)});
    } else {
        putText(row, column, value.str(dateStyle_), format);
    }
}

void Workbook::save(const Path& file) const {
    replaceFileBy(file, [&](const Path& aside) {
        fileSystem().open(aside, OpenMode::Replace); // for an error that tells the cause
        lxw_workbook* book = workbook_new(aside.c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);
        std::vector<lxw_format*> formats;
        for (const Format& format : formats_)
            formats.push_back(formatFor(book, format));
        for (const auto& [column, width] : widths_)
            worksheet_set_column(sheet, column, column, width, nullptr);

        // A failed write is only noted here, since throwing inside the loop would skip
        // workbook_close, which also frees the workbook.
        bool sound = true;
        for (const auto& [row, column, content, format] : cells_) {
            if (const auto* date = std::get_if<Date>(&content)) {
                lxw_datetime day{date->year(), date->month(), date->day()};
                sound &= !worksheet_write_datetime(sheet, row, column, &day, formats[format]);
            } else if (const auto* number = std::get_if<Decimal>(&content)) {
                sound &= !worksheet_write_number(sheet, row, column, number->toDouble(), formats[format]);
            } else {
                sound &= !worksheet_write_string(sheet, row, column, qUtf8Printable(std::get<QString>(content)),
                                                 formats[format]);
            }
        }
        // The close comes first in the condition, so it runs even when a cell has already failed.
        if (workbook_close(book) != LXW_NO_ERROR || !sound)
            throw FileError(file, "無法產生試算表,或資料超出其容量");
    });
}

} // namespace revoz::banded
