/*
 * Answers queries from a tag of the table where one fits, and otherwise by reading all rows.
 * Tables come through stored(), so they are verified for the current holding before use. within()
 * does not rely on the tag alone: it tests the field of each row found, and reports the table as
 * stale when tag and row contradict each other.
 */
#include "platform/tables/reader.h"

#include "platform/tables/open_files.h"

#include <cassert>

namespace revoz {

const Text& Names::operator()(const Text& code) const {
    static const Text none;
    const auto found = byCode_.find(code);
    return found == byCode_.end() ? none : found->second;
}

StoredTable& Reader::stored(const Table& table) {
    return files_.verified(table);
}

Rows Reader::all(const Table& table) {
    return Rows(stored(table));
}

Rows Reader::within(const AnyField& field, const Range<Value>& range) {
    assert(field.table);
    StoredTable& table = stored(*field.table);
    // Beyond a tenth of the table, reading all of it is quicker than picking rows.
    const std::size_t most = std::max<std::size_t>(table.recordCount() / 10, 1000);
    const Tag* tag = field.table->tagOn(field);
    const Range<TagKey> keys = tag ? tag->keysOf(range) : Range<TagKey>();
    // Without a tag, or when the container returns no list, the whole table is read and filtered.
    // The limit is 5000 records for a table of 50000 rows, and 1000 for any table of up to 10000.
    auto records = tag ? table.container().records(*tag, keys, most) : std::nullopt;
    if (!records)
        return Rows(table, [field, range](const Row& row) { return range.contains(row.value(field)); });

    // Sorting puts the rows in file order and makes front and back the lowest and highest record,
    // so the next check needs only these two.
    std::ranges::sort(*records);
    if (!records->empty() && (records->front() < 1 || records->back() > table.recordCount()))
        table.stale();
    // The filter refers to the table and its tag, so the rows must not be used after the table is
    // closed.
    return Rows(table, std::move(*records), [&table, tag, keys, field, range](const Row& row) {
        if (range.contains(row.value(field)))
            return true;
        // A row outside the range is merely left out if its key is still within the keys asked
        // for. If its key is not, the tag listed it wrongly.
        if (!keys.contains(*tag->keyOf(row)))
            table.stale();
        return false;
    });
}

std::optional<Row> Reader::find(const AnyField& field, const Value& value) {
    assert(field.table);
    if (const Tag* tag = field.table->tagOn(field); tag && !tag->suffix) {
        std::optional<Row> row = stored(*field.table).neighbour(*tag, {tagKey(value), 0}, Direction::Forward);
        // Searching forward can end at the next larger key when the value is absent, hence the
        // comparison. Tags with a suffix take the way through within() instead.
        return row && row->value(field) == value ? std::move(row) : std::nullopt;
    }
    Rows rows = within(field, {value, value});
    return rows.next() ? std::optional(rows.row()) : std::nullopt;
}

std::optional<Row> Reader::fetch(const Table& table, RowId id) {
    StoredTable& rows = stored(table);
    // A record number means something only within its own table, so an id from another one finds
    // nothing rather than an unrelated row.
    return id.table == rows.id() ? rows.fetch(id.record) : std::nullopt;
}

Names Reader::names(const TextField& code, const TextField& name) {
    Names names;
    for (const Row& row : all(*code.table))
        names.byCode_.try_emplace(row[code], row[name]);
    return names;
}

Value Reader::extreme(const AnyField& field, bool highest) {
    if (const Tag* tag = field.table->tagOn(field)) {
        // The tag is in key order, so the row at one end has the extreme value. An empty table
        // gives the field's blank, with or without a tag.
        const auto row = stored(*field.table)
                             .neighbour(*tag, {highest ? Container::highestKey : Container::lowestKey},
                                        highest ? Direction::Backward : Direction::Forward);
        return row ? row->value(field) : field.blank();
    }
    std::optional<Value> best;
    for (const Row& row : all(*field.table)) {
        if (Value value = row.value(field); !best || (highest ? value > *best : value < *best))
            best = std::move(value);
    }
    return best.value_or(field.blank());
}

} // namespace revoz
