// The files of `assets/`, which are built into the program.
#pragma once

#include "core/context.h"

namespace revoz {

/// By its path below `assets/`; no bytes when there is none.
QByteArray asset(const QString& name);

/// Copies `assets/shipped` into the working folder. A file that is there is the user's, and stays.
void layOutShippedFiles(const Context& context);
/// The same for one file that is made by the program.
void layOutFile(const Context& context, const QString& name, const QByteArray& content);

} // namespace revoz
