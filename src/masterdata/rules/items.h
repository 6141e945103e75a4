// The chart of accounts. An item's code is four digits, a hyphen and three characters: "1102-001".
#pragma once

#include "platform/tables/data_folder.h"
#include "platform/tables/result_set.h"
#include "schema/ga.h"

namespace revoz {

/// The mask's hyphen alone is no code.
bool lacksCode(const Row& item);

/// Fills a blank kind from the code, and a blank name from the first stored item with the same four digits.
void completeItem(DataFolder& data, Row& item);

enum class ItemChoice { WithBalance, All };

/// Whole rows in code order, each with its `kindname`.
ResultSet itemList(DataFolder& data, const Range<Text>& codes, ItemChoice choice);

} // namespace revoz
