// The context's HTTP GET over the network.
#pragma once

#include "core/web_request.h"

namespace revoz {

/// Waits in a loop that paints but takes no input, unless the request lets it, so the window stays drawn and nothing
/// else is started.
WebReply networkGet(const WebRequest& request);

} // namespace revoz
