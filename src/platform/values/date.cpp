/*
 * Holds a day as one Julian day number, with 0 for the empty date, so that comparing and counting
 * days is plain integer arithmetic. Years, months and days are worked out through std::chrono when
 * asked for. Typed text is split into three parts, put in the order month, day, and then checked
 * by the constructor like any other date.
 */
#include "platform/values/date.h"

#include "platform/values/text.h"

#include <QRegularExpression>
#include <QStringList>

#include <chrono>

namespace revoz {
namespace {

namespace chrono = std::chrono;

constexpr int julianOf1970 = 2440588;
// These two are 1 January of year 1 and 31 December 9999, the same limits that the constructor
// sets by year.
constexpr int firstJulian = 1721426;
constexpr int lastJulian = 5373484;

chrono::year_month_day civil(int julian) {
    return chrono::sys_days(chrono::days(julian - julianOf1970));
}

void writeDigits(char* out, int count, unsigned value) {
    // Fills from the right, with leading zeros: 114 in four places gives "0114". Digits beyond
    // `count` are dropped.
    while (count--) {
        out[count] = char('0' + value % 10);
        value /= 10;
    }
}

bool yearFirst(DateStyle style) {
    return style == DateStyle::Taiwan || style == DateStyle::YearMonthDay;
}

/// "1140315" as "114", "03", "15".
QStringList splitDigits(const QString& digits, DateStyle style) {
    // Two digits each for month and day and at least two for the year; with fewer the split would
    // be ambiguous. The year takes whatever is left over, so "031525" and "03152025" both work for
    // a style that starts with the month.
    if (digits.size() < 6)
        return {};
    if (yearFirst(style))
        return {digits.chopped(4), digits.right(4).left(2), digits.right(2)};
    return {digits.left(2), digits.mid(2, 2), digits.mid(4)};
}

} // namespace

Date::Date(int year, int month, int day) {
    // Checked before the conversion, because chrono leaves months and days above 255 unspecified.
    // Days such as 30 February pass here and are caught by ok().
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (date.ok())
        julian_ = int(chrono::sys_days(date).time_since_epoch().count()) + julianOf1970;
}

Date Date::fromJulian(std::int64_t day) {
    Date date;
    if (day >= firstJulian && day <= lastJulian)
        date.julian_ = int(day);
    return date;
}

Date Date::fromDigits(std::string_view yyyymmdd) {
    if (yyyymmdd.size() != 8)
        return {};
    int number = 0;
    for (const char c : yyyymmdd) {
        // As unsigned, characters below '0' become large numbers, so one comparison refuses
        // everything but digits.
        if (unsigned(c - '0') > 9)
            return {};
        number = number * 10 + (c - '0');
    }
    return {number / 10000, number / 100 % 100, number % 100};
}

std::optional<Date> Date::parse(const QString& typed, DateStyle style) {
    static const QRegularExpression separators("[ ./-]+");
    static const QRegularExpression digitsOnly("^[0-9]{1,4}$");
    QStringList parts = foldFullWidth(typed).split(separators, Qt::SkipEmptyParts);
    // Blank input is a valid answer, the empty date, and not the nullopt that stands for nonsense.
    if (parts.isEmpty())
        return Date();
    if (parts.size() == 1)
        parts = splitDigits(parts[0], style);
    if (parts.size() != 3 || parts.filter(digitsOnly).size() != 3)
        return std::nullopt;

    // Taking the year out leaves month and day, which only the day-first style has to swap. There
    // "15/3/25" gives year 25 and then 3, 15.
    const QString yearText = parts.takeAt(yearFirst(style) ? 0 : 2);
    if (style == DateStyle::DayMonthYear)
        parts.swapItemsAt(0, 1);
    int year = yearText.toInt();
    if (style == DateStyle::Taiwan) {
        // Nobody means Taiwan year 2025: that is the calendar year, typed out of habit.
        if (year > 0 && year <= taiwanOffset)
            year += taiwanOffset;
    } else if (yearText.size() <= 2) {
        // "25" is 2025 and "99" is 2099; no two-digit year falls in the 1900s.
        year += 2000;
    } else if (yearText.size() == 3) {
        return std::nullopt;
    }
    const Date date(year, parts[0].toInt(), parts[1].toInt());
    // An impossible day must not pass for a blank entry, so it is turned into nullopt here.
    return date.empty() ? std::nullopt : std::optional(date);
}

int Date::year() const {
    return empty() ? 0 : int(civil(julian_).year());
}

int Date::month() const {
    return empty() ? 0 : int(unsigned(civil(julian_).month()));
}

int Date::day() const {
    return empty() ? 0 : int(unsigned(civil(julian_).day()));
}

std::string Date::digits() const {
    std::string text(8, ' ');
    if (!empty()) {
        const auto date = civil(julian_);
        writeDigits(text.data(), 8, int(date.year()) * 10000 + unsigned(date.month()) * 100 + unsigned(date.day()));
    }
    return text;
}

QString Date::format(DateStyle style) const {
    if (empty())
        return {};
    const std::string all = digits();
    std::string y = all.substr(0, 4), m = all.substr(4, 2), d = all.substr(6);
    switch (style) {
    case DateStyle::MonthDayYear: return QString::fromStdString(m + '/' + d + '/' + y);
    case DateStyle::DayMonthYear: return QString::fromStdString(d + '/' + m + '/' + y);
    case DateStyle::YearMonthDay: return QString::fromStdString(y + '/' + m + '/' + d);
    case DateStyle::Taiwan: break;
    }
    // 2025 is written as 0114. Years up to 1911 have no positive Taiwan year and keep their
    // calendar year.
    if (year() > taiwanOffset)
        writeDigits(y.data(), 4, year() - taiwanOffset);
    return QString::fromStdString(y + '.' + m + '.' + d);
}

QString Date::iso() const {
    return format(DateStyle::YearMonthDay).replace('/', '-');
}

QString capdate(Date date) {
    static const char* const months[] = {"JAN.", "FEB.", "MAR.", "APR.", "MAY",  "JUN.",
                                         "JUL.", "AUG.", "SEP.", "OCT.", "NOV.", "DEC."};
    // Has to come before the table is used: the month of an empty date is 0, which would index
    // before its start.
    if (date.empty())
        return "    ,    ";
    return QString::asprintf("%s %d ,%04d", months[date.month() - 1], date.day(), date.year());
}

int GetMmaxday(DateStyle style, int year, int month) {
    if (style == DateStyle::Taiwan)
        year += Date::taiwanOffset;
    // The day before the first of the next month. Taiwan year 113, month 2 becomes 1 March 2024
    // less one day, so 29.
    return ((month >= 12 ? Date(year + 1, 1, 1) : Date(year, month + 1, 1)) - 1).day();
}

} // namespace revoz
