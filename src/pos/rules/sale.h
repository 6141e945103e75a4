// The sale being taken: its totals and the counts the ordering form shows.
#pragma once

#include "platform/tables/row.h"

#include <vector>

namespace revoz::pos {

/// The host's decimals of quantities, unit prices and amounts.
struct Decimals {
    int quantity = 0;
    int price = 0;
    int amount = 0;
};

/// Quantity × unit price, rounded to the amount decimals.
Decimal lineAmount(const Row& line, int amountDecimals);

struct SaleTotals {
    Decimal amount;    ///< every line, cancelled ones included
    Decimal discounts; ///< the discount lines
    Decimal tax;
    Decimal total;
};
/// `tax` is the host's tax, recomputed at `rate` percent when the invoice charges tax on top. `discountWord` marks
/// the discount lines when it is not the Chinese word.
SaleTotals saleTotals(const std::vector<Row>& lines, Decimal tax, bool taxOnTop, Decimal rate, int amountDecimals,
                      const Text& discountWord = {});

/// The number of dishes ordered: whole quantities of the lines that are not discounts, cancelled, the service charge
/// or the parts of a set meal.
Decimal dishesOrdered(const std::vector<Row>& lines);

/// How much of a dish the sale holds for a promotion: its own lines that no promotion has priced or rewarded yet.
Decimal orderedQuantity(const std::vector<Row>& lines, const Text& menu, std::int64_t dish, int quantityDecimals);

/// The dish line's note: the size, then "/" and the seasonings when there are any.
Text dishNote(const Text& sizeNames, const Text& seasoningNames);

/// The highest line number of the sale, 0 when it has none.
std::int64_t lastLineNumber(const std::vector<Row>& lines);
/// The next serial of one of the head's counters (`imaxno` for lines, `bmaxno` for groups), which it then holds.
std::int64_t takeSerial(Row& head, const NumberField& counter);

} // namespace revoz::pos
