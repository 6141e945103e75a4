// The rules the dish promotions share: when a row holds, on which days, and how it prices a line.
#pragma once

#include "platform/values/date.h"
#include "pos/rules/host_tables.h"
#include "pos/rules/row_source.h"

#include <optional>
#include <string>

namespace revoz::pos {

/// "09:05".
std::string clockText(int hour, int minute);

/// The moment a promotion is judged at.
struct Moment {
    Date day;
    std::string time; ///< "hh:mm"
    bool holiday = false;
};
/// Whether the day is listed in the holiday table.
bool isHoliday(RowSource& source, Date day);

/// Today between the first and last day, and the time between the two times, all bounds included.
bool periodHolds(const PromotionTable& table, const Row& row, const Moment& now);

/// The day rule: a row with no day flag holds every day; otherwise on the flagged weekdays (Monday first), on a
/// holiday also when `alsoOnHolidays` is flagged, and never on a holiday when `notOnHolidays` is.
bool validToday(const std::vector<NumberField>& days, const Row& row, const Moment& now, int notOnHolidays,
                int alsoOnHolidays = -1);

/// The goods tiles' day rule, which knows no holiday: a row with none of its weekday flags (`day1` to `day7`, and the
/// flag `alsoCounted` when given) set holds every day, else on the flagged weekdays.
bool onFlaggedWeekday(const std::vector<NumberField>& days, const Row& row, Date day,
                      std::optional<std::size_t> alsoCounted = std::nullopt);

/// The rows of a dish, in stored order.
std::vector<Row> dishRows(RowSource& source, const PromotionTable& table, const Text& menu, std::int64_t dish);
/// The first of them whose period holds now.
std::optional<Row> firstHolding(RowSource& source, const PromotionTable& table, const Text& menu, std::int64_t dish,
                                const Moment& now);

/// The row whose size is the chosen size; without a size the first row. None when no row fits.
std::optional<Row> sizeRow(const std::vector<Row>& rows, const TextField& gsize, const Text& sizeNames);

/// The price rule: a promotion price, else a rate of the base price, becomes the line's base price; the add prices
/// come on top and the line is marked as promoted. False when the row prices nothing.
bool applyPromotionPrice(Row& line, Decimal promprice, Decimal promdis, Decimal seasonings, Decimal setMeal,
                         int priceDecimals);

/// The most add-ons the ordered quantity earns: whole thresholds reached × the add-on quantity per threshold.
Decimal addOnLimit(Decimal required, Decimal counted, Decimal perThreshold);

} // namespace revoz::pos
