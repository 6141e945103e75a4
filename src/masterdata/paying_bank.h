// Picking a cheque's paying bank from the nationwide list of banks.
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// Lets the user search the nationwide bank list, and returns the bank that was found, if any. `searched`, when
/// given, gets the name that was searched for.
std::optional<Row> pickListedBank(Workspace& app, Text* searched = nullptr);

/// What a "付款銀行" box is to hold after a search: the bank's name, or the name as it was typed when the list has no
/// such bank.
Text pickPayingBank(Workspace& app);

} // namespace revoz
