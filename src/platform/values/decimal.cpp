/*
 * Keeps decimal arithmetic on one 128-bit integer that counts hundred-millionths, so 1.5 is held
 * as 150000000. Text, doubles and integers of another scale come in through fromScaled, which
 * brings them to eight decimals; scaled goes the other way, and fixed, plain and grouped build
 * their text on it. Widening multiplies through times, which throws on overflow, and narrowing
 * divides through divideRounding, while toInt drops the fraction.
 */
#include "platform/values/decimal.h"

#include "platform/values/error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace revoz {
namespace {

using Units = Decimal::Units;

constexpr std::array<Units, 38> powersOfTen = [] {
    std::array<Units, 38> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

Units times(Units a, Units b) {
    Units product;
    if (__builtin_mul_overflow(a, b, &product))
        throw ValueTooWide();
    return product;
}

Units magnitude(Units value) {
    return value < 0 ? -value : value;
}

// The rest is compared with what is missing to the next step, because doubling it could overflow.
// 25 / 10 leaves 5 against 5 and gives 3. The sign comes from the operands, as the quotient may be
// 0: -5 / 10 gives -1.
Units divideRounding(Units dividend, Units divisor) {
    const Units quotient = dividend / divisor;
    const Units rest = magnitude(dividend - quotient * divisor);
    if (rest < magnitude(divisor) - rest)
        return quotient;
    return (dividend < 0) != (divisor < 0) ? quotient - 1 : quotient + 1;
}

// std::to_string has no 128-bit form, so the value is cut into groups of 18 digits, and the lower
// groups get their leading zeros back. The value must not be negative.
std::string digitsOf(Units value) {
    const Units chunk = powersOfTen[18];
    if (value < chunk)
        return std::to_string(std::uint64_t(value));
    const std::string low = std::to_string(std::uint64_t(value % chunk));
    return digitsOf(value / chunk) + std::string(18 - low.size(), '0') + low;
}

} // namespace

Decimal Decimal::fromScaled(Units scaled, int decimals) {
    Decimal result;
    result.units_ = decimals <= places ? times(scaled, powersOfTen.at(places - decimals))
                                       : divideRounding(scaled, powersOfTen.at(decimals - places));
    return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const char* at = text.data();
    const char* end = at + text.size();
    while (at != end && *at == ' ')
        ++at;
    while (at != end && (end[-1] == ' ' || end[-1] == '\0'))
        --end;
    const bool negative = at != end && *at == '-';
    if (at != end && (negative || *at == '+'))
        ++at;

    Units digits = 0;
    int whole = 0;
    for (; at != end && *at != '.'; ++at) {
        // With at most 28 whole digits and nine decimals, digits stays within 37 places and cannot
        // overflow. Leading zeros count too.
        if (unsigned(*at - '0') > 9 || ++whole > 28)
            return std::nullopt;
        digits = digits * 10 + (*at - '0');
    }
    int decimals = 0;
    if (at != end) {
        while (++at != end) {
            if (unsigned(*at - '0') > 9)
                return std::nullopt;
            // Nine decimals are kept; later ones are checked but dropped. "0.123456785" becomes
            // 0.12345679.
            if (decimals <= places) { // one more place decides the rounding
                digits = digits * 10 + (*at - '0');
                ++decimals;
            }
        }
    }
    return fromScaled(negative ? -digits : digits, decimals);
}

Decimal Decimal::fromDouble(double value) {
    // The shortest text that gives this double is the number its writer meant.
    char text[400];
    // Infinities and NaN come out as words, which parse refuses, so they end in ValueTooWide like
    // numbers with too many digits.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    const auto result = error == std::errc() ? parse({text, end}) : std::nullopt;
    if (!result)
        throw ValueTooWide();
    return *result;
}

Units Decimal::scaled(int decimals) const {
    return decimals >= places ? times(units_, powersOfTen.at(decimals - places))
                              : divideRounding(units_, powersOfTen.at(places - decimals));
}

std::int64_t Decimal::toInt() const {
    const Units whole = units_ / powersOfTen[places];
    if (whole != std::int64_t(whole))
        throw ValueTooWide();
    return std::int64_t(whole);
}

double Decimal::toDouble() const {
    const std::string text = plain();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::fixed(int decimals) const {
    const int kept = std::min(decimals, places);
    const Units value = scaled(kept);
    std::string text = digitsOf(magnitude(value));
    if (decimals > 0) {
        // 0.05 with two decimals is the value 5, padded to "005" so that a digit stands before the
        // point.
        text.insert(0, std::max(0, kept + 1 - int(text.size())), '0');
        text.insert(text.size() - kept, 1, '.');
        text.append(decimals - kept, '0');
    }
    return value < 0 ? '-' + text : text;
}

std::string Decimal::plain() const {
    std::string text = fixed(places);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

QString Decimal::grouped(int decimals) const {
    std::string text = fixed(decimals);
    const int first = text[0] == '-' ? 1 : 0;
    // Stopping at first keeps a comma from following the sign: "-123.45" starts at index 1 and
    // gets none.
    for (int at = int(std::min(text.find('.'), text.size())) - 3; at > first; at -= 3)
        text.insert(at, 1, ',');
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

Decimal& Decimal::operator+=(Decimal other) & {
    if (__builtin_add_overflow(units_, other.units_, &units_))
        throw ValueTooWide();
    return *this;
}

Decimal& Decimal::operator-=(Decimal other) & {
    if (__builtin_sub_overflow(units_, other.units_, &units_))
        throw ValueTooWide();
    return *this;
}

Decimal operator*(Decimal a, Decimal b) {
    return Decimal::fromScaled(times(a.units_, b.units_), 2 * Decimal::places);
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.isZero())
        throw Error("除數不可為零");
    // Raising the dividend to sixteen decimals leaves eight after the division: 1 / 3 is 10^16 /
    // (3 * 10^8) = 33333333.
    return Decimal::fromScaled(divideRounding(a.scaled(2 * Decimal::places), b.units_), Decimal::places);
}

Decimal operator""_dec(const char* text, std::size_t length) {
    return Decimal::parse({text, length}).value();
}

} // namespace revoz
