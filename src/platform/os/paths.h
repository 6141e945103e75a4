// Paths as settings and users write them: with '\' or '/', and in any letter case.
#pragma once

#include "platform/os/file_system.h"

#include <optional>

namespace revoz {

bool equalNoCase(std::string_view a, std::string_view b);
std::string upperCase(std::string_view ascii);
std::string lowerCase(std::string_view ascii);

/// The path that `written` (UTF-8) means when seen from `base`. Each name that exists in another letter case is
/// taken as it exists; the others stay as written. The drive "C:" is the home folder, and no other drive exists.
Path resolvePath(const Path& base, std::string_view written);
/// Whether both lead to the same place, links followed.
bool samePlace(const Path& a, const Path& b);
Path homeFolder();

/// Finds files that are named without a folder: in the working folder first, then along a list of folders.
class SearchPath {
public:
    /// `folders` are separated by ';' or ',' and seen from the working folder.
    SearchPath(Path workingFolder, std::string_view folders);

    std::optional<Path> find(std::string_view written) const;

private:
    Path workingFolder_;
    std::vector<std::string> folders_;
};

} // namespace revoz
