// Reading the stored rows under the data lock: one consistent moment of all databases. See DataFolder::read.
#pragma once

#include "platform/tables/rows.h"
#include "platform/tables/table.h"

#include <unordered_map>

namespace revoz {

class OpenFiles;
class ResultSet;
class StoredTable;

/// A field of a master table by its code. The first row of a code counts, so a code stored twice multiplies nothing.
class Names {
public:
    /// No text for an unknown code.
    const Text& operator()(const Text& code) const;

private:
    friend class Reader;
    std::unordered_map<Text, Text> byCode_;
};

/// A field that is searched must be a table's own, such as `checkin.cashdate`. A tag on it is used when that pays.
class Reader {
public:
    explicit Reader(OpenFiles& files) : files_(files) {}
    Reader(const Reader&) = delete;

    // All of these give their rows in stored order.
    Rows all(const Table& table);
    template <class T>
    Rows between(const Field<T>& field, Given<Range<T>> range) {
        return within(field, {range.from, range.to});
    }
    template <class T>
    Rows matching(const Field<T>& field, Given<T> value) {
        return within(field, {value, value});
    }
    Rows within(const AnyField& field, const Range<Value>& range);

    /// The first row with this value.
    std::optional<Row> find(const AnyField& field, const Value& value);
    /// Nothing when the row was deleted, or the table rebuilt, since the id was read.
    std::optional<Row> fetch(const Table& table, RowId id);
    Names names(const TextField& code, const TextField& name);

    /// Blank when the table has no row.
    Value extreme(const AnyField& field, bool highest);
    template <class T>
    Range<T> extent(const Field<T>& field) {
        return {extreme(field, false).template as<T>(), extreme(field, true).template as<T>()};
    }

    /// Runs a SELECT over the tables. Its columns go into `shape` by name; the others stay blank.
    ///
    /// Parameters are written `?`. Text compares by its bytes. A date is its day number, 0 when empty. A field with
    /// decimals is a whole number of ten-thousandths, as is a Decimal parameter; sum() of them is exact at any size.
    /// `ORDER BY x, rowid` keeps equal rows in stored order. Selecting a table's `identity` gives each row its id.
    /// Use `contains(text, part)` and `begins(text, part)` for LIKE, which does not know Big5, and
    /// `getname(code, 'ctm', 'ctmno', 'ctmname')` for a join that only fetches a name.
    using Parameter = std::variant<int, Value>;
    ResultSet select(const Shape& shape, const std::string& sql, const std::vector<Parameter>& parameters = {});

    /// The engine's own view of a table, for cursors.
    StoredTable& stored(const Table& table);

protected:
    OpenFiles& files_;
};

} // namespace revoz
