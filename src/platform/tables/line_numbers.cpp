/*
 * Settles the numbers of new lines in one pass up to the first clash, then counts on.
 */
#include "platform/tables/line_numbers.h"

#include <algorithm>

namespace revoz {

std::vector<Decimal> numbersBeside(std::vector<Decimal> ours, std::set<Decimal> others) {
    // The test inserts as it goes, so others also holds the numbers kept so far: beside {1, 2, 3},
    // ours {4, 3, 9} becomes {4, 5, 6}.
    const auto clash = std::ranges::find_if(
        ours, [&](const Decimal& number) { return number == Decimal() || !others.insert(number).second; });
    Decimal last = others.empty() ? Decimal() : *others.rbegin();
    for (auto at = clash; at != ours.end(); ++at)
        *at = last += 1;
    return ours;
}

} // namespace revoz
