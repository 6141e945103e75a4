/*
 * Wraps SQLite connections and prepared statements, and turns error codes into exceptions. A
 * Connection prepares each SQL text once; a Query binds values to that statement, steps it and
 * resets it at the end. Callbacks leave their exceptions in one slot that all connections share:
 * it is cleared before a statement is prepared or run, and fail() empties it when it throws.
 */
#include "platform/tables/sqlite.h"

#include "platform/os/files.h"

#include <sqlite3.h>

#include <utility>

namespace revoz::sqlite {

std::exception_ptr& pendingException() {
    static std::exception_ptr pending;
    return pending;
}

Query::~Query() {
    // Makes the kept statement ready for its next run. Bound values survive a reset, so the next
    // run must bind every parameter again. The code returned only repeats the error of the last
    // step.
    sqlite3_reset(statement_);
}

Query& Query::bind(std::int64_t number) {
    sqlite3_bind_int64(statement_, ++bound_, number);
    return *this;
}

Query& Query::bind(std::string_view bytes) {
    // SQLite binds a null pointer as NULL, so an empty view is given a pointer that is not null
    // and stays a blob of length zero.
    if (const int code =
            sqlite3_bind_blob64(statement_, ++bound_, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC))
        connection_.fail(code);
    return *this;
}

Query& Query::bindKey(const std::variant<std::int64_t, std::string>& key) {
    return key.index() == 0 ? bind(std::get<0>(key)) : bind(std::get<1>(key));
}

bool Query::step() {
    // Otherwise an exception left by an earlier call could be thrown for this one's failure.
    pendingException() = nullptr;
    const int code = sqlite3_step(statement_);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        connection_.fail(code);
    return code == SQLITE_ROW;
}

std::int64_t Query::number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view Query::bytes(int column) const {
    const auto* start = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {start, std::size_t(sqlite3_column_bytes(statement_, column))};
}

bool Query::isNumber(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

Connection::Connection() {
    sqlite3_open_v2(":memory:", &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    run("PRAGMA temp_store = MEMORY");
}

Connection::Connection(const Path& path, OpenMode mode) : path_(path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == OpenMode::Write ? 0 : SQLITE_OPEN_CREATE);
    pendingException() = nullptr;
    if (const int code = sqlite3_open_v2(path.c_str(), &handle_, flags, ourVfs())) {
        // SQLite can hand out a handle even when opening fails. It is closed here, as the
        // destructor does not run for a constructor that throws.
        sqlite3_close(std::exchange(handle_, nullptr));
        fail(code);
    }
    // The address is passed, not the value, so a later allowWriting() takes effect without another
    // call.
    sqlite3_file_control(handle_, "main", mayWriteControl, &mayWrite_);
    // The file lies in a shared folder: nothing in it may run as code.
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW})
        sqlite3_db_config(handle_, option, 0, nullptr);
}

void Connection::freshen() {
    sqlite3_file_control(handle_, "main", freshenControl, nullptr);
    if (auto error = std::exchange(pendingException(), nullptr))
        std::rethrow_exception(error);
}

Connection::~Connection() {
    // Statements go first, since sqlite3_close refuses to close a connection that still has some.
    // An entry left null by a failed prepare does no harm here.
    for (const auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

void Connection::run(const std::string& sql) {
    pendingException() = nullptr;
    if (const int code = sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr))
        fail(code);
}

sqlite3_stmt* Connection::prepared(const std::string& sql) {
    // A reference into the map, so preparing fills the entry itself, and a failure leaves it null
    // to be tried again. Equal SQL shares one statement, so two runs of the same text must not
    // overlap.
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) {
        pendingException() = nullptr;
        if (const int code = sqlite3_prepare_v2(handle_, sql.c_str(), int(sql.size()), &statement, nullptr))
            fail(code);
    }
    return statement;
}

bool Connection::inTransaction() const {
    return !sqlite3_get_autocommit(handle_);
}

int Connection::changes() const {
    return sqlite3_changes(handle_);
}

void Connection::fail(int code) const {
    // A callback's exception goes first, because SQLite's code is then only its consequence. An
    // empty path means the in-memory connection, where the fault lies in the query and not in a
    // file.
    if (pendingException())
        std::rethrow_exception(std::exchange(pendingException(), nullptr));
    if (path_.empty())
        throw Error(std::string("查詢無法執行:") + sqlite3_errmsg(handle_));
    if (code == SQLITE_BUSY)
        throw NeedsRepair{};
    if (code == SQLITE_NOMEM || code == SQLITE_TOOBIG)
        throw FileError(path_, "資料量過大,記憶體不足");
    throw FileDamaged(path_, "資料庫檔損毀或格式不符,請至「系統資料索引」執行維護");
}

} // namespace revoz::sqlite
