// Any one value of a field. There is no null: a missing value is the blank of its type.
#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"

#include <variant>

namespace revoz {

class Value {
public:
    Value() = default;
    Value(Text text) : held_(std::move(text)) {}
    Value(const QString& text) : held_(Text(text)) {}
    Value(const char* text) : held_(Text(text)) {}
    Value(Decimal number) : held_(number) {}
    Value(int number) : held_(Decimal(number)) {}
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    Value(Enum number) : held_(Decimal(number)) {}
    Value(Date date) : held_(date) {}
    template <std::same_as<bool> Flag>
    Value(Flag flag) : held_(std::in_place_type<bool>, flag) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(held_);
    }
    /// Asking for another type than the value has is a programming error.
    template <class T>
    const T& as() const {
        return std::get<T>(held_);
    }

    bool sameTypeAs(const Value& other) const { return held_.index() == other.held_.index(); }
    /// No text, zero, the empty date or false.
    bool blank() const;
    /// As a person reads it; numbers with the decimals they have and no separators.
    QString str(DateStyle style) const;

    friend bool operator==(const Value&, const Value&) = default;
    friend std::strong_ordering operator<=>(const Value&, const Value&) = default;

private:
    std::variant<Text, Decimal, Date, bool> held_;
};

/// Two ends, both included.
template <class T>
struct Range {
    T from;
    T to;

    bool contains(const T& value) const { return from <= value && value <= to; }
};
template <class T>
Range(T, T) -> Range<T>;

} // namespace revoz
