// The functions our SQL has beyond SQLite's, and the sum that takes the place of its own.
#include "platform/tables/sql_engine.h"

#include <sqlite3.h>

#include <cstring>

namespace revoz::sql {
namespace {

// The first argument is the text searched, the second the text sought.
void contains(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_result_int(context, toText(arguments[0]).contains(toText(arguments[1])));
}

void begins(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_result_int(context, toText(arguments[0]).beginsWith(toText(arguments[1])));
}

// Takes the value to look up, then the table, its code field and its name field. The engine keeps
// the names after the first call, so later rows of a query with the same three arguments need no
// further reading.
void getname(sqlite3_context* context, int, sqlite3_value** arguments) {
    try {
        auto& engine = *static_cast<SqlEngine*>(sqlite3_user_data(context));
        const Names& names =
            engine.names(toText(arguments[1]).bytes(), toText(arguments[2]).bytes(), toText(arguments[3]).bytes());
        returnText(context, names(toText(arguments[0])));
    } catch (...) {
        sqlite3_result_error_code(context, keepException());
    }
}

/// Adds to the running total, and returns it. SQLite's memory for it is not aligned for 128 bits.
Decimal::Units accumulate(sqlite3_context* context, std::int64_t term) {
    // SQLite zeroes this memory at the first call for a group, so a new total starts at 0 without
    // a flag.
    Decimal::Units total = 0;
    if (void* kept = sqlite3_aggregate_context(context, sizeof total)) {
        std::memcpy(&total, kept, sizeof total);
        total += term;
        std::memcpy(kept, &total, sizeof total);
    }
    return total;
}

void sumStep(sqlite3_context* context, int, sqlite3_value** arguments) {
    // NULL passes, and counts as 0 because sqlite3_value_int64 returns 0 for it.
    if (const int type = sqlite3_value_type(arguments[0]); type != SQLITE_INTEGER && type != SQLITE_NULL)
        sqlite3_result_error(context, "sum() takes whole numbers only", -1);
    accumulate(context, sqlite3_value_int64(arguments[0]));
}

// With no rows, or only NULLs, the total is 0, where SQLite's own sum() gives NULL.
void sumResult(sqlite3_context* context) {
    const Decimal::Units total = accumulate(context, 0);
    // Twice 9223372036854775807 is 18446744073709551614, which changes when cut to 64 bits. Such a
    // total is returned as text, which toValue() parses.
    if (total == std::int64_t(total))
        sqlite3_result_int64(context, std::int64_t(total));
    else
        returnText(context, Text::fromBytes(Decimal::fromScaled(total, 0).fixed(0)));
}

} // namespace

void addFunctions(sqlite::Connection& connection, SqlEngine& engine) {
    sqlite3* db = connection.handle();
    sqlite3_create_function(db, "contains", 2, SQLITE_UTF8, nullptr, contains, nullptr, nullptr);
    sqlite3_create_function(db, "begins", 2, SQLITE_UTF8, nullptr, begins, nullptr, nullptr);
    sqlite3_create_function(db, "getname", 4, SQLITE_UTF8, &engine, getname, nullptr, nullptr);
    // The same name and number of arguments as the built-in sum, so this one replaces it on this
    // connection.
    sqlite3_create_function(db, "sum", 1, SQLITE_UTF8, nullptr, nullptr, sumStep, sumResult);
}

} // namespace revoz::sql
