// A field of the first stored row with a given key. A lookup moves no cursor. Each takes the data lock; for many rows
// at once, use Reader::names.
#pragma once

#include "core/context.h"

namespace revoz {

/// The result field, or empty text when there is no such row, whatever the field's type.
Value getname(DataFolder& data, const Value& key, const AnyField& keyField, const AnyField& result);

/// The result field of the first row that has all the keys, or the blank of its type.
Value getfldname(DataFolder& data, const std::vector<std::pair<AnyField, Value>>& keys, const AnyField& result);

template <class T>
T getfldname(DataFolder& data, const Value& key, const AnyField& keyField, const Field<T>& result) {
    return getfldname(data, {{keyField, key}}, result).template as<T>();
}

inline Value get2fldname(DataFolder& data, const Value& key1, const Value& key2, const AnyField& field1,
                         const AnyField& field2, const AnyField& result) {
    return getfldname(data, {{field1, key1}, {field2, key2}}, result);
}

inline Value get3fldname(DataFolder& data, const Value& key1, const Value& key2, const Value& key3,
                         const AnyField& field1, const AnyField& field2, const AnyField& field3,
                         const AnyField& result) {
    return getfldname(data, {{field1, key1}, {field2, key2}, {field3, key3}}, result);
}

/// The results of up to `rows` rows as one text, each followed by a comma when more than one row is asked for. For a
/// number field, the number of the last of those rows.
Value getbfldname(Context& context, const Value& key, const AnyField& keyField, const std::vector<AnyField>& results,
                  int rows);

/// The trimmed text on one line.
QString getmemotrim(const QString& text);

} // namespace revoz
