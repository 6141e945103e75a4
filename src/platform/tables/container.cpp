/*
 * Keeps the sorted tags of tables in one SQLite file, next to a catalog row per table with its
 * version, tag signature and redo. Work on tags and catalog goes through open(), which checks the
 * file once and begins a transaction if none is running, so reads and changes share it until
 * commit() or rollback(). Each tag is a tree of (key, record) pairs, so equal keys are told apart
 * by record number. Its statements are prepared at first use and then kept.
 */
#include "platform/tables/container.h"

#include "platform/os/waiting.h"
#include "platform/tables/bytes.h"

#include <sqlite3.h>

namespace revoz {
namespace {

constexpr std::int64_t applicationId = 0x52564F5A;
constexpr const char* settings = "PRAGMA synchronous = EXTRA; PRAGMA temp_store = MEMORY; PRAGMA secure_delete = OFF;"
                                 "PRAGMA cell_size_check = ON; PRAGMA cache_size = -16000;";

// The table's name is part of it, so tags of the same name in two tables get separate trees.
std::string treeOf(const Tag& tag) {
    return "tag_" + tag.field.table->name() + "_" + tag.name;
}

// Depends on the order of the tags as well as on their names and fields, so reordering them also
// makes hasDeclaredTags() return false.
std::string tagSignature(const Table& table) {
    std::string signature;
    for (const Tag& tag : table.tags())
        signature += tag.name + ":" + tag.field.name() + " ";
    return signature;
}

} // namespace

// SQLite sorts every number before every byte string.
const TagKey Container::lowestKey = INT64_MIN;
const TagKey Container::highestKey = std::string(300, '\xFF');

Container::Container(const Path& path) : path_(path), connection_(path, OpenMode::Write) {}

void Container::create(const Path& path) {
    // Any earlier file goes first, because CREATE TABLE would fail where a catalog already exists.
    fileSystem().remove(path);
    sqlite::Connection connection(path, OpenMode::Create);
    connection.run(
        settings + ("BEGIN; PRAGMA application_id = " + std::to_string(applicationId)) +
        "; CREATE TABLE catalog (name BLOB PRIMARY KEY, tags BLOB, id INT, commits INT, rows INT, redo BLOB);"
        "COMMIT");
}

bool Container::recognises(const Path& path) {
    const auto file = fileSystem().open(path, OpenMode::Read);
    std::string header(100, '\0');
    file->read(0, header);
    // SQLite stores its header numbers big-endian. With 4096-byte pages and a count of 10, the
    // file must have at least 40960 bytes; a shorter one has been cut off.
    const std::uint64_t pageSize = loadBig<std::uint16_t>(&header[16]), pages = loadBig<std::uint32_t>(&header[28]);
    return header.starts_with("SQLite format 3") && loadBig<std::uint32_t>(&header[68]) == applicationId &&
           file->size() >= pageSize * pages;
}

sqlite::Connection& Container::open() {
    if (!checked_) {
        // Must come before BEGIN, since SQLite does not let the synchronous setting change inside
        // a transaction.
        connection_.run(settings);
        auto id = connection_.query("PRAGMA application_id");
        // SQLite would fill up a cut last page with zeros, and say nothing.
        if (!id.step() || id.number(0) != applicationId || fileSystem().open(path_, OpenMode::Read)->size() % 512 != 0)
            connection_.fail(SQLITE_NOTADB);
        checked_ = true;
    }
    // Later calls join the running transaction, so everything between two commits is stored or
    // dropped as a whole.
    if (!connection_.inTransaction()) {
        connection_.freshen();
        connection_.query("BEGIN").step();
    }
    return connection_;
}

void Container::commit() {
    if (connection_.inTransaction())
        connection_.query("COMMIT").step();
}

void Container::rollback() {
    if (connection_.inTransaction())
        connection_.query("ROLLBACK").step();
}

std::optional<TableVersion> Container::version(const Table& table) {
    auto entry = open().query("SELECT id, commits, rows FROM catalog WHERE name = ?");
    if (!entry.bind(table.name()).step())
        return std::nullopt;
    return TableVersion{std::uint64_t(entry.number(0)), std::uint32_t(entry.number(1)), std::uint32_t(entry.number(2))};
}

bool Container::hasDeclaredTags(const Table& table) {
    auto entry = open().query("SELECT tags FROM catalog WHERE name = ?");
    return entry.bind(table.name()).step() && entry.bytes(0) == tagSignature(table);
}

std::string Container::redo(const Table& table) {
    auto entry = open().query("SELECT redo FROM catalog WHERE name = ?");
    return entry.bind(table.name()).step() ? std::string(entry.bytes(0)) : "";
}

// Inserts the table's row or overwrites it, in the same transaction as the tag changes, so that
// version, redo and tags change together. The numbered parameters let the update reuse the values
// bound for the insert.
void Container::record(const Table& table, TableVersion version, std::string_view redo) {
    const std::string signature = tagSignature(table);
    open()
        .query("INSERT INTO catalog VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
               " ON CONFLICT DO UPDATE SET tags = ?2, id = ?3, commits = ?4, rows = ?5, redo = ?6")
        .bind(table.name())
        .bind(signature)
        .bind(std::int64_t(version.id))
        .bind(version.commits)
        .bind(version.rows)
        .bind(redo)
        .step();
}

// Statements are kept by the tag's address, so a Tag must stay where it is while the container
// lives. The tag's tree must exist before the first call, because SQLite checks table names when
// it prepares a statement.
sqlite::Query Container::query(const Tag& tag, sqlite3_stmt* TagStatements::*which) {
    sqlite::Connection& connection = open();
    auto known = statements_.find(&tag);
    if (known == statements_.end()) {
        const std::string tree = treeOf(tag), entries = "SELECT key, record FROM " + tree;
        const TagStatements statements{
            connection.prepared("INSERT OR IGNORE INTO " + tree + " VALUES (?, ?)"),
            connection.prepared("DELETE FROM " + tree + " WHERE key = ? AND record = ?"),
            connection.prepared(entries + " WHERE (key, record) > (?, ?) ORDER BY key, record"),
            connection.prepared(entries + " WHERE (key, record) < (?, ?) ORDER BY key DESC, record DESC"),
            connection.prepared("SELECT record FROM " + tree + " WHERE key BETWEEN ? AND ? ORDER BY key, record")};
        known = statements_.emplace(&tag, statements).first;
    }
    return {connection, known->second.*which};
}

void Container::insert(const Tag& tag, const TagEntry& entry) {
    query(tag, &TagStatements::insert).bindKey(entry.key).bind(entry.record).step();
}

// The pair must match in both key and record; other records with the same key stay.
bool Container::erase(const Tag& tag, const TagEntry& entry) {
    query(tag, &TagStatements::erase).bindKey(entry.key).bind(entry.record).step();
    return connection_.changes() > 0;
}

// Creates the tree if needed and empties it, all in the open transaction, so a rollback brings the
// old entries back. 450 entries go in as two statements of 200 rows, and the last 50 one by one
// through insert().
void Container::refill(const Tag& tag, const std::vector<TagEntry>& entries) {
    const std::string tree = treeOf(tag);
    open().run("CREATE TABLE IF NOT EXISTS " + tree +
               " (key NOT NULL, record INT NOT NULL, PRIMARY KEY (key, record)) WITHOUT ROWID; DELETE FROM " + tree);
    constexpr std::size_t batch = 200;
    std::string many = "INSERT OR IGNORE INTO " + tree + " VALUES (?, ?)";
    for (std::size_t i = 1; i < batch; ++i)
        many += ", (?, ?)";

    std::size_t done = 0;
    while (entries.size() - done >= batch) {
        auto insertion = connection_.query(many);
        for (const std::size_t end = done + batch; done < end; ++done)
            insertion.bindKey(entries[done].key).bind(entries[done].record);
        insertion.step();
        keepPainting();
    }
    while (done < entries.size())
        insert(tag, entries[done++]);
}

// The comparison is strict and covers key and record together, so the place itself need not exist
// and is never returned. With entries (5, 1), (5, 3) and (7, 2), forward from (5, 1) gives (5, 3),
// and from there (7, 2).
std::optional<TagEntry> Container::neighbour(const Tag& tag, const TagEntry& place, Direction direction) {
    auto found = query(tag, direction == Direction::Forward ? &TagStatements::next : &TagStatements::previous);
    if (!found.bindKey(place.key).bind(place.record).step())
        return std::nullopt;
    // A key comes back as the type it was stored with, number or bytes.
    return TagEntry{found.isNumber(0) ? TagKey(found.number(0)) : TagKey(std::string(found.bytes(0))),
                    std::uint32_t(found.number(1))};
}

std::optional<std::vector<std::uint32_t>> Container::records(const Tag& tag, const Range<TagKey>& keys,
                                                             std::size_t most) {
    std::vector<std::uint32_t> records;
    auto found = query(tag, &TagStatements::range);
    found.bindKey(keys.from).bindKey(keys.to);
    while (found.step()) {
        // Checked before adding, so exactly `most` records are still returned. With a limit of 2,
        // the third match ends the search with nothing.
        if (records.size() == most)
            return std::nullopt;
        records.push_back(std::uint32_t(found.number(0)));
    }
    return records;
}

} // namespace revoz
