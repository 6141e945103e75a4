// A thin layer over SQLite's C interface: errors become our exceptions, and files are reached through our FileSystem.
#pragma once

#include "platform/os/file_system.h"

#include <exception>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace revoz {

/// Thrown under the data lock when files need work that only a writer with no transaction open may do. The data
/// folder catches it, repairs and starts again, so it is no Error and nobody else should catch it.
struct NeedsRepair {
    std::string table;      ///< none when a container has a dead writer's journal
    bool staleTags = false; ///< the versions agree, yet a tag points at the wrong row
};

namespace sqlite {

class Connection;

/// One run of a prepared statement; the statement is reset when this ends.
class Query {
public:
    Query(Connection& connection, sqlite3_stmt* statement) : connection_(connection), statement_(statement) {}
    Query(const Query&) = delete;
    ~Query();

    /// Binds the next parameter. Bytes are not copied, and must outlive the run.
    Query& bind(std::int64_t number);
    Query& bind(std::string_view bytes);
    Query& bindKey(const std::variant<std::int64_t, std::string>& key);

    /// True while there is a row.
    bool step();
    std::int64_t number(int column) const;
    std::string_view bytes(int column) const;
    bool isNumber(int column) const;
    sqlite3_stmt* handle() const { return statement_; }

private:
    Connection& connection_;
    sqlite3_stmt* statement_;
    int bound_ = 0;
};

class Connection {
public:
    /// In memory.
    Connection();
    Connection(const Path& path, OpenMode mode);
    Connection(const Connection&) = delete;
    ~Connection();

    void run(const std::string& sql);
    /// The statement is prepared once and kept.
    sqlite3_stmt* prepared(const std::string& sql);
    Query query(const std::string& sql) { return {*this, prepared(sql)}; }
    bool inTransaction() const;
    int changes() const;
    /// While false, SQLite may not even roll a dead writer's journal back: it throws NeedsRepair instead.
    void allowWriting(bool allowed) { mayWrite_ = allowed; }
    /// Before a transaction: what this client kept of the file is dropped where another workstation changed it.
    void freshen();
    sqlite3* handle() const { return handle_; }
    [[noreturn]] void fail(int code) const;

private:
    Path path_;
    sqlite3* handle_ = nullptr;
    bool mayWrite_ = true;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

/// An exception cannot pass through SQLite. Our callbacks leave it here, and the failing call throws it again.
std::exception_ptr& pendingException();

/// The name of the virtual file system that leads to our FileSystem.
const char* ourVfs();
/// The file control that hands a file the address of its connection's permission to write.
constexpr int mayWriteControl = 0x52435731;
/// Asks our file to drop what a share's client kept of it, if the file changed at the server.
constexpr int freshenControl = 0x52435732;

} // namespace sqlite
} // namespace revoz
