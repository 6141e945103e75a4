/*
 * Tests a Value for blankness by comparing it with the default of the type it holds, and writes it
 * as text by type.
 */
#include "platform/values/value.h"

namespace revoz {

bool Value::blank() const {
    return std::visit([]<class T>(const T& value) { return value == T(); }, held_);
}

QString Value::str(DateStyle style) const {
    if (is<Text>())
        return as<Text>().str();
    if (is<Decimal>())
        return QString::fromStdString(as<Decimal>().plain());
    if (is<Date>())
        return as<Date>().format(style);
    return as<bool>() ? "T" : "F";
}

} // namespace revoz
