/*
 * Runs SELECT statements over the table files and turns what comes back into typed rows. The
 * constructor registers the tables and the extra functions on an in-memory connection; select()
 * then notes the reader that their callbacks use, binds the parameters and steps through the
 * result. Values cross into SQL as text or whole numbers, and toValue() brings them back by the
 * type of the target field.
 */
#include "platform/tables/sql_engine.h"

#include "platform/os/paths.h"
#include "platform/tables/bytes.h"
#include "platform/tables/open_files.h"

#include <sqlite3.h>

namespace revoz {
namespace {

void bind(sqlite3_stmt* statement, int index, const Reader::Parameter& parameter) {
    if (const int* whole = std::get_if<int>(&parameter)) {
        sqlite3_bind_int(statement, index, *whole);
        return;
    }
    // A Value is bound as its tag key, the form in which giveColumn() hands out dates, flags and
    // numbers with decimals, so both sides of a comparison match. The key is local, hence the copy
    // SQLite is told to make.
    const TagKey key = tagKey(std::get<Value>(parameter));
    if (const auto* text = std::get_if<std::string>(&key))
        sqlite3_bind_text(statement, index, text->c_str(), int(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(statement, index, std::get<std::int64_t>(key));
}

} // namespace

Text sql::toText(sqlite3_value* value) {
    // The bytes are asked for before their count, since fetching them may convert the value and
    // change its length. NULL gives a length of zero.
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return Text::fromBytes({bytes, std::size_t(sqlite3_value_bytes(value))});
}

void sql::returnText(sqlite3_context* context, const Text& text) {
    sqlite3_result_text(context, text.bytes().c_str(), text.width(), SQLITE_TRANSIENT);
}

// Call it only inside a catch block. The error code it returns makes the running query fail, and
// Connection::fail() then throws the kept exception again.
int sql::keepException() {
    sqlite::pendingException() = std::current_exception();
    return SQLITE_ERROR;
}

Value sql::toValue(sqlite3_value* value, const AnyField& field) {
    const Value blank = field.blank();
    if (blank.is<Text>())
        return toText(value);
    if (blank.is<Date>())
        return Date::fromJulian(sqlite3_value_int64(value));
    if (blank.is<bool>())
        return sqlite3_value_int64(value) != 0;
    // A sum too large for SQLite's integers comes as its digits.
    const auto whole = sqlite3_value_type(value) == SQLITE_INTEGER ? Decimal(sqlite3_value_int64(value))
                       : sqlite3_value_type(value) == SQLITE_FLOAT ? std::nullopt
                                                                   : Decimal::parse(toText(value).bytes());
    if (!whole)
        throw ValueTooWide();
    // For a field with decimals the whole number counts units of 0.0001: 125000 becomes 12.5.
    // Without decimals, 125 stays 125.
    return Decimal::fromScaled(whole->scaled(0), field.decimals ? amountPlaces : 0);
}

SqlEngine::SqlEngine(const std::vector<const Database*>& databases) {
    for (const Database* database : databases) {
        // SQLite keeps the address of the map entry, which a std::map does not move. The entry
        // points back to this engine, so the engine must stay where it is too.
        for (const Table* table : database->tables)
            sql::addTable(connection_, sources_[table->name()] = {this, table});
    }
    sql::addFunctions(connection_, *this);
}

const Names& SqlEngine::names(const std::string& table, const std::string& code, const std::string& name) {
    const std::string key = table + '.' + code + '.' + name;
    if (const auto known = names_.find(key); known != names_.end())
        return known->second;
    const auto source = sources_.find(lowerCase(table));
    if (source == sources_.end())
        throw FileMissing(table);
    TextField codeField(code, 0);
    codeField.table = source->second.table;
    return names_[key] = reader_->names(codeField, TextField(name, 0));
}

ResultSet SqlEngine::select(Reader& reader, const Shape& shape, const std::string& sql,
                            const std::vector<Reader::Parameter>& parameters) {
    reader_ = &reader;
    // Names are kept for one query only, as they were read through that query's reader.
    names_.clear();
    sqlite::Query query = connection_.query(sql);
    sqlite3_stmt* statement = query.handle();
    // Checked before binding, because SQLite would quietly treat a parameter without a value as
    // NULL.
    if (!sqlite3_stmt_readonly(statement) || sqlite3_bind_parameter_count(statement) != int(parameters.size()))
        throw std::logic_error("not a SELECT with these parameters: " + sql);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        bind(statement, int(i + 1), parameters[i]);

    // One entry per result column, null where the shape has no such column; those values are
    // dropped.
    std::vector<const Column*> targets;
    int identity = -1;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const std::string_view name = sqlite3_column_name(statement, i);
        targets.push_back(shape.find(name));
        if (name == "identity")
            identity = i;
    }
    ResultSet result(shape);
    while (query.step()) {
        Row& row = result.add();
        for (int i = 0; i < int(targets.size()); ++i) {
            if (targets[i])
                row.setAt(*targets[i], sql::toValue(sqlite3_column_value(statement, i), *targets[i]));
        }
        // The 12 bytes that giveColumn() writes: 8 for the table, then 4 for the record. Another
        // length, such as the 0 of a NULL, leaves the id unset.
        if (const std::string_view id = identity < 0 ? "" : query.bytes(identity); id.size() == 12)
            row.setId({loadLittle<std::uint64_t>(&id[0]), loadLittle<std::uint32_t>(&id[8])});
    }
    return result;
}

ResultSet Reader::select(const Shape& shape, const std::string& sql, const std::vector<Parameter>& parameters) {
    return files_.sql().select(*this, shape, sql, parameters);
}

} // namespace revoz
