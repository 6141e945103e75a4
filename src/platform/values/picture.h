// Display and input pictures of numbers, such as "999,999,999.99".
#pragma once

#include "platform/values/decimal.h"

namespace revoz {

/// What a picture says about a number.
struct Picture {
    int wholeDigits = 1;
    int decimals = 0;
    bool separators = false;

    static Picture parse(const QString& picture);
    /// Without leading blanks. A value wider than the picture is written whole.
    QString format(Decimal value) const;
    /// Characters the widest value of the picture takes.
    int width() const;
};

/// A picture with thousands separators. One that would begin with a separator is one longer than asked.
QString getpiccomma(int width, int decimals);
/// A picture without separators.
QString getimk(int length, int decimals);
/// The value with separators, right-aligned in the room that `width` digits and their separators take.
QString getcomma(Decimal value, int width, int decimals);

} // namespace revoz
