// One table of a database with its files open. All use is under the data lock.
//
// The file's header and the container each carry the table's version. When they agree, rows and tags agree. The
// header's commit count is written last, after the rows are synced: so a header one commit behind the container
// means "replay the redo", and any other difference means "rebuild the tags from the rows".
#pragma once

#include "platform/tables/container.h"
#include "platform/tables/redo.h"
#include "platform/tables/rows.h"

namespace revoz {

class StoredTable : public RecordSource {
public:
    StoredTable(const Table& table, const Path& folder, Container& container);

    const Table& table() const { return table_; }
    Container& container() { return container_; }
    std::uint64_t id() const { return version_.id; }
    const DbfHeader& header() const { return header_; }
    const Path& path() const { return file_->path(); }

    /// Once under each lock, before any other use. Throws NeedsRepair.
    void verify();
    /// For a writer with no transaction open: finishes a dead writer's commit, and rebuilds tags that are out of date.
    void repair(bool rebuild);
    /// Reports tags that point at the wrong rows.
    [[noreturn]] void stale() const { throw NeedsRepair{table_.name(), true}; }

    // Reading sees the changes of the open transaction.
    const Shape& shape() const override { return table_.shape(); }
    std::uint32_t recordCount() const override { return pending_.rowsAfter(); }
    void readRecords(std::uint32_t first, std::span<char> into) override;
    void load(Row& row, std::uint32_t record, std::string_view bytes) override;
    /// Nothing for a deleted or impossible record.
    std::optional<Row> fetch(std::uint32_t record);
    /// The row after, or before, a place in a tag.
    std::optional<Row> neighbour(const Tag& tag, const TagEntry& place, Direction direction);

    RowId append(const Row& row);
    /// `stored` is the row as fetch() gives it now; no `row` deletes it.
    void change(const Row& stored, const Row* row);

    bool changed() const { return !pending_.empty(); }
    /// Throws FileInUse when somebody holds a file or record lock on what was changed, unless `isOwn` says that
    /// the lock on that record (0 for the file) is the writer's own.
    void requireUnlocked(const std::function<bool(std::uint32_t)>& isOwn);
    /// All that can fail for lack of room, then the redo into the container's open transaction.
    void prepareCommit();
    /// After the container has committed.
    void finishCommit();
    void discardChanges();

private:
    /// What a share's client kept of the files may be old, also beyond their old ends.
    void forgetAll();
    void adopt(TableVersion version);
    void retag(std::uint32_t record, const Row* before, const Row* after);
    void rebuildTags();
    void stamp(TableVersion version);

    const Table& table_;
    Container& container_;
    std::unique_ptr<File> file_;
    DbfHeader header_;
    std::unique_ptr<MemoFile> memos_;
    Row blank_;
    TableVersion version_; ///< the last that was found sound; no id before that
    Redo pending_;
};

/// Throws FileDamaged unless the file has exactly the declared fields.
void requireDeclaredShape(const DbfHeader& header, const Table& table);

} // namespace revoz
