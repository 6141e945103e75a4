// An exact decimal number with eight places after the point and thirty before it.
//
// Sums and differences are exact. Products and quotients are rounded to the eighth place. All rounding takes halves
// away from zero. What does not fit throws ValueTooWide; nothing wraps and nothing passes through a double.
#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace revoz {

class Decimal {
public:
    using Units = __int128;
    static constexpr int places = 8;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_(Units(whole) * 100'000'000) {}
    /// Enumerations whose values are stored, such as a cheque's status.
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    constexpr Decimal(Enum value) : Decimal(static_cast<int>(value)) {}
    Decimal(const Decimal&) = default;
    Decimal& operator=(const Decimal&) & = default;

    /// `scaled` / 10^decimals.
    static Decimal fromScaled(Units scaled, int decimals);
    /// Reads "-1234.5", with blanks around it; only blanks are zero. Nothing for any other text.
    static std::optional<Decimal> parse(std::string_view text);
    /// For the binary numbers of other programs' tables and of scripts.
    static Decimal fromDouble(double value);

    /// The value times 10^decimals, rounded.
    Units scaled(int decimals) const;
    Decimal rounded(int decimals) const { return fromScaled(scaled(decimals), decimals); }
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    /// The whole part.
    std::int64_t toInt() const;
    double toDouble() const;
    bool isZero() const { return units_ == 0; }

    /// "-1234.50": rounded to exactly so many decimals.
    std::string fixed(int decimals) const;
    /// "-1234.5": with the decimals it has.
    std::string plain() const;
    /// "-1,234.50".
    QString grouped(int decimals) const;

    Decimal operator-() const { return Decimal() - *this; }
    Decimal& operator+=(Decimal other) &;
    Decimal& operator-=(Decimal other) &;
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend bool operator==(const Decimal&, const Decimal&) = default;
    friend std::strong_ordering operator<=>(const Decimal&, const Decimal&) = default;

private:
    Units units_ = 0;
};

/// Reads a constant: `"12.5"_dec`.
Decimal operator""_dec(const char* text, std::size_t length);

} // namespace revoz
