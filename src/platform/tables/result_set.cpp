/*
 * Keeps rows in a vector with a current position, where a position equal to the size means past
 * the end. Sorting computes the keys of all rows first, and arrange() then moves the rows. Edits
 * and inserts do not sort again, so rows can drift from the order last set.
 */
#include "platform/tables/result_set.h"

#include <numeric>

namespace revoz {
namespace {

std::vector<Value> keysOf(const std::vector<Row>& rows, const Order& order) {
    std::vector<Value> keys;
    keys.reserve(rows.size());
    // Without a key the record number stands in, which gives stored order. Rows that are not
    // stored have 0 and compare as equal.
    for (const Row& row : rows)
        keys.push_back(order.key ? order.key(row) : Value(Decimal(row.id().record)));
    return keys;
}

} // namespace

Row& ResultSet::add(const Row& source) {
    if (source.shape() == shape())
        return rows_.emplace_back(source);
    // The columns are matched once for a run of rows with the same shape, not again for each row.
    if (!lastSource_ || lastSource_->first != source.shape())
        lastSource_.emplace(source.shape(), RowConverter(source.shape(), shape()));
    return rows_.emplace_back(lastSource_->second(source));
}

void ResultSet::arrange(const std::vector<std::vector<Value>>& keys) {
    std::vector<int> places(rows_.size());
    std::iota(places.begin(), places.end(), 0);
    // Places are sorted instead of rows, because the keys are looked up by a row's old place. Keys
    // 3, 1, 2 give the places 1, 2, 0.
    std::ranges::stable_sort(places, [&](int a, int b) {
        for (const auto& level : keys) {
            if (const auto order = level[a] <=> level[b]; order != 0)
                return order < 0;
        }
        return false;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (const int place : places)
        sorted.push_back(std::move(rows_[place]));
    rows_ = std::move(sorted);
    // The current row stays current at its new place. A position past the end is not found, which
    // gives the size again.
    position_ = int(std::ranges::find(places, position_) - places.begin());
}

void ResultSet::sortBy(const std::vector<AnyField>& fields) {
    std::vector<std::vector<Value>> keys;
    for (const AnyField& field : fields)
        keys.push_back(keysOf(rows_, field));
    arrange(keys);
    position_ = 0;
    // A later seek() compares with the first field only.
    if (!fields.empty())
        order_ = fields.front();
}

void ResultSet::setOrder(Order order) {
    order_ = std::move(order);
    // The record numbers as second level put rows with equal keys in stored order, whatever order
    // they had before.
    arrange({keysOf(rows_, order_), keysOf(rows_, Order())});
    notify(Change::Rows);
}

Decimal ResultSet::sum(const NumberField& field) const {
    Decimal total;
    for (const Row& row : rows_)
        total += row[field];
    return total;
}

void ResultSet::assign(ResultSet other) {
    // Only the rows come over. This set keeps its own order for seek(), and nothing is sorted.
    rows_ = std::move(other.rows_);
    position_ = 0;
    notify(Change::Rows);
}

void ResultSet::editAll(const std::function<void(Row&)>& change) {
    std::ranges::for_each(rows_, change);
    notify(Change::Content);
}

void ResultSet::removeIf(const std::function<bool(const Row&)>& unwanted) {
    std::erase_if(rows_, unwanted);
    // The position is kept as a number and cut back to the last row: position 4 becomes 1 when two
    // rows are left.
    position_ = std::clamp(position_, 0, std::max(0, size() - 1));
    notify(Change::Rows);
}

bool ResultSet::seek(const Value& key, Match match) {
    if (!order_.key)
        throw std::logic_error("a seek needs an order");
    // Edits can have put rows out of order, so no halving.
    const auto found = std::ranges::find_if(
        rows_, [&](const Row& row) { return match == Match::Exact ? order_.key(row) == key : order_.key(row) >= key; });
    // When no row matches, this moves past the end and returns false.
    return moveTo(int(found - rows_.begin()));
}

bool ResultSet::moveTo(int position) {
    // A negative position also means past the end, as when last() asks an empty set for -1.
    position_ = position < 0 ? size() : std::min(position, size());
    notify(Change::Position);
    return !pastEnd();
}

void ResultSet::edit(const std::function<void(Row&)>& change) {
    if (pastEnd())
        return;
    change(rows_[position_]);
    notify(Change::Content);
}

void ResultSet::insert(int position) {
    position_ = std::clamp(position, 0, size());
    rows_.insert(rows_.begin() + position_, blank_);
    notify(Change::Rows);
}

void ResultSet::remove() {
    if (pastEnd())
        return;
    rows_.erase(rows_.begin() + position_);
    notify(Change::Rows);
}

} // namespace revoz
