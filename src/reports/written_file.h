// Files that the program writes for the user to take further: where they went, and what to look at them with.
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// In the temporary folder, named after the form and the time, so that the user can tell it among the others there.
Path fileForUser(const Context& context, const QString& form, const QString& extension);
/// Opens the file in the workstation's program for its kind. Where there is none, one box says where the file is,
/// and opens its folder when the user asks.
void openWritten(Workspace& app, const Path& file);
/// One box that says where the file is, and opens its folder when the user asks.
void tellWritten(Workspace& app, const Path& file);

} // namespace revoz
