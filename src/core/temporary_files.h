// Names and files for what has to reach the disk for a while: exports and work tables. (Rows that only this program
// reads stay in a ResultSet.)
#pragma once

#include "core/context.h"

namespace revoz {

/// An underscore and nine random letters or digits.
QString temporaryName();
/// A path without extension in the temporary folder, of which no file exists.
Path tempfile(const Context& context);
/// Erases every file of that path, whatever its extension.
void erasetemp(const Path& base);

/// Makes the folder of `_xtemppath`. When that cannot be written to, it warns and takes the system's own.
void chooseTemporaryFolder(Context& context);

} // namespace revoz
