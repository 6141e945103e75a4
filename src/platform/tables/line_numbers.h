// The numbers of a document's lines when two workstations add lines to it at once: each line keeps a number of its
// own, and the lines of one save stay in the order of its grid.
#pragma once

#include "platform/values/decimal.h"

#include <set>
#include <vector>

namespace revoz {

/// The numbers that the lines one save adds or renumbers take, `ours` in the order of its grid, beside `others`, the
/// numbers that the document's other lines hold. Each keeps its own until one has none (0) or one already held, by
/// another line or an earlier one of ours; from that one on, they are numbered after the largest held.
std::vector<Decimal> numbersBeside(std::vector<Decimal> ours, std::set<Decimal> others);

} // namespace revoz
