/*
 * Fetches the rows of a host table that match a list of equalities, from the data folder or from
 * the database server, behind the one interface RowSource. Both sources filter first, then order,
 * then cut to the limit, and both trim the wanted texts. Callers reach them through the functions
 * that fileRows and serverRows return, which build a source, hand it to the work and drop it when
 * the work ends, so the work must not keep it.
 */
#include "pos/rules/row_source.h"

#include "platform/remote/remote_connection.h"
#include "platform/tables/data_folder.h"
#include "pos/rules/host_tables.h"

#include <algorithm>

namespace revoz::pos {

Value trimmedValue(const Value& value) {
    return value.is<Text>() ? Value(value.as<Text>().trimmed()) : value;
}

bool sameValue(const Value& stored, const Value& wanted) {
    return trimmedValue(stored) == trimmedValue(wanted);
}

std::vector<Row> FileSource::rows(const Table& table, const std::vector<Equal>& equal,
                                  const std::optional<AnyField>& order, int limit) {
    std::vector<Row> found;
    auto keep = [&](const Row& row) {
        return std::all_of(equal.begin(), equal.end(),
                           [&](const Equal& e) { return sameValue(row.value(e.first), e.second); });
    };
    // The first equality that a tag serves narrows the walk.
    Rows candidates = equal.empty() ? reader_.all(table)
                                    : reader_.within(equal.front().first, {equal.front().second, equal.front().second});
    // The walk is narrowed by the first equality alone, so it may bring more rows than wanted;
    // keep tests all the equalities, the first included.
    for (const Row& row : candidates)
        if (keep(row))
            found.push_back(row);
    if (order)
        std::stable_sort(found.begin(), found.end(),
                         [&](const Row& a, const Row& b) { return a.value(*order) < b.value(*order); });
    // Cut after the sort, so that the limit keeps the lowest rows by `order` and not the first
    // ones met.
    if (limit > 0 && int(found.size()) > limit)
        found.resize(std::size_t(limit));
    return found;
}

std::vector<Row> ServerSource::rows(const Table& table, const std::vector<Equal>& equal,
                                    const std::optional<AnyField>& order, int limit) {
    QStringList conditions;
    std::vector<Value> parameters;
    for (const auto& [field, value] : equal) {
        // Conditions and parameters grow together, so the n-th "?" meets the n-th value.
        conditions << QString::fromStdString(field.name()) + " = ?";
        parameters.push_back(trimmedValue(value));
    }
    QString sql = "select * from " + QString::fromStdString(names_ ? names_(table) : serverName(table));
    if (!conditions.isEmpty())
        sql += " where " + conditions.join(" and ");
    if (order)
        sql += " order by " + QString::fromStdString(order->name());
    if (limit > 0)
        sql += " limit " + QString::number(limit);
    std::vector<Row> found;
    for (const Row& stored : connection_.select(sql, parameters)) {
        // Columns are matched by name: one the server lacks keeps its blank value, and one the
        // table does not know is dropped.
        Row row = table.blankRow();
        for (const Column& column : row.shape().columns())
            if (const Column* from = stored.shape().find(column.name()))
                row.setAt(column, stored.valueAt(*from));
        found.push_back(row);
    }
    return found;
}

ReadRows fileRows(DataFolder& data) {
    return [&data](const std::function<void(RowSource&)>& work) {
        data.read([&](Reader& reader) {
            FileSource source(reader);
            work(source);
            return 0;
        });
    };
}

ReadRows serverRows(RemoteConnection& connection, ServerNames names) {
    // The connection is held by reference and must outlive the returned function; the names are
    // copied into it.
    return [&connection, names](const std::function<void(RowSource&)>& work) {
        ServerSource source(connection, names);
        work(source);
    };
}

} // namespace revoz::pos
