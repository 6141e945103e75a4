/*
 * Reads and changes one table through its file, its memo file and the container that holds its
 * tags. Row changes wait in pending_ as patches, which reads lay over the stored bytes, while tag
 * changes go to the container at once. A commit runs through requireUnlocked(), prepareCommit(),
 * the container's own commit and finishCommit(). verify() or repair() has to adopt a version
 * before rows are used.
 */
#include "platform/tables/stored_table.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/table_writer.h"

#include <future>

namespace revoz {

void requireDeclaredShape(const DbfHeader& header, const Table& table) {
    const auto same = [](const Column& found, const Column& declared) {
        return found.name() == declared.name().substr(0, storedNameLength) && found.type == declared.type &&
               found.width == declared.width && found.decimals == declared.decimals;
    };
    // Declared names are cut to the length the header can hold before they are compared. The start
    // of the data must match too, so a header of another length is refused even when its fields
    // agree.
    if (!std::ranges::equal(header.shape.columns(), table.shape().columns(), same) ||
        header.dataStart != DbfHeader::bytes(table.shape(), {}).size() || header.memoFormat != MemoFile::Format::Typed)
        throw FileDamaged(header.shape.origin(), "資料表結構不符,請至「系統資料索引」執行結構更新");
}

StoredTable::StoredTable(const Table& table, const Path& folder, Container& container)
    : table_(table), container_(container),
      file_(fileSystem().open(resolvePath(folder, table.fileName()), OpenMode::Write)),
      header_(DbfHeader::read(*file_)), blank_(table.shape()) {
    requireDeclaredShape(header_, table);
    memos_ = header_.openMemos(file_->path(), OpenMode::Write);
}

void StoredTable::verify() {
    // The version in the header tells whether anybody committed since; on a share it is read from the server.
    file_->forget({0, 1});
    const TableVersion found = TableVersion::read(*file_);
    // An id of 0 belongs to a file that was never stamped, so it proves nothing even when the
    // versions are equal.
    if (found.id != 0 && found == version_)
        return;
    forgetAll();
    if (container_.version(table_) != found || !container_.hasDeclaredTags(table_))
        throw NeedsRepair{.table = table_.name()};
    adopt(found);
}

void StoredTable::adopt(TableVersion version) {
    // The file is checked before version_ is replaced, so a failure here leaves the earlier
    // version standing.
    header_.requireRows(*file_, version.rows);
    if (memos_)
        memos_->reload();
    version_ = version;
    pending_ = {version.rows};
}

void StoredTable::forgetAll() {
    file_->forget({0, 0});
    if (memos_)
        memos_->file().forget({0, 0});
}

void StoredTable::repair(bool rebuild) {
    forgetAll();
    TableVersion found = TableVersion::read(*file_);
    const std::optional<TableVersion> known = container_.version(table_);
    // With the container at commit 8 and the header at 7, the writer stopped between the
    // container's commit and its stamp. The redo kept in the container then completes the rows.
    if (known && known->id == found.id && known->commits == found.commits + 1) {
        const auto redo = Redo::parse(container_.redo(table_), shape().recordLength());
        if (redo && redo->rowsAfter() == known->rows) {
            header_.requireRows(*file_, redo->rowsBefore);
            redo->apply(*file_, header_, shape(), memos_.get());
            // The stamp follows the rows. If this replay is cut short, the header is still one
            // commit behind and the next repair repeats it.
            stamp(found = *known);
        }
    }
    adopt(found);
    // After a replay both versions agree, so the tags are rebuilt only if asked for or if declared
    // ones are lacking.
    if (rebuild || known != found || !container_.hasDeclaredTags(table_))
        rebuildTags();
    container_.commit();
}

void StoredTable::stamp(TableVersion version) {
    DbfHeader::writeIdentity(*file_, version);
    file_->sync();
}

void StoredTable::rebuildTags() {
    const std::vector<Tag>& tags = table_.tags();
    std::vector<std::vector<TagEntry>> entries(tags.size());
    for (auto& list : entries)
        list.reserve(recordCount());
    // One pass over the rows collects the entries of all tags, and a table without tags is not
    // read at all.
    for (Rows rows(*this); !tags.empty() && rows.next();) {
        for (std::size_t i = 0; i < tags.size(); ++i) {
            if (auto key = tags[i].keyOf(rows.row()))
                entries[i].push_back({std::move(*key), rows.row().id().record});
        }
    }
    // Sorting touches no file, so the later tags can be sorted while the first is written.
    const auto policy = recordCount() > 10'000 ? std::launch::async : std::launch::deferred;
    std::vector<std::future<void>> sorted;
    // Entries were collected in record order and the sort is stable on the key alone, so records 5
    // and 9 with equal keys stay in that order.
    for (auto& list : entries)
        sorted.push_back(std::async(policy, [&list] { std::ranges::stable_sort(list, {}, &TagEntry::key); }));
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Up to 10,000 rows the sort runs here, inside get(). Above that this waits for its
        // thread, and an exception from the sort surfaces here either way.
        sorted[i].get();
        container_.refill(tags[i], entries[i]);
    }
    if (version_.id == 0) { // a file that somebody put here
        version_.id = randomId();
        stamp(version_);
    }
    container_.record(table_, version_, {});
}

// The span must hold whole records, none beyond recordCount(). With 100 stored rows and 3 added,
// reading four records from 99 gives a storedEnd of 101: 99 and 100 come from the file, 101 and
// 102 from blank records with added[0] and added[1] laid over them.
void StoredTable::readRecords(std::uint32_t first, std::span<char> into) {
    const std::size_t length = shape().recordLength();
    const auto end = std::uint32_t(first + into.size() / length);
    const std::uint32_t storedEnd = std::clamp(version_.rows + 1, first, end);
    if (storedEnd > first)
        readExactly(*file_, header_.offsetOf(first), into.first((storedEnd - first) * length));

    for (auto at = pending_.changed.lower_bound(first); at != pending_.changed.end() && at->first < end; ++at)
        at->second.applyTo(&into[(at->first - first) * length]);
    for (std::uint32_t record = storedEnd; record < end; ++record) {
        char* bytes = &into[(record - first) * length];
        shape().blankRecord().copy(bytes, length);
        pending_.added[record - version_.rows - 1].applyTo(bytes);
    }
}

void StoredTable::load(Row& row, std::uint32_t record, std::string_view bytes) {
    row.borrow(bytes, {version_.id, record}, memos_.get());
}

std::optional<Row> StoredTable::fetch(std::uint32_t record) {
    if (record < 1 || record > recordCount())
        return std::nullopt;
    std::string bytes(shape().recordLength(), '\0');
    readRecords(record, bytes);
    if (bytes[0] == deletedMark)
        return std::nullopt;
    Row row(shape());
    row.load(bytes, {version_.id, record}, memos_.get());
    row.detach();
    return row;
}

std::optional<Row> StoredTable::neighbour(const Tag& tag, const TagEntry& place, Direction direction) {
    const auto entry = container_.neighbour(tag, place, direction);
    if (!entry)
        return std::nullopt;
    std::optional<Row> row = fetch(entry->record);
    // The tag led to a deleted row or to one with another key, so it no longer fits the rows.
    if (!row || tag.keyOf(*row) != entry->key)
        stale();
    return row;
}

RowId StoredTable::append(const Row& row) {
    const std::uint32_t record = recordCount() + 1;
    // The end of the new record must stay below the largest file size. The sum is made in 64 bits
    // so that it cannot wrap round.
    if (header_.offsetOf(std::uint64_t(record) + 1) >= largestFile)
        throw FileFull(path());
    // The patch is made against the blank record because readRecords() lays it over one.
    pending_.added.emplace_back(shape(), shape().blankRecord(), recordToStore(row, blank_, memos_.get()));
    retag(record, nullptr, &row);
    return {version_.id, record};
}

void StoredTable::change(const Row& stored, const Row* row) {
    const std::uint32_t record = stored.id().record;
    // A deletion keeps the record's bytes and changes just the mark in front.
    const std::string bytes =
        row ? recordToStore(*row, stored, memos_.get()) : deletedMark + std::string(stored.record().substr(1));
    if (bytes == stored.record())
        return;
    if (record > version_.rows) {
        // A row added in this transaction has nothing on disk, so its patch is made anew from the
        // blank record.
        pending_.added[record - version_.rows - 1] = Patch(shape(), shape().blankRecord(), bytes);
    } else {
        // The new patch replaces the old one and must hold all differences from the disk. If one
        // change set field A and a second sets B, a patch against `stored` would hold B alone and
        // lose A. On the first change `stored` still equals the disk, which saves the read.
        std::string onDisk(stored.record());
        if (pending_.changed.contains(record))
            readExactly(*file_, header_.offsetOf(record), onDisk);
        pending_.changed[record] = Patch(shape(), onDisk, bytes);
    }
    retag(record, &stored, row);
}

void StoredTable::retag(std::uint32_t record, const Row* before, const Row* after) {
    for (const Tag& tag : table_.tags()) {
        auto oldKey = before ? tag.keyOf(*before) : std::nullopt;
        auto newKey = after ? tag.keyOf(*after) : std::nullopt;
        // Equal keys need no work in the container, and neither does a row that the filter leaves
        // out both before and after.
        if (oldKey == newKey)
            continue;
        // The old key must be in the tag. If it is missing, tag and rows have parted, and stale()
        // throws.
        if (oldKey && !container_.erase(tag, {std::move(*oldKey), record}))
            stale();
        if (newKey)
            container_.insert(tag, {std::move(*newKey), record});
    }
}

void StoredTable::requireUnlocked(const std::function<bool(std::uint32_t)>& isOwn) {
    const auto locked = [&](ByteRange range) { return file_->lockedByOthers(range, LockKind::Exclusive); };
    // One question about the whole range settles the case where nobody else holds a lock. A writer
    // that owns the file lock needs no further check.
    if (!locked(header_.fileLock()) || isOwn(0))
        return;
    const auto recordLocked = [&](const auto& change) {
        return !isOwn(change.first) && locked(header_.recordLock(change.first));
    };
    if (locked({header_.fileLock().start}) || std::ranges::any_of(pending_.changed, recordLocked))
        throw FileInUse(path());
}

// Room is reserved before the redo is recorded, so a full disk shows up while the table file still
// stands at its old version.
void StoredTable::prepareCommit() {
    header_.requireRows(*file_, version_.rows);
    if (!pending_.added.empty())
        file_->reserve(header_.offsetOf(std::uint64_t(recordCount()) + 1) + 1);
    if (memos_) {
        memos_->reserveForPending();
        // The memo blocks go into pending_ before it is serialized, because a replay must put the
        // memos where the patched rows point.
        pending_.firstMemoBlock = memos_->firstPendingBlock();
        pending_.memoBlocks = memos_->pending();
    }
    container_.record(table_, {version_.id, version_.commits + 1, recordCount()}, pending_.serialize());
}

void StoredTable::finishCommit() {
    // The new row count is taken while pending_ still holds the added rows: 100 stored and 3 added
    // give 103.
    const TableVersion next{version_.id, version_.commits + 1, recordCount()};
    pending_.apply(*file_, header_, shape(), memos_.get());
    stamp(next);
    version_ = next;
    // This must follow the new version_, whose row count the emptied pending_ starts from.
    discardChanges();
}

void StoredTable::discardChanges() {
    pending_ = {version_.rows};
    if (memos_)
        memos_->discardPending();
}

} // namespace revoz
