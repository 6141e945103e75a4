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

    enum class Source {
        Ours,    ///< written by us: a field of the target's type, width and decimals is taken over byte for byte
        Outside, ///< another program's file: every value but text is read and written anew, and what is no value
                 ///< of its field, or does not fit it, throws UnfitValue that names the row and the field
    };

    RowConverter(const Shape& source, Shape target, OnClash onClash = OnClash::Refuse, Source from = Source::Ours);

    /// A new row with the source's identity. Throws ValueTooWide.
    Row operator()(const Row& source) const;
    void copy(const Row& source, Row& target) const;

private:
    struct Pair {
        Column from;
        Column to;
        bool byBytes;
    };

    Shape target_;
    std::vector<Pair> pairs_;
    bool checked_;
};

/// A source row's code that a narrower field would hold only cut, which could make it another row's code.
class CodeTooLong : public Error {
public:
    CodeTooLong(const Row& row, const Column& column, const Text& code, int width);
};

/// Throws CodeTooLong when the row's text at `field`, without its trailing blanks, is wider than `width`.
void requireWhole(const Row& row, const AnyField& field, int width);

} // namespace revoz
