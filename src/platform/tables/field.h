// Typed handles of fields. A handle finds its column by name, so `checkin.amount` reads a row of `checkin`, a row of
// `checkout` and a row of any result set that has an "amount".
#pragma once

#include "platform/values/value.h"

namespace revoz {

class Table;

/// The letters are those of the file header. The last five occur only in other programs' tables.
enum class FieldType : char {
    Text = 'C',
    Number = 'N',
    Date = 'D',
    Flag = 'L',
    Memo = 'M',
    Integer = 'I',
    Currency = 'Y',
    Double = 'B',
    DateTime = 'T',
    Opaque = '?',
};

/// A field of any type.
struct AnyField {
    AnyField(std::string_view name, FieldType type, int width, int decimals = 0);

    /// In lower case.
    const std::string& name() const;
    /// No text, zero, the empty date or false, as the type has it.
    Value blank() const;
    /// Whether the number, rounded to the field's decimals, can be stored.
    bool fits(Decimal number) const;

    int symbol; ///< the same for all fields of one name
    FieldType type;
    int width;
    int decimals;
    const Table* table = nullptr; ///< none for a column that only result sets and panels have
};

template <class T>
struct Field;

template <>
struct Field<Text> : AnyField {
    Field(std::string_view name, int width) : AnyField(name, FieldType::Text, width) {}
    static Field memo(std::string_view name) {
        Field field(name, 4);
        field.type = FieldType::Memo;
        return field;
    }
};

template <>
struct Field<Decimal> : AnyField {
    Field(std::string_view name, int width, int decimals = 0) : AnyField(name, FieldType::Number, width, decimals) {}
    /// Wide enough for any total of amounts.
    static Field sum(std::string_view name) { return {name, 26, 4}; }
};

template <>
struct Field<Date> : AnyField {
    explicit Field(std::string_view name) : AnyField(name, FieldType::Date, 8) {}
};

template <>
struct Field<bool> : AnyField {
    explicit Field(std::string_view name) : AnyField(name, FieldType::Flag, 1) {}
};

using TextField = Field<Text>;
using NumberField = Field<Decimal>;
using DateField = Field<Date>;
using FlagField = Field<bool>;

/// Keeps an argument out of type deduction, so that `row.set(checkin.outchk, 1)` converts.
template <class T>
using Given = const std::type_identity_t<T>&;

} // namespace revoz
