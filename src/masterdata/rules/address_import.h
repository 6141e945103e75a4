// A new address tree takes two runs: the postal file is converted into `oaddr.dbf`, and that is imported.
//
// Both throw FileInUse when a table is refused, and Error when the source is no table with the fields they need.
// Whatever fails, nothing has changed.
#pragma once

#include "core/dialogs.h"
#include "platform/tables/data_folder.h"

namespace revoz {

/// False, with nothing written, when a county's or a district's name is too long to be kept whole.
bool convertAddresses(const Path& postalFile, const Path& oaddr, const Progress& progress);

/// Replaces the whole tree. Nobody else may have `addr` open. A node's number or parent's number wider than ours
/// throws CodeTooLong.
void importAddresses(DataFolder& data, const Path& oaddr, const Progress& progress);

} // namespace revoz
