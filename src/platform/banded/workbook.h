// A workbook of one sheet, in which numbers and dates are numbers and dates.
#pragma once

#include "platform/banded/layout.h"
#include "platform/os/file_system.h"
#include "platform/values/value.h"

#include <map>

namespace revoz::banded {

class Workbook {
public:
    struct Format {
        QString font;
        double size = 10;
        bool bold = false;
        bool italic = false;
        bool wraps = false; ///< and stands at the top of its cell
        Style::Align align = Style::Align::Natural;
        QString numbers; ///< "#,##0.00"
        /// Left, right, top, bottom: 0 none, 1 thin, 2 medium.
        std::array<int, 4> borders{};

        bool operator==(const Format&) const = default;
    };

    explicit Workbook(DateStyle dateStyle) : dateStyle_(dateStyle) {}

    /// Rows and columns count from 0. Text is never taken for a formula.
    void put(int row, int column, const Value& value, Format format);
    void putText(int row, int column, const QString& text, const Format& format);
    /// In characters.
    void setColumnWidth(int column, double width) { widths_[column] = width; }
    /// Whole or not at all.
    void save(const Path& file) const;

private:
    struct Cell {
        int row, column;
        std::variant<QString, Decimal, Date> content;
        std::size_t format;
    };

    std::size_t indexOf(const Format& format);

    DateStyle dateStyle_;
    std::vector<Cell> cells_;
    std::vector<Format> formats_;
    std::map<int, double> widths_;
};

} // namespace revoz::banded
