/*
 * Walks the rows of a table or view and holds one of them for editing. asRead_ is the full row as
 * fetched and row_ its editable copy in the view's shape; a move finds a row and hands it to
 * show(), which sets both. Moves follow a tag where one fits, else record order or a sorted list
 * built on demand, and that list also serves access by position. store() passes the edit to a
 * transaction, and the cursor itself changes after the commit.
 */
#include "platform/tables/table_cursor.h"

#include "platform/tables/stored_table.h"

#include <cassert>
#include <numeric>

namespace revoz {
namespace {

constexpr int rowsPerFetch = 64;
constexpr std::size_t rowsKept = 1024;

} // namespace

TableCursor::TableCursor(DataFolder& data, const Table& table, Order order)
    : data_(data), table_(table), use_(data.open(table)), shape_(table.shape()), order_(std::move(order)),
      blank_(shape_) {
    TableCursor::first();
}

TableCursor::TableCursor(DataFolder& data, const View& view, ViewParameter parameter)
    : data_(data), table_(*view.table), view_(&view), parameter_(std::move(parameter)), use_(data.open(table_)),
      shape_(view.shape), order_(view.order.front()), blank_(shape_) {
    assert(view.filter != View::Filter::Equal);
    // requery() comes first because it sets from_, the lower bound that first() starts at.
    TableCursor::requery();
    TableCursor::first();
}

const Tag* TableCursor::tag() const {
    const Tag* found = order_.field ? table_.tagOn(*order_.field) : nullptr;
    // Keys with a suffix are longer than the plain key of a value, so a search by value would not
    // meet them. Such an order goes by the list instead.
    return found && !found->suffix ? found : nullptr;
}

Row TableCursor::projected(const Row& row) const {
    return shape_ == table_.shape() ? row : RowConverter(table_.shape(), shape_)(row);
}

bool TableCursor::show(std::optional<Row> row) {
    // Without a row, asRead_ turns blank and loses its id. Callers that want to go on from the old
    // place must put it back afterwards.
    state_ = row ? State::Stored : State::PastEnd;
    asRead_ = row ? std::move(*row) : table_.blankRow();
    row_ = projected(asRead_);
    notify(Change::Position);
    return !pastEnd();
}

std::optional<Row> TableCursor::neighbour(const Row* from, Direction direction) {
    const Tag* along = tag();
    if (order_.key && !along)
        return neighbourInList(from, direction);
    return data_.read([&](Reader& db) -> std::optional<Row> {
        StoredTable& stored = db.stored(table_);
        if (!along)
            return neighbourAsStored(stored, from, direction);
        const TagKey start = from_ ? tagKey(*from_) : Container::lowestKey;
        // With a row given, the search starts from its own key and record number, so rows of equal
        // key are passed one by one. The key is always there, since tagOn() leaves out filtered
        // tags.
        const TagEntry place = from ? TagEntry{*along->keyOf(*from), from->id().record}
                                    : TagEntry{direction == Direction::Forward ? start : Container::highestKey};
        std::optional<Row> row = stored.neighbour(*along, place, direction);
        // A step backward can fall below the lower bound. With from_ at 100, an entry of 99 counts
        // as no row.
        return row && *along->keyOf(*row) >= start ? std::move(row) : std::nullopt;
    });
}

std::optional<Row> TableCursor::neighbourAsStored(StoredTable& stored, const Row* from, Direction direction) const {
    // Signed 64-bit numbers let the record step down to 0 and end the loop.
    const std::int64_t step = direction == Direction::Forward ? 1 : -1, count = stored.recordCount();
    std::int64_t record = from ? from->id().record + step : step > 0 ? 1 : count;
    for (; record >= 1 && record <= count; record += step) {
        if (auto row = stored.fetch(std::uint32_t(record)))
            return row;
    }
    return std::nullopt;
}

std::optional<Row> TableCursor::neighbourInList(const Row* from, Direction direction) {
    const bool forward = direction == Direction::Forward;
    const List& all = list();
    if (!from)
        return firstAlive(forward ? 0 : count() - 1, forward ? 1 : -1);
    // The place where the row stands, or would stand if it is gone.
    const auto [low, high] = std::equal_range(all.keys.begin(), all.keys.end(), order_.key(*from));
    // Records with equal keys stand in ascending order, so a second search finds the exact place.
    // For keys 10, 20, 20, 30 with records 4, 2, 7, 1, going forward from record 2 gives position
    // 2 and going backward gives position 0.
    const auto begin = all.records.begin() + (low - all.keys.begin()), end = begin + (high - low);
    if (forward)
        return firstAlive(int(std::upper_bound(begin, end, from->id().record) - all.records.begin()), 1);
    return firstAlive(int(std::lower_bound(begin, end, from->id().record) - all.records.begin()) - 1, -1);
}

std::optional<Row> TableCursor::firstAlive(int position, int step) {
    const List& all = list();
    return data_.read([&](Reader& db) -> std::optional<Row> {
        // The list may be older than the table, so records deleted since then are stepped over.
        for (int at = position; at >= 0 && at < int(all.records.size()); at += step) {
            if (auto row = db.fetch(table_, {all.tableId, all.records[at]}))
                return row;
        }
        return std::nullopt;
    });
}

bool TableCursor::first() {
    return show(neighbour(nullptr, Direction::Forward));
}

bool TableCursor::last() {
    return show(neighbour(nullptr, Direction::Backward));
}

bool TableCursor::next() {
    // An id can remain after the row itself is gone, and the move then goes on from there. Without
    // one the cursor stays past the end.
    return show(asRead_.id() ? neighbour(&asRead_, Direction::Forward) : std::nullopt);
}

bool TableCursor::previous() {
    std::optional<Row> row = neighbour(asRead_.id() ? &asRead_ : nullptr, Direction::Backward);
    // With no row before it, the cursor stays where it is, unlike next(), which moves past the
    // end.
    return row && show(std::move(row));
}

bool TableCursor::seek(const Value& key, Match match) {
    if (!order_.key)
        throw std::logic_error("a seek needs an order");
    std::optional<Row> row;
    if (const Tag* along = tag()) {
        // A key below the lower bound is raised to it, so the search cannot land on a row the view
        // leaves out.
        const TagEntry place{tagKey(from_ ? std::max(key, *from_) : key)};
        row = data_.read([&](Reader& db) { return db.stored(table_).neighbour(*along, place, Direction::Forward); });
    } else {
        const std::vector<Value>& keys = list().keys;
        row = firstAlive(int(std::ranges::lower_bound(keys, key) - keys.begin()), 1);
    }
    // Among keys 10 and 30, a search for 20 shows 30 with Nearest and otherwise goes past the end.
    return show(row && (match == Match::Nearest || order_.key(*row) == key) ? std::move(row) : std::nullopt);
}

bool TableCursor::goTo(RowId id) {
    return show(data_.read([&](Reader& db) { return db.fetch(table_, id); }));
}

bool TableCursor::locate(const AnyField& field, const Value& value) {
    return show(data_.find(table_.shape().column(field), value));
}

void TableCursor::setOrder(Order order) {
    order_ = std::move(order);
    forgetList();
}

void TableCursor::ignoreLaterRows() {
    lastRecord_ = data_.read([&](Reader& db) { return db.stored(table_).recordCount(); });
}

void TableCursor::forgetList() {
    list_.reset();
    // The fetched rows are kept by list position, which means nothing once the list is gone.
    fetched_.clear();
    notify(Change::Rows);
}

const TableCursor::List& TableCursor::list() {
    if (!list_)
        list_ = data_.read([&](Reader& db) { return buildList(db); });
    return *list_;
}

TableCursor::List TableCursor::buildList(Reader& db) const {
    StoredTable& stored = db.stored(table_);
    List built{stored.id()};
    // A tag gives the records already in order, so keys stays empty here and only the sorted list
    // below fills it.
    if (const Tag* along = tag()) {
        const Range<TagKey> keys{from_ ? tagKey(*from_) : Container::lowestKey, Container::highestKey};
        built.records = *stored.container().records(*along, keys, SIZE_MAX);
        std::erase_if(built.records, [&](std::uint32_t record) { return record > lastRecord_; });
        return built;
    }
    std::vector<std::pair<Value, std::uint32_t>> entries;
    for (const Row& row : Rows(stored)) {
        // Rows come in record order, so the first one beyond the limit ends the pass.
        if (row.id().record > lastRecord_)
            break;
        if (!order_.key)
            built.records.push_back(row.id().record);
        else if (Value key = order_.key(row); !from_ || key >= *from_)
            entries.emplace_back(std::move(key), row.id().record);
    }
    // Pairs sort by key and then by record number, the order that neighbourInList() searches by.
    std::ranges::sort(entries);
    built.keys.reserve(entries.size());
    for (auto& [key, record] : entries) {
        built.keys.push_back(std::move(key));
        built.records.push_back(record);
    }
    return built;
}

const Row& TableCursor::at(int position) {
    // While the data is busy nothing is fetched, and an unfetched position reads blank. That blank
    // is not kept, so a later call can still fetch the row.
    if (!fetched_.contains(position) && !data_.busy() && position >= 0 && position < count()) {
        if (fetched_.size() > rowsKept)
            fetched_.clear();
        // Rows are fetched in blocks of 64: position 130 brings in 128 to 191, so drawing
        // neighbouring lines needs no further read.
        const int start = position / rowsPerFetch * rowsPerFetch;
        fetched_.merge(data_.read([&](Reader& db) {
            std::map<int, Row> rows;
            for (int at = start; at < std::min(start + rowsPerFetch, int(list_->records.size())); ++at) {
                const auto row = db.fetch(table_, {list_->tableId, list_->records[at]});
                rows.emplace(at, row ? projected(*row) : blank_);
            }
            return rows;
        }));
    }
    const auto found = fetched_.find(position);
    if (found == fetched_.end())
        return blank_;
    // The current row is given as edited, not as it was fetched.
    return found->second.id() == row_.id() ? row_ : found->second;
}

int TableCursor::position() {
    const std::vector<std::uint32_t>& records = list().records;
    if (pastEnd() && !asRead_.id())
        return count();
    // The last known position is a guess that is checked before use. If it fails, the whole list
    // is searched, and a record not in it gives the list's length.
    if (knownPosition_ >= count() || records[knownPosition_] != asRead_.id().record)
        knownPosition_ = int(std::ranges::find(records, asRead_.id().record) - records.begin());
    return knownPosition_;
}

bool TableCursor::moveTo(int position) {
    if (position < 0 || position >= count())
        return show(std::nullopt);
    // Set before the row is shown, so that position() finds it without a search.
    knownPosition_ = position;
    const RowId id{list_->tableId, list_->records[position]};
    std::optional<Row> row = data_.read([&](Reader& db) { return db.fetch(table_, id); });
    if (row)
        return show(std::move(row));
    // Deleted since the list was made: its line stays, and reads blank.
    Row placeholder = table_.blankRow();
    // The id lets position() still find this line in the list.
    placeholder.setId(id);
    return show(std::move(placeholder));
}

void TableCursor::edit(const std::function<void(Row&)>& change) {
    if (pastEnd())
        return;
    // asRead_ stays untouched, since changed() and store() compare the edit with it.
    change(row_);
    notify(Change::Content);
}

void TableCursor::append() {
    // asRead_ keeps the row the cursor stood on, so revert() can return to it. Nothing reaches the
    // table before store().
    state_ = State::Added;
    row_ = blank_;
    notify(Change::Position);
}

void TableCursor::insert(int) {
    throw std::logic_error("a table has no place for a row but its end");
}

void TableCursor::remove() {
    if (state_ == State::Added)
        revert();
    else if (state_ == State::Stored)
        state_ = State::Removed;
}

bool TableCursor::changed() const {
    return state_ == State::Added || state_ == State::Removed || (!pastEnd() && !row_.sameAs(projected(asRead_)));
}

void TableCursor::revert() {
    // This restores the row as it was read and does not fetch it again. An added row falls back to
    // the former one, or past the end if there was none.
    if (!pastEnd())
        show(asRead_.id() ? std::optional(asRead_) : std::nullopt);
}

void TableCursor::requery() {
    // The parameter is asked for anew at each requery, so the lower bound follows its present
    // value.
    if (view_ && view_->filter == View::Filter::From && parameter_)
        from_ = parameter_();
    forgetList();
    const Row before = asRead_;
    if (before.id() && !goTo(before.id()))
        asRead_ = before; // so that the next move starts from where it was
}

void TableCursor::store(Transaction& transaction, Force force) {
    if (pastEnd() || (view_ && !view_->sendsUpdates))
        return;
    std::optional<Row> stored;
    if (state_ == State::Added) {
        // The new row is read back inside the transaction, which gives the cursor its id and its
        // stored form.
        stored = transaction.fetch(table_, transaction.append(table_, row_));
    } else if (state_ == State::Removed) {
        transaction.remove(table_, asRead_.id());
    } else {
        // A view checks for conflicts with SameFields and a whole table with AnyField, while a
        // forced store checks nothing.
        const ConflictCheck unforced = view_ ? ConflictCheck::SameFields : ConflictCheck::AnyField;
        stored = transaction.writeBack(table_, asRead_, row_, force == Force::Yes ? ConflictCheck::None : unforced);
    }
    // The cursor waits for the commit, so a transaction that fails leaves the edit and its state
    // in place. It must live until then, as the callback holds its address. After a removal there
    // is no row to show, and the saved place lets next() go on from there.
    transaction.afterCommit([this, stored, place = asRead_] {
        show(stored);
        if (!stored)
            asRead_ = place;
        forgetList();
    });
}

} // namespace revoz
