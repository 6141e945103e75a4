#pragma once

#include "framework/workspace.h"

namespace revoz {

/// Shows a picture file with OK and quit. True for OK.
bool showphoto(Workspace& app, const QString& path);

} // namespace revoz
