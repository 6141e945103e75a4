// The values of a form's boxes that belong to no record: a report's filters, a query's criteria, a processing date.
// Rules take a Panel, so they need no window.
#pragma once

#include "platform/tables/field.h"

#include <unordered_map>

namespace revoz {

/// The two boxes of a range.
template <class T>
struct RangeFields {
    Field<T> from;
    Field<T> to;
};

class Panel {
public:
    /// Blank until it is set.
    Value value(const AnyField& field) const {
        const auto found = values_.find(field.symbol);
        return found == values_.end() ? field.blank() : found->second;
    }
    void setValue(const AnyField& field, Value value) { values_[field.symbol] = std::move(value); }

    template <class T>
    T operator[](const Field<T>& field) const {
        return value(field).template as<T>();
    }
    template <class T>
    Range<T> operator[](const RangeFields<T>& range) const {
        return {(*this)[range.from], (*this)[range.to]};
    }
    /// The number of the chosen option, from 1.
    int option(const NumberField& field) const { return int((*this)[field].toInt()); }

    template <class T>
    Panel& set(const Field<T>& field, Given<T> value) {
        setValue(field, value);
        return *this;
    }
    template <class T>
    Panel& set(const RangeFields<T>& range, Given<Range<T>> values) {
        return set(range.from, values.from).set(range.to, values.to);
    }

private:
    std::unordered_map<int, Value> values_;
};

} // namespace revoz
