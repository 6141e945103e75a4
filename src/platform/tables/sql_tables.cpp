// A table file as a read-only virtual table of SQLite.
#include "platform/tables/sql_engine.h"

#include "platform/tables/bytes.h"

#include <sqlite3.h>

namespace revoz::sql {
namespace {

// SQLite holds a pointer to the base part only; the callbacks cast it back to reach the source.
struct VirtualTable : sqlite3_vtab {
    SqlEngine::Source source;
};

// rows is empty until start() fills it. more holds the outcome of the last step, and is what xEof
// reports.
struct VirtualCursor : sqlite3_vtab_cursor {
    std::optional<Rows> rows;
    bool more = false;
};

/// A plan is a column and the bounds on it that SQLite will hand in, in this order. No bounds: all rows.
enum Bounds { equal = 1, lower = 2, upper = 4, boundsMask = 7 };
// Column 5 with a lower and an upper bound is 5 << 3 | 2 | 4 = 46. start() gets the column back as
// 46 >> 3 = 5 and the bounds as 46 & 7 = 6.
constexpr int columnShift = 3;

// Strict and inclusive comparisons share a bound, so the range may hold the edge value itself;
// SQLite's own test then drops it. 0 marks a comparison that no tag can serve.
int boundOf(unsigned char comparison) {
    switch (comparison) {
    case SQLITE_INDEX_CONSTRAINT_EQ: return equal;
    case SQLITE_INDEX_CONSTRAINT_GT:
    case SQLITE_INDEX_CONSTRAINT_GE: return lower;
    case SQLITE_INDEX_CONSTRAINT_LT:
    case SQLITE_INDEX_CONSTRAINT_LE: return upper;
    default: return 0;
    }
}

int connect(sqlite3* db, void* source, int, const char* const*, sqlite3_vtab** made, char**) {
    auto table = std::make_unique<VirtualTable>();
    table->source = *static_cast<SqlEngine::Source*>(source);
    std::string declaration = "CREATE TABLE t (";
    for (const Column& column : table->source.table->shape().columns())
        declaration += '"' + column.name() + (column.blank().is<Text>() ? "\" TEXT, " : "\" INTEGER, ");
    // The hidden column comes after the table's own, so its index equals their number, which
    // giveColumn() tests for. If the declaration fails, the unique_ptr frees the table and `made`
    // is left alone.
    const int code = sqlite3_declare_vtab(db, (declaration + "identity HIDDEN)").c_str());
    if (code == SQLITE_OK)
        *made = table.release();
    return code;
}

/// A tag only narrows the rows; SQLite still tests every condition itself.
int choosePlan(sqlite3_vtab* base, sqlite3_index_info* plan) {
    const Table& table = *static_cast<VirtualTable*>(base)->source.table;
    const std::vector<Column>& columns = table.shape().columns();
    std::map<int, int> best; // bound -> constraint
    // The cost of reading every row. A tag must be strictly cheaper to be chosen, so one without
    // bounds is never taken.
    plan->estimatedCost = 1e6;
    for (int column = 0; column < int(columns.size()); ++column) {
        if (!table.tagOn(columns[column]))
            continue;
        std::map<int, int> found;
        for (int i = 0; i < plan->nConstraint; ++i) {
            // A constraint is usable when its value is known at this place in the join. Under a
            // collation other than BINARY, SQLite could accept rows that lie outside the tag's
            // range, so such a constraint is left to SQLite alone.
            const auto& constraint = plan->aConstraint[i];
            if (constraint.usable && constraint.iColumn == column && boundOf(constraint.op) &&
                sqlite3_stricmp(sqlite3_vtab_collation(plan, i), "BINARY") == 0)
                found[boundOf(constraint.op)] = i;
        }
        // An equality fixes both ends of the range, so further bounds add nothing.
        if (found.contains(equal))
            found = {{equal, found[equal]}};
        const double cost = found.contains(equal) ? 10 : found.size() == 2 ? 2e4 : found.size() == 1 ? 4e5 : 1e6;
        if (cost < plan->estimatedCost) {
            plan->estimatedCost = cost;
            plan->idxNum = column << columnShift;
            best = found;
        }
    }
    // The map yields bounds in the order equal, lower, upper, and start() reads its arguments in
    // that order. With only lower and upper, lower is argument 1 and upper is argument 2.
    int argument = 0;
    for (const auto& [bound, constraint] : best) {
        plan->idxNum |= bound;
        plan->aConstraintUsage[constraint].argvIndex = ++argument;
    }
    plan->estimatedRows = sqlite3_int64(plan->estimatedCost);
    return SQLITE_OK;
}

// The widest range for the field's type. start() narrows the ends for which it has a usable bound,
// and the others stay open.
Range<Value> everything(const AnyField& field) {
    const Value blank = field.blank();
    if (blank.is<Text>())
        return {blank, Text::fromBytes(std::string(field.width, '\xFF'))};
    if (blank.is<Date>())
        return {blank, Date(9999, 12, 31)};
    if (blank.is<bool>())
        return {false, true};
    return {Decimal(INT64_MIN), Decimal(INT64_MAX)};
}

/// Whether the value means the same to a tag as to SQLite.
bool narrows(sqlite3_value* value, const AnyField& field) {
    if (field.type == FieldType::Text)
        return sqlite3_value_type(value) == SQLITE_TEXT;
    if (sqlite3_value_type(value) != SQLITE_INTEGER)
        return false;
    // A nonzero date or flag value that converts to blank is refused: the tag would search from or
    // to the blank, while SQLite compares with the number itself, and matching rows could be lost.
    return field.type == FieldType::Number || sqlite3_value_int64(value) == 0 || !toValue(value, field).blank();
}

int advance(sqlite3_vtab_cursor* base) try {
    auto& cursor = *static_cast<VirtualCursor*>(base);
    cursor.more = cursor.rows->next();
    return SQLITE_OK;
} catch (...) {
    return keepException();
}

int start(sqlite3_vtab_cursor* base, int plan, const char*, int, sqlite3_value** arguments) try {
    const auto [engine, table] = static_cast<VirtualTable*>(base->pVtab)->source;
    const Column& column = table->shape().columns()[plan >> columnShift];
    Range<Value> range = everything(column);
    for (const int bound : {equal, lower, upper}) {
        // The argument is consumed even if narrows() then refuses it; otherwise the upper bound
        // would be read from the lower one's place.
        sqlite3_value* argument = plan & bound ? *arguments++ : nullptr;
        if (!argument || !narrows(argument, column))
            continue;
        // An equality passes both tests and sets both ends to the same value.
        if (bound != upper)
            range.from = toValue(argument, column);
        if (bound != lower)
            range.to = toValue(argument, column);
    }
    Reader& reader = engine->reader();
    static_cast<VirtualCursor*>(base)->rows = plan & boundsMask ? reader.within(column, range) : reader.all(*table);
    // SQLite asks xEof directly after xFilter, so the first row must already be fetched.
    return advance(base);
} catch (...) {
    return keepException();
}

int giveColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int index) try {
    const Row& row = static_cast<VirtualCursor*>(base)->rows->row();
    if (index == int(row.shape().columns().size())) {
        const std::string id = littleBytes(row.id().table) + littleBytes(row.id().record);
        sqlite3_result_blob(context, id.data(), int(id.size()), SQLITE_TRANSIENT);
        return SQLITE_OK;
    }
    // Numbers with decimals, dates and flags leave as their tag key, as bind() does for a
    // parameter. Only a number without decimals is given by toInt().
    const Column& column = row.shape().columns()[index];
    const Value value = row.valueAt(column);
    if (value.is<Text>())
        returnText(context, value.as<Text>());
    else if (value.is<Decimal>() && column.decimals == 0)
        sqlite3_result_int64(context, value.as<Decimal>().toInt());
    else
        sqlite3_result_int64(context, std::get<std::int64_t>(tagKey(value)));
    return SQLITE_OK;
} catch (...) {
    return keepException();
}

sqlite3_module tableModule() {
    // The methods not set stay null. Without xCreate a query can name the table with no CREATE
    // VIRTUAL TABLE first, and without xUpdate the table is read-only.
    sqlite3_module methods = {};
    methods.xConnect = connect;
    methods.xBestIndex = choosePlan;
    methods.xDisconnect = [](sqlite3_vtab* table) {
        delete static_cast<VirtualTable*>(table);
        return SQLITE_OK;
    };
    methods.xOpen = [](sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
        *cursor = new VirtualCursor{};
        return SQLITE_OK;
    };
    methods.xClose = [](sqlite3_vtab_cursor* cursor) {
        delete static_cast<VirtualCursor*>(cursor);
        return SQLITE_OK;
    };
    methods.xFilter = start;
    methods.xNext = advance;
    methods.xEof = [](sqlite3_vtab_cursor* cursor) { return int(!static_cast<VirtualCursor*>(cursor)->more); };
    methods.xColumn = giveColumn;
    methods.xRowid = [](sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
        *rowid = static_cast<VirtualCursor*>(cursor)->rows->row().id().record;
        return SQLITE_OK;
    };
    return methods;
}

} // namespace

void addTable(sqlite::Connection& connection, SqlEngine::Source& source) {
    // Static because SQLite keeps the pointer for as long as the connection lives. It keeps
    // `source` as well, and passes it to connect().
    static const sqlite3_module methods = tableModule();
    sqlite3_create_module(connection.handle(), source.table->name().c_str(), &methods, &source);
}

} // namespace revoz::sql
