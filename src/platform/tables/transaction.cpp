/*
 * Turns each write into a call on the stored table that carries the row as it is now. Updates and
 * removals first fetch that row through existing(), which throws Conflict when it is gone.
 * writeBack() and updateWhere() both go through update().
 */
#include "platform/tables/transaction.h"

#include "platform/tables/open_files.h"
#include "platform/tables/row_converter.h"

namespace revoz {

Row Transaction::existing(const Table& table, RowId id) {
    std::optional<Row> row = fetch(table, id);
    if (!row)
        throw Conflict(table);
    return std::move(*row);
}

RowId Transaction::append(const Table& table, const Row& row) {
    if (row.shape() == table.shape())
        return stored(table).append(row);
    return stored(table).append(RowConverter(row.shape(), table.shape())(row));
}

void Transaction::update(const Table& table, RowId id, const std::function<void(Row&)>& change) {
    const Row before = existing(table, id);
    Row after = before;
    change(after);
    if (after.shape() != table.shape())
        after = RowConverter(after.shape(), table.shape())(after);
    stored(table).change(before, &after);
}

Row Transaction::writeBack(const Table& table, const Row& asRead, const Row& edited, ConflictCheck check) {
    // Merges three states: as read, as edited, and as stored now. Say quantity 5 was edited to 6
    // while somebody else changed the price: SameFields stores both changes, AnyField throws. Had
    // they changed the quantity, SameFields would throw too, even if they had also made it 6. A
    // throw leaves update() before it writes.
    Row result;
    update(table, asRead.id(), [&](Row& row) {
        if (check == ConflictCheck::AnyField && !edited.sameAs(asRead) && !row.sameAs(asRead))
            throw Conflict(table);
        for (const Column& column : table.shape().columns()) {
            if (edited.sameAt(column, asRead))
                continue;
            if (check == ConflictCheck::SameFields && !row.sameAt(column, asRead))
                throw Conflict(table);
            row.copyAt(column, edited, column);
        }
        result = row;
    });
    return result;
}

void Transaction::remove(const Table& table, RowId id) {
    stored(table).change(existing(table, id), nullptr);
}

int Transaction::updateWhere(const Table& table, const std::function<bool(const Row&)>& where,
                             const std::function<void(Row&)>& change) {
    // The rows are chosen before the first write, so no change can affect which rows are tested or
    // chosen.
    std::vector<RowId> chosen;
    for (const Row& row : all(table))
        if (where(row))
            chosen.push_back(row.id());
    for (RowId id : chosen)
        update(table, id, change);
    return int(chosen.size());
}

} // namespace revoz
