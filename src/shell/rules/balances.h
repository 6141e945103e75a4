#pragma once

#include "platform/tables/data_folder.h"

namespace revoz {

/// Sets each account's balance to the sum of its document lines. Reading and writing are one transaction, so a
/// document saved elsewhere comes wholly before or wholly after it. `atAccount` is called under the data lock.
void rebuildBalances(DataFolder& data, const std::function<void(const Text& code)>& atAccount);

} // namespace revoz
