/*
 * Decides whether a promotion row applies at a given moment and what it does to a sale line.
 * Callers pick a row by dish, period, weekday or size, then hand its price and rate to
 * applyPromotionPrice, which rewrites the line. The checks are independent: firstHolding looks at
 * the period only, so the day rule has to be asked separately.
 */
#include "pos/rules/promotions.h"

#include "pos/rules/messages.h"

#include <cstdio>

namespace revoz::pos {

// The zero padding lets times be compared as text: "09:05" sorts before "10:00", while "9:05"
// would not. Moment::time must have the same form.
std::string clockText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

bool isHoliday(RowSource& source, Date day) {
    return source.first(holitem, {{holitem.holdate, day}}).has_value();
}

bool periodHolds(const PromotionTable& table, const Row& row, const Moment& now) {
    const std::string from = clockText(int(row[table.beghour].toInt()), int(row[table.begmin].toInt()));
    const std::string to = clockText(int(row[table.endhour].toInt()), int(row[table.endmin].toInt()));
    return row[table.begdate] <= now.day && now.day <= row[table.enddate] && from <= now.time && now.time <= to;
}

namespace {

/// The weekday flag of the day: 0 Monday to 6 Sunday (Date::weekday counts from Sunday = 1).
std::size_t mondayFirst(Date day) {
    // Monday is 2, and (2 + 5) % 7 = 0; Sunday is 1 and gives 6.
    return std::size_t((day.weekday() + 5) % 7);
}

} // namespace

bool onFlaggedWeekday(const std::vector<NumberField>& days, const Row& row, Date day,
                      std::optional<std::size_t> alsoCounted) {
    // `alsoCounted` is an index into `days`. Its flag makes the row a restricted one but names no
    // weekday, so a row with only that flag set holds on no day.
    bool anyFlag = alsoCounted && !row[days[*alsoCounted]].isZero();
    for (std::size_t d = 0; d < 7; ++d)
        anyFlag = anyFlag || !row[days[d]].isZero();
    return !anyFlag || row[days[mondayFirst(day)]] == Decimal(1);
}

bool validToday(const std::vector<NumberField>& days, const Row& row, const Moment& now, int notOnHolidays,
                int alsoOnHolidays) {
    // The holiday flags count here too: a row flagged only for `alsoOnHolidays` holds on holidays
    // and on no ordinary day.
    bool anyFlag = false;
    for (const NumberField& day : days)
        anyFlag = anyFlag || !row[day].isZero();
    if (!anyFlag)
        return true;
    bool valid = row[days[mondayFirst(now.day)]] == Decimal(1);
    // -1 means the table has no such flag, so the index is tested before it is used.
    if (now.holiday && alsoOnHolidays >= 0 && row[days[alsoOnHolidays]] == Decimal(1))
        valid = true;
    // Comes last so that it overrules both the weekday and the flag above.
    if (now.holiday && row[days[notOnHolidays]] == Decimal(1))
        valid = false;
    return valid;
}

std::vector<Row> dishRows(RowSource& source, const PromotionTable& table, const Text& menu, std::int64_t dish) {
    return source.rows(table, {{table.tsmno, menu.trimmed()}, {table.gpkno, Decimal(dish)}});
}

std::optional<Row> firstHolding(RowSource& source, const PromotionTable& table, const Text& menu, std::int64_t dish,
                                const Moment& now) {
    for (const Row& row : dishRows(source, table, menu, dish))
        if (periodHolds(table, row, now))
            return row;
    return std::nullopt;
}

// An empty size means none was chosen and takes the first row, so the order of `rows` matters. A
// chosen size without a row of its own gives none rather than falling back.
std::optional<Row> sizeRow(const std::vector<Row>& rows, const TextField& gsize, const Text& sizeNames) {
    if (rows.empty())
        return std::nullopt;
    if (sizeNames.trimmed().empty())
        return rows.front();
    for (const Row& row : rows)
        if (row[gsize].trimmed() == sizeNames.trimmed())
            return row;
    return std::nullopt;
}

// A fixed price wins over a rate. With a base of 200 and a rate of 85 the new base is 170;
// seasonings of 10 and parts of 20 make the sale price 200. The rate is taken from the line's
// current base price, so a second call would reduce it again. When neither is set the line stays
// untouched.
bool applyPromotionPrice(Row& line, Decimal promprice, Decimal promdis, Decimal seasonings, Decimal setMeal,
                         int priceDecimals) {
    if (!promprice.isZero())
        line.set(opitem_v.saleprice2, promprice);
    else if (!promdis.isZero())
        line.set(opitem_v.saleprice2, (line[opitem_v.saleprice2] * promdis * "0.01"_dec).rounded(priceDecimals));
    else
        return false;
    line.set(opitem_v.saleprice, line[opitem_v.saleprice2] + seasonings + setMeal);
    line.set(opitem_v.okind, Text(words::promoted.chinese));
    return true;
}

// With 3 required, 7 counted and 2 per threshold, two whole thresholds are reached and 4 add-ons
// are earned. The guard also keeps a required quantity of 0 out of the division.
Decimal addOnLimit(Decimal required, Decimal counted, Decimal perThreshold) {
    if (counted.isZero() || required <= Decimal(0))
        return 0;
    return Decimal((counted / required).toInt()) * perThreshold;
}

} // namespace revoz::pos
