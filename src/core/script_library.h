// The shared procedures and the settings, as scripts and layout expressions see them.
#pragma once

#include "core/context.h"
#include "platform/script/script_host.h"

namespace revoz {

/// What only computes or reads: marks, settings, lookups, pictures, date parts.
void offerReadingLibrary(ScriptHost& host, Context& context);
/// That, and what acts: message boxes, mail, sound, and assignment to the settings in memory.
void offerLibrary(ScriptHost& host, Context& context);

/// A script file's text: UTF-8, or Big5 as older editors save it.
QString readScript(const Path& path);

} // namespace revoz
