// Rows read from a file one after another, for a range-based for. Only one buffer of them is in memory.
#pragma once

#include "platform/tables/row.h"

#include <functional>
#include <span>

namespace revoz {

/// A table file as Rows needs it.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual const Shape& shape() const = 0;
    /// Deleted ones included.
    virtual std::uint32_t recordCount() const = 0;
    /// Fills the buffer with whole records, from record `first` on.
    virtual void readRecords(std::uint32_t first, std::span<char> into) = 0;
    /// Called with bytes in the buffer of Rows, which stay until its next step: the row may borrow them.
    virtual void load(Row& row, std::uint32_t record, std::string_view bytes) = 0;
};

/// Deleted rows are passed over. The row handed out is valid until the next step: copy it to keep it.
class Rows {
public:
    using Filter = std::function<bool(const Row&)>;

    /// All rows, in stored order.
    explicit Rows(RecordSource& source, Filter filter = {});
    /// These records, which must be ascending.
    Rows(RecordSource& source, std::vector<std::uint32_t> records, Filter filter = {});

    bool next();
    const Row& row() const { return row_; }
    std::vector<Row> toVector();

    struct Iterator {
        Rows* rows;
        bool more;

        const Row& operator*() const { return rows->row(); }
        void operator++() { more = rows->next(); }
        bool operator!=(std::default_sentinel_t) const { return more; }
    };
    Iterator begin() { return {this, next()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    void fill(std::uint32_t record);

    RecordSource* source_;
    std::optional<std::vector<std::uint32_t>> chosen_;
    Filter filter_;
    std::size_t count_;
    std::size_t done_ = 0;
    Row row_;
    std::string buffer_;
    std::uint32_t bufferFirst_ = 0;
    std::uint32_t bufferEnd_ = 0;
};

} // namespace revoz
