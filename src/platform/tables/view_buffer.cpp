/*
 * Keeps two copies of a view's rows: the ones being edited, and asRead_, which holds them as last
 * read or stored. store() compares the two by row id to decide what to append, write back or
 * remove. Both copies are replaced only after the commit, so a failed save keeps the edits and can
 * be tried again.
 */
#include "platform/tables/view_buffer.h"

namespace revoz {

ViewBuffer::ViewBuffer(DataFolder& data, const View& view, ViewParameter parameter)
    : ResultSet(view.shape), data_(data), view_(view), parameter_(std::move(parameter)), use_(data.open(*view.table)) {
    order_ = view.order.front();
    ViewBuffer::requery();
}

ResultSet ViewBuffer::select(Reader& db) const {
    const AnyField& key = view_.order.front();
    const Value wanted = parameter_ ? parameter_() : key.blank();
    ResultSet found(view_.shape);
    if (view_.filter == View::Filter::DayAndOpen) {
        if (wanted.blank())
            return found;
        for (const Row& row : db.all(*view_.table)) {
            const Value day = row.value(key);
            // Lists the rows of the wanted day, and earlier ones whose flag is still blank. For 15
            // March, a row of 10 March is listed only while its flag is blank, and one of 16 March
            // is not.
            if (day == wanted || (day < wanted && row.value(*view_.openFlag).blank()))
                found.add(row);
        }
        return found;
    }
    for (const Row& row :
         view_.filter == View::Filter::Equal ? db.within(key, {wanted, wanted}) : db.all(*view_.table)) {
        if (view_.filter != View::Filter::From || row.value(key) >= wanted)
            found.add(row);
    }
    return found;
}

void ViewBuffer::requery() {
    ResultSet rows = data_.read([&](Reader& db) { return select(db); });
    rows.sortBy(view_.order);
    // Copied before `rows` is moved from. Reading into a local first means that a failed read
    // leaves the buffer as it was.
    asRead_ = rows;
    assign(std::move(rows));
}

bool ViewBuffer::changed() const {
    // Compared in order and by id as well, so added, removed and moved rows count as changes too.
    return !std::ranges::equal(rows(), asRead_.rows(),
                               [](const Row& a, const Row& b) { return a.id() == b.id() && a.sameAs(b); });
}

void ViewBuffer::startEmpty() {
    asRead_ = ResultSet(shape());
    clear();
}

void ViewBuffer::revert() {
    assign(asRead_);
}

void ViewBuffer::store(Transaction& transaction, Force force) {
    if (!view_.sendsUpdates)
        return;
    const Table& table = *view_.table;
    // Starts with all rows as read. Each row still in the buffer takes its entry out, so what is
    // left at the end was deleted here. The pointers lead into asRead_, which must not change
    // during the loops.
    std::map<RowId, const Row*> gone;
    for (const Row& row : asRead_)
        gone[row.id()] = &row;

    ResultSet stored(shape());
    for (const Row& row : *this) {
        const auto original = gone.extract(row.id());
        if (!original)
            stored.add(row).setId(transaction.append(table, row));
        else if (row.sameAs(*original.mapped()))
            stored.add(row);
        else
            stored.add(transaction.writeBack(table, *original.mapped(), row,
                                             force == Force::Yes ? ConflictCheck::None : ConflictCheck::SameFields));
    }
    for (const auto& [id, row] : gone) {
        // With force, a row that somebody else has deleted too is as it should be.
        if (force == Force::No || transaction.fetch(table, id))
            transaction.remove(table, id);
    }
    countAsStored(transaction, stored);
}

void ViewBuffer::removeStored(Transaction& transaction) {
    for (const Row& row : select(transaction))
        transaction.remove(*view_.table, row.id());
}

void ViewBuffer::countAsStored(Transaction& transaction, const ResultSet& stored) {
    // Captures `this`, so the buffer must live until the transaction has committed. `stored` is
    // copied because the caller's set is gone by then.
    transaction.afterCommit([this, stored] {
        asRead_ = stored;
        rows() = stored.rows();
        notify(Change::Content);
    });
}

} // namespace revoz
