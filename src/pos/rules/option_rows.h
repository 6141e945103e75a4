// What the option window's rows show: the dish's sizes, its seasoning or set-meal groups, and the items of one group,
// each with the style its row gives it.
#pragma once

#include "pos/rules/option_memos.h"

#include <vector>

namespace revoz::pos {

/// A group or an item as a tile shows it.
struct OptionEntry {
    Text caption;
    Text group;              ///< gtstno
    std::int64_t serial = 0; ///< the item's pkno
    Decimal price;
    std::int64_t colour = 0, backColour = 0;
    Text font;
};

/// The dish's seasoning groups (its own when `ownGroups`, else its category's), captioned by the group table's name.
std::vector<OptionEntry> seasoningGroupEntries(RowSource& source, const DishPlace& place, bool ownGroups);
/// The dish's set-meal groups, captioned by their own names.
std::vector<OptionEntry> setMealGroupEntries(RowSource& source, const DishPlace& place);
/// The items of a seasoning group, or of a set-meal group, in their order.
std::vector<OptionEntry> optionItemEntries(RowSource& source, bool setMeal, const Text& group);

} // namespace revoz::pos
