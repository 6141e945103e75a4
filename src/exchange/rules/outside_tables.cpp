/*
 * Resolves a folder setting to a path, or to nothing when blank, and finds a package's .dbf file
 * in such a folder.
 */
#include "exchange/rules/outside_tables.h"

#include "platform/os/paths.h"

namespace revoz {

std::optional<Path> outsideFolder(const Context& app, Mark place) {
    const Text written = app.marks.text(place);
    if (written.empty())
        return std::nullopt;
    return app.resolve(written.str());
}

Path outsideTable(const Path& folder, std::string_view name) {
    return resolvePath(folder, std::string(name) + ".dbf");
}

} // namespace revoz
