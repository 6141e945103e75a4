// Finding master records by a part of a text. Whole characters are compared, and letter case counts.
#pragma once

#include "platform/tables/data_folder.h"
#include "platform/tables/result_set.h"

namespace revoz {

// Both give whole rows of the field's table, in the order of the field.
ResultSet rowsContaining(DataFolder& data, const TextField& field, const Text& part);
ResultSet rowsBeginningWith(DataFolder& data, const TextField& field, const Text& part);

} // namespace revoz
