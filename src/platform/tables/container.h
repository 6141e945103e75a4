// A database's container: a SQLite file that holds, for each table, its tags, the version they belong to, and the
// redo of its last commit. Committing the container is the moment a save happens.
#pragma once

#include "platform/tables/dbf_header.h"
#include "platform/tables/sqlite.h"
#include "platform/tables/table.h"

namespace revoz {

struct TagEntry {
    TagKey key;
    std::uint32_t record = 0;

    friend auto operator<=>(const TagEntry&, const TagEntry&) = default;
};

enum class Direction { Forward, Backward };

/// The first use under a lock begins a transaction, which commit() or rollback() ends.
class Container {
public:
    explicit Container(const Path& path);
    /// A container that knows no table yet.
    static void create(const Path& path);
    /// Whether the file is a whole container of ours, as far as its header tells. It is only read.
    static bool recognises(const Path& path);

    void allowWriting(bool allowed) { connection_.allowWriting(allowed); }
    void commit();
    void rollback();

    /// The version of the table that the tags belong to; nothing when they were never built.
    std::optional<TableVersion> version(const Table& table);
    /// False when the table was declared with other tags at that time.
    bool hasDeclaredTags(const Table& table);
    /// The changes that led to that version.
    std::string redo(const Table& table);
    void record(const Table& table, TableVersion version, std::string_view redo);

    void insert(const Tag& tag, const TagEntry& entry);
    /// False when there was no such entry.
    bool erase(const Tag& tag, const TagEntry& entry);
    /// Replaces the tag. The entries are sorted.
    void refill(const Tag& tag, const std::vector<TagEntry>& entries);

    /// The entry after, or before, a place in the tag.
    std::optional<TagEntry> neighbour(const Tag& tag, const TagEntry& place, Direction direction);
    /// The records whose keys lie in the range, in tag order; nothing when there are more than `most`.
    std::optional<std::vector<std::uint32_t>> records(const Tag& tag, const Range<TagKey>& keys, std::size_t most);

    /// Places before and behind every entry.
    static const TagKey lowestKey, highestKey;

private:
    struct TagStatements {
        sqlite3_stmt *insert, *erase, *next, *previous, *range;
    };

    sqlite::Connection& open();
    sqlite::Query query(const Tag& tag, sqlite3_stmt* TagStatements::*which);

    Path path_;
    sqlite::Connection connection_;
    bool checked_ = false;
    std::unordered_map<const Tag*, TagStatements> statements_;
};

} // namespace revoz
