// Carries rows into another shape, field by name: for the structure update, the imports and result sets.
#pragma once

#include "platform/tables/row.h"

namespace revoz {

/// Names match on their first ten bytes. A field the source lacks stays as it is; one the target lacks is dropped.
/// Text is cut between characters, text and memo convert both ways, numbers are rounded, a date-time gives its date.
class RowConverter {
public:
    enum class OnClash {
        Refuse,  ///< any other difference of type throws FileDamaged
        Convert, ///< the value goes through its text; what makes no sense in the new type throws FileDamaged
    };

    RowConverter(const Shape& source, Shape target, OnClash onClash = OnClash::Refuse);

    /// A new row with the source's identity. Throws ValueTooWide.
    Row operator()(const Row& source) const;
    void copy(const Row& source, Row& target) const;

private:
    struct Pair {
        Column from;
        Column to;
        bool identical;
    };

    Shape target_;
    std::vector<Pair> pairs_;
};

} // namespace revoz
