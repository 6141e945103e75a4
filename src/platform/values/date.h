// A calendar day that can be empty. The empty date is a value, earlier than all others.
#pragma once

#include <QString>

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace revoz {

enum class DateStyle {
    Taiwan,       ///< 0114.03.15
    MonthDayYear, ///< 03/15/2025
    YearMonthDay, ///< 2025/03/15
    DayMonthYear, ///< 15/03/2025
};

class Date {
public:
    /// Taiwan year 1 is 1912.
    static constexpr int taiwanOffset = 1911;

    constexpr Date() = default;
    /// Empty when there is no such day.
    Date(int year, int month, int day);
    Date(const Date&) = default;
    Date& operator=(const Date&) & = default;

    /// Empty outside the years 1 to 9999.
    static Date fromJulian(std::int64_t day);
    /// From "20250315"; anything else is the empty date.
    static Date fromDigits(std::string_view yyyymmdd);
    /// Reads what a clerk types: any separators, or none. Blank is the empty date; nonsense is nothing.
    static std::optional<Date> parse(const QString& typed, DateStyle style);

    bool empty() const { return julian_ == 0; }
    int julian() const { return julian_; }
    int year() const;
    int month() const;
    int day() const;
    /// 1 for Sunday to 7 for Saturday.
    int weekday() const { return empty() ? 0 : (julian_ + 1) % 7 + 1; }

    /// Ten characters, zero-filled; no text for the empty date.
    QString format(DateStyle style) const;
    /// "20250315", or eight blanks.
    std::string digits() const;
    /// "2025-03-15", or no text.
    QString iso() const;

    /// The empty date stays empty.
    Date operator+(std::int64_t days) const { return empty() ? Date() : fromJulian(julian_ + days); }
    Date operator-(std::int64_t days) const { return *this + -days; }
    /// Days between; 0 when either is empty.
    int operator-(Date other) const { return empty() || other.empty() ? 0 : julian_ - other.julian_; }
    friend bool operator==(const Date&, const Date&) = default;
    friend std::strong_ordering operator<=>(const Date&, const Date&) = default;

private:
    int julian_ = 0;
};

/// "JAN. 15 ,2024".
QString capdate(Date date);
/// The number of days of a month, whose year is given as the style writes it.
int GetMmaxday(DateStyle style, int year, int month);

} // namespace revoz
