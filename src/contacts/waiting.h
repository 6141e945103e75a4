// Web requests of the contact windows, with the wait window up meanwhile.
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// Shows the wait text for half a second at least, so that it can be read, and until the reply is complete.
WebReply fetchShowingWait(Workspace& app, const WebRequest& request, const QString& waitText);

} // namespace revoz
