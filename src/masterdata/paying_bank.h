#pragma once

#include "framework/workspace.h"

namespace revoz {

/// Lets the user search the nationwide bank list, and returns what a "付款銀行" box is then to hold: the bank's
/// name, or the name as it was typed when the list has no such bank.
Text pickPayingBank(Workspace& app);

} // namespace revoz
