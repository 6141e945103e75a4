// SQL over the table files: each table is a SQLite virtual table that reads through a Reader and uses the tags.
#pragma once

#include "platform/tables/result_set.h"
#include "platform/tables/sqlite.h"

#include <map>

struct sqlite3_context;
struct sqlite3_value;

namespace revoz {

class SqlEngine {
public:
    explicit SqlEngine(const std::vector<const Database*>& databases);

    ResultSet select(Reader& reader, const Shape& shape, const std::string& sql,
                     const std::vector<Reader::Parameter>& parameters);

    // For the virtual tables and functions, while a query runs.
    Reader& reader() const { return *reader_; }
    const Names& names(const std::string& table, const std::string& code, const std::string& name);

    struct Source {
        SqlEngine* engine;
        const Table* table;
    };

private:
    std::map<std::string, Source> sources_;
    sqlite::Connection connection_;
    Reader* reader_ = nullptr;
    std::map<std::string, Names> names_;
};

namespace sql {

/// A number with decimals is a whole number of these places in SQL.
constexpr int amountPlaces = 4;

void addTable(sqlite::Connection& connection, SqlEngine::Source& source);
void addFunctions(sqlite::Connection& connection, SqlEngine& engine);

/// A SQL value as a value of the field's type. NULL is blank.
Value toValue(sqlite3_value* value, const AnyField& field);
Text toText(sqlite3_value* value);
void returnText(sqlite3_context* context, const Text& text);
/// Leaves the current exception for the caller of the query.
int keepException();

} // namespace sql
} // namespace revoz
