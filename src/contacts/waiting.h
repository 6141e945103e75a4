// Web requests of the contact windows, with the wait window up meanwhile.
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// Shows the wait text until the reply is complete, and for `shortest` at least, so that it can be read.
WebReply fetchShowingWait(Workspace& app, const WebRequest& request, const QString& waitText,
                          std::chrono::milliseconds shortest = {});

} // namespace revoz
