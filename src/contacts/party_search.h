// The party search of the calling windows: the parties that match go to the customer's or supplier's result window,
// and the one chosen there comes back.
#pragma once

#include "contacts/rules/call_handling.h"
#include "framework/workspace.h"

namespace revoz {

/// Nothing when none matches (after "查無資料") or when the result window is quit.
std::optional<Row> chooseParty(Workspace& app, const PartnerKind& kind, const PartySearch& search);

} // namespace revoz
