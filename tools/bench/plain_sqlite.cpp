/*
 * Runs plain SQL on a SQLite database of its own, as the yardstick for the benchmarks. Tables and
 * indexes are derived from the program's table descriptions, and copy fills them with the rows of
 * a data folder. A Statement owns one prepared statement: with or withRow rewinds it and binds new
 * values, step then runs it or moves to the next row, and the readers look at the row it stopped
 * on. Errors in preparing, stepping or running SQL become exceptions with SQLite's message.
 */
#include "bench.h"

#include <sqlite3.h>

namespace revoz::bench {

using Statement = PlainSqlite::Statement;

Statement::Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

void Statement::bind(int index, const TagKey& key) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the key is a temporary
    // that is gone before step runs.
    if (const auto* text = std::get_if<std::string>(&key))
        sqlite3_bind_text(statement_, index, text->c_str(), int(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(statement_, index, std::get<std::int64_t>(key));
}

Statement& Statement::with(const std::vector<Value>& values) {
    // A reset keeps the old bindings, so a caller has to pass a value for each parameter it wants
    // changed.
    sqlite3_reset(statement_);
    int index = 0;
    for (const Value& value : values)
        bind(++index, tagKey(value));
    return *this;
}

Statement& Statement::withRow(const Row& row) {
    sqlite3_reset(statement_);
    int index = 0;
    for (const Column& column : row.shape().columns()) {
        const Value value = row.valueAt(column);
        // A Decimal from a column without decimals is bound as a plain integer; the rest take the
        // form that tagKey gives them.
        bind(++index, value.is<Decimal>() && column.decimals == 0 ? value.as<Decimal>().toInt() : tagKey(value));
    }
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement_)));
    return code == SQLITE_ROW;
}

std::int64_t Statement::number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    // SQLite returns a null pointer for NULL, which would be invalid for std::string, so it
    // becomes an empty text.
    return text ? reinterpret_cast<const char*>(text) : "";
}

void Statement::readAll() const {
    for (int column = 0; column < sqlite3_column_count(statement_); ++column)
        sqlite3_column_type(statement_, column) == SQLITE_TEXT ? void(text(column)) : void(number(column));
}

PlainSqlite::PlainSqlite() {
    sqlite3_open((folder_ / "plain.db").c_str(), &db_);
    run("PRAGMA synchronous = EXTRA");
}

PlainSqlite::~PlainSqlite() {
    // sqlite3_close refuses while statements are still open, so each Statement must be destroyed
    // before its PlainSqlite. Declaring it later in the same scope ensures that.
    sqlite3_close(db_);
}

void PlainSqlite::run(const std::string& sql) {
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
}

Statement PlainSqlite::insertInto(const Table& table) {
    std::string marks = "?";
    // The first mark is already there, so counting starts at 1: three columns give "?, ?, ?".
    for (std::size_t i = 1; i < table.shape().columns().size(); ++i)
        marks += ", ?";
    return prepare("INSERT INTO " + table.name() + " VALUES (" + marks + ")");
}

void PlainSqlite::create(const Table& table) {
    std::string columns;
    for (const Column& column : table.shape().columns())
        columns += (columns.empty() ? "" : ", ") + column.name() + (column.blank().is<Text>() ? " TEXT" : " INTEGER");
    run("CREATE TABLE " + table.name() + " (" + columns + ")");
    for (const Tag& tag : table.tags())
        run("CREATE INDEX " + tag.name + " ON " + table.name() + " (" + tag.field.name() + ")");
}

void PlainSqlite::copy(DataFolder& data, const Table& table) {
    create(table);
    run("PRAGMA cache_size = -200000; BEGIN"); // for the loading only
    // Prepared after create, since SQLite checks that the table exists when it compiles the
    // statement.
    Statement insert = insertInto(table);
    data.read([&](Reader& db) {
        for (const Row& row : db.all(table))
            insert.withRow(row).step();
        return true;
    });
    run("COMMIT; PRAGMA cache_size = -2000");
}

} // namespace revoz::bench
