/*
 * Looks rows up by key: getname leaves the search to data.find, getfldname walks the range of its
 * first key and tests the others row by row, and getbfldname copies its rows out and joins them
 * after the read.
 */
#include "core/lookups.h"

namespace revoz {

Value getname(DataFolder& data, const Value& key, const AnyField& keyField, const AnyField& result) {
    const std::optional<Row> row = data.find(keyField, key);
    return row ? row->value(result) : Text();
}

Value getfldname(DataFolder& data, const std::vector<std::pair<AnyField, Value>>& keys, const AnyField& result) {
    return data.read([&](Reader& db) {
        // keys must hold at least one pair: the first bounds the walk, the rest only filter it.
        const auto& [firstField, firstKey] = keys.front();
        for (const Row& row : db.within(firstField, {firstKey, firstKey})) {
            if (std::ranges::all_of(keys, [&](const auto& key) { return row.value(key.first) == key.second; }))
                return row.value(result);
        }
        return result.blank();
    });
}

Value getbfldname(Context& context, const Value& key, const AnyField& keyField, const std::vector<AnyField>& results,
                  int rows) {
    if (key.blank())
        return Text();
    std::vector<Row> found = context.data.read([&](Reader& db) { return db.within(keyField, {key, key}).toVector(); });
    found.resize(std::clamp<std::size_t>(rows, 0, found.size()));
    if (!found.empty() && results.front().type == FieldType::Number)
        return found.back().value(results.front());
    QString joined;
    for (const Row& row : found) {
        for (const AnyField& field : results)
            joined += row.value(field).str(context.marks.dateStyle());
        // The test is on the rows asked for, not found: a lone "A" gives "A," when rows is 3.
        if (rows > 1)
            joined += ',';
    }
    return joined;
}

QString getmemotrim(const QString& text) {
    // Breaks go without leaving a space: "a\r\nb" becomes "ab".
    return text.trimmed().remove('\r').remove('\n');
}

} // namespace revoz
