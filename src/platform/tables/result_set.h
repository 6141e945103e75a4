// Rows in memory: what a query selects, a report prints and a batch grid edits. It leaves no file and dies with its
// owner. Its rows can have more columns than the stored ones they came from, and they keep those rows' identity.
#pragma once

#include "platform/tables/cursor.h"
#include "platform/tables/row_converter.h"

namespace revoz {

class ResultSet : public Cursor {
public:
    explicit ResultSet(Shape shape = {}) : blank_(std::move(shape)) {}

    // Filling and reading as a list. These tell no listener: hand a finished set to assign().
    /// Adds a blank row.
    Row& add() { return rows_.emplace_back(blank_); }
    /// Adds the namesake fields of any row.
    Row& add(const Row& source);
    /// Stable, by several fields.
    void sortBy(const std::vector<AnyField>& fields);
    const std::vector<Row>& rows() const { return rows_; }
    std::vector<Row>& rows() { return rows_; }
    bool empty() const { return rows_.empty(); }
    int size() const { return int(rows_.size()); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    Decimal sum(const NumberField& field) const;

    /// Takes over the rows of a set of the same columns, and stands on the first.
    void assign(ResultSet other);
    void clear() { assign(ResultSet(shape())); }
    void editAll(const std::function<void(Row&)>& change);
    void removeIf(const std::function<bool(const Row&)>& unwanted);

    const Shape& shape() const override { return blank_.shape(); }
    const Row& row() const override { return pastEnd() ? blank_ : rows_[position_]; }
    bool pastEnd() const override { return position_ >= size(); }
    bool first() override { return moveTo(0); }
    bool last() override { return moveTo(size() - 1); }
    bool next() override { return moveTo(position_ + 1); }
    bool previous() override { return position() > 0 && moveTo(position() - 1); }
    bool seek(const Value& key, Match match = Match::Exact) override;
    void setOrder(Order order) override;
    int count() override { return size(); }
    const Row& at(int position) override { return position >= 0 && position < size() ? rows_[position] : blank_; }
    int position() override { return std::min(position_, size()); }
    bool moveTo(int position) override;

    void edit(const std::function<void(Row&)>& change) override;
    void append() override { insert(size()); }
    void insert(int position) override;
    /// The row that followed becomes current.
    void remove() override;

    // There is nothing behind a result set to go back to, or to write to.
    bool changed() const override { return false; }
    void revert() override {}
    void requery() override {}
    void store(Transaction&, Force) override {}

protected:
    Order order_;

private:
    /// Puts the rows into the order of these keys, one list of keys for each level.
    void arrange(const std::vector<std::vector<Value>>& keys);

    Row blank_;
    std::vector<Row> rows_;
    int position_ = 0;
    std::optional<std::pair<Shape, RowConverter>> lastSource_;
};

} // namespace revoz
