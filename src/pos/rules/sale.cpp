/*
 * Works out a sale's totals, its dish counts, its line numbers and a dish's note from opitem_v
 * rows held in memory. The functions do not depend on each other's results, except that saleTotals
 * adds up what lineAmount gives for a line. Lines are sorted by their kind or name, trimmed and
 * compared with the host's Chinese words. Only takeSerial changes what it is given.
 */
#include "pos/rules/sale.h"

#include "pos/rules/host_tables.h"
#include "pos/rules/messages.h"

namespace revoz::pos {

Decimal lineAmount(const Row& line, int amountDecimals) {
    return (line[opitem_v.tradeqty] * line[opitem_v.saleprice]).rounded(amountDecimals);
}

SaleTotals saleTotals(const std::vector<Row>& lines, Decimal tax, bool taxOnTop, Decimal rate, int amountDecimals,
                      const Text& discountWord) {
    SaleTotals totals;
    const Text discount = discountWord.empty() ? Text(words::discount.chinese) : discountWord;
    for (const Row& line : lines) {
        // Rounded line by line before adding: at 0 decimals two lines of 1 × 1.4 total 2, where
        // rounding the sum 2.8 would give 3.
        Decimal amount = lineAmount(line, amountDecimals);
        totals.amount += amount;
        // A discount line is already in the amount, so `discounts` is a part of it and must not be
        // taken off again.
        if (line[opitem_v.okind].trimmed() == discount)
            totals.discounts += amount;
    }
    // The rate is in percent: an amount of 1000 at rate 5 gives 1000 × 5 × 0.01 = 50. Either tax
    // is then added to the total.
    totals.tax = taxOnTop ? (totals.amount * rate * "0.01"_dec).rounded(amountDecimals) : tax;
    totals.total = totals.tax + totals.amount;
    return totals;
}

Decimal dishesOrdered(const std::vector<Row>& lines) {
    const Text discount(words::discount.chinese), cancelled(words::cancelled.chinese);
    const Text service(words::serviceCharge.chinese), part("-");
    Decimal count;
    for (const Row& line : lines) {
        Text kind = line[opitem_v.okind].trimmed(), name = line[opitem_v.goodname2].trimmed();
        if (kind == discount || kind == cancelled || name == service || name.beginsWith(part))
            continue;
        // Each line is rounded to a whole quantity before it is added, so two lines of 0.4 count
        // as 0.
        count += line[opitem_v.tradeqty].rounded(0);
    }
    return count;
}

Decimal orderedQuantity(const std::vector<Row>& lines, const Text& menu, std::int64_t dish, int quantityDecimals) {
    const Text skipped[] = {Text(words::attached.chinese), Text(words::cancelled.chinese),
                            Text(words::discount.chinese), Text(words::promoted.chinese)};
    Decimal counted;
    for (const Row& line : lines) {
        if (line[opitem_v.tsmno].trimmed() != menu.trimmed() || line[opitem_v.tsgno] != Decimal(dish))
            continue;
        Text kind = line[opitem_v.okind].trimmed();
        // Either sign is enough to leave the line out: one of the four kinds, or "Y" in gnote15.
        if (std::find(std::begin(skipped), std::end(skipped), kind) != std::end(skipped) ||
            line[opitem_v.gnote15].trimmed() == Text("Y"))
            continue;
        counted += line[opitem_v.tradeqty].rounded(quantityDecimals);
    }
    return counted;
}

Text dishNote(const Text& sizeNames, const Text& seasoningNames) {
    Text note = sizeNames.trimmed();
    if (!seasoningNames.trimmed().empty())
        note = note + Text("/") + seasoningNames.trimmed();
    return note;
}

std::int64_t lastLineNumber(const std::vector<Row>& lines) {
    std::int64_t last = 0;
    for (const Row& line : lines)
        last = std::max(last, line[opitem_v.line_no].toInt());
    return last;
}

std::int64_t takeSerial(Row& head, const NumberField& counter) {
    const std::int64_t next = head[counter].toInt() + 1;
    // Only the row in memory changes; a counter at 7 returns 8 and then holds 8, and the caller
    // has to store the head.
    head.set(counter, next);
    return next;
}

} // namespace revoz::pos
