// Tables of the other packages, the general ledger's and the sales package's, found in the folder that a setting
// names.
#pragma once

#include "core/context.h"

namespace revoz {

/// The folder that the setting at `place` names; nothing while the setting is blank or all "0". Seen from the working
/// folder, with "\" or "/", the last separator optional.
std::optional<Path> outsideFolder(const Context& app, Mark place);
/// One of a package's tables by its bare name, in whatever letter case it has on disk.
Path outsideTable(const Path& folder, std::string_view name);

} // namespace revoz
