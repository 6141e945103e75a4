// A cursor on the stored rows of a table or a view, with a buffer for the one current row.
//
// It keeps no more than that row, so it is as quick on half a million rows as on ten. Moves in stored order or along
// a tag see other workstations' saves at once. Access by position, and any other order, go by a list of record
// numbers that is made when first needed and lasts until the next requery; rows are then fetched a screen at a time.
#pragma once

#include "platform/tables/view_buffer.h"

namespace revoz {

enum class Direction;

class TableCursor : public Cursor {
public:
    /// Both stand on their first row.
    TableCursor(DataFolder& data, const Table& table, Order order = {});
    TableCursor(DataFolder& data, const View& view, ViewParameter parameter = {});

    const Table& table() const { return table_; }
    /// The current row was appended and is not yet stored.
    bool adding() const { return state_ == State::Added; }
    /// Makes a stored row current; false, and past the end, when it is gone.
    bool goTo(RowId id);
    /// The first row with this value, whatever the order.
    bool locate(const AnyField& field, const Value& value);
    /// The current row as it was read, in the cursor's shape; while adding, the row that was current before.
    Row asRead() const { return projected(asRead_); }
    /// From now on, rows that are added to the table stay out of the list of positions.
    void ignoreLaterRows();

    const Shape& shape() const override { return shape_; }
    const Row& row() const override { return row_; }
    bool pastEnd() const override { return state_ == State::PastEnd; }
    bool first() override;
    bool last() override;
    bool next() override;
    bool previous() override;
    bool seek(const Value& key, Match match = Match::Exact) override;
    void setOrder(Order order) override;
    int count() override { return int(list().records.size()); }
    const Row& at(int position) override;
    int position() override;
    bool moveTo(int position) override;

    // Moving away drops the edits: nothing is written but by store().
    void edit(const std::function<void(Row&)>& change) override;
    void append() override;
    void insert(int position) override;
    /// After it is stored, next() and previous() go on from where the row was.
    void remove() override;
    bool changed() const override;
    void revert() override;
    /// Also reads the current row again; when that is gone, the cursor stands past the end.
    void requery() override;
    void store(Transaction& transaction, Force force) override;

private:
    enum class State { PastEnd, Stored, Added, Removed };

    struct List {
        std::uint64_t tableId = 0;
        std::vector<std::uint32_t> records;
        std::vector<Value> keys; ///< only for an order that has no tag
    };

    const Tag* tag() const;
    const List& list();
    List buildList(Reader& db) const;
    /// The row after or before `from`; with no `from`, the first or last.
    std::optional<Row> neighbour(const Row* from, Direction direction);
    std::optional<Row> neighbourAsStored(StoredTable& stored, const Row* from, Direction direction) const;
    std::optional<Row> neighbourInList(const Row* from, Direction direction);
    std::optional<Row> firstAlive(int position, int step);
    bool show(std::optional<Row> row);
    Row projected(const Row& row) const;
    void forgetList();

    DataFolder& data_;
    const Table& table_;
    const View* view_ = nullptr;
    ViewParameter parameter_;
    DataUse use_;
    Shape shape_;
    Order order_;
    std::optional<Value> from_;
    std::uint32_t lastRecord_ = UINT32_MAX;

    State state_ = State::PastEnd;
    Row asRead_; ///< the current row as stored; while adding, the row that was current before
    Row row_;

    std::optional<List> list_;
    int knownPosition_ = 0;
    std::map<int, Row> fetched_;
    Row blank_;
};

} // namespace revoz
