/*
 * Gives each distinct field name, in lower case, one number for the whole process, so handles with
 * the same name share a symbol whatever table they belong to. The name itself is stored once and
 * looked up by that number.
 */
#include "platform/tables/field.h"

#include "platform/os/paths.h"

#include <deque>
#include <unordered_map>

namespace revoz {
namespace {

struct Symbols {
    // A deque, because name() hands out references into it: push_back leaves them valid, where a
    // growing vector would move the strings.
    std::deque<std::string> names;
    std::unordered_map<std::string, int> numbers;
};

Symbols& symbols() {
    static Symbols all;
    return all;
}

int symbolOf(std::string_view name) {
    // The number is the size of names before the push below, so it is also the name's index there.
    const auto [entry, isNew] = symbols().numbers.try_emplace(lowerCase(name), int(symbols().names.size()));
    if (isNew)
        symbols().names.push_back(entry->first);
    return entry->second;
}

} // namespace

AnyField::AnyField(std::string_view name, FieldType type, int width, int decimals)
    : symbol(symbolOf(name)), type(type), width(width), decimals(decimals) {}

const std::string& AnyField::name() const {
    return symbols().names[symbol];
}

Value AnyField::blank() const {
    switch (type) {
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::Currency:
    case FieldType::Double: return Decimal();
    case FieldType::Date:
    case FieldType::DateTime: return Date();
    case FieldType::Flag: return false;
    default: return Text();
    }
}

bool AnyField::fits(Decimal number) const {
    return int(number.fixed(decimals).size()) <= width;
}

} // namespace revoz
