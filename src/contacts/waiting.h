// Web requests of the contact windows, with the wait window up meanwhile.
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// Shows the wait text until the reply is complete, and for `shortest` at least, so that it can be read. Meanwhile
/// only the wait window's stop takes input, and no window closes. A request that is out cannot be called back: a stop
/// shows `stoppingText` until its answer comes, which is returned as any other.
WebReply fetchShowingWait(Workspace& app, WebRequest request, const QString& waitText, const QString& stoppingText,
                          std::chrono::milliseconds shortest = {});

} // namespace revoz
