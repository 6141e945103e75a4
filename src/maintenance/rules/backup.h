// Backup and restore: flat copies of a data folder with the settings file. The target is replaced all at once.
//
// A FileError means that the copy failed. Any other Error says why it was refused.
#pragma once

#include "core/context.h"

namespace revoz {

struct FolderPair {
    Path source;
    Path target;
};

/// Other workstations may be in the data: their saves wait until the copy is made.
void backUp(Context& context, const FolderPair& folders);
/// The settings file goes to the working folder, and comes into force at the next start.
void restore(Context& context, const FolderPair& folders);

/// Whether a restore into the folder would be refused now: somebody else is in its data, or runs the program on it.
bool othersInData(Context& context, const Path& folder);

// The refusals that need no look into the folders. The copies make them too.
void checkBackupFolders(const Context& context, const FolderPair& folders);
void checkRestoreFolders(const Context& context, const FolderPair& folders);
/// The files of a target that a copy into it would remove and that are not our own data and settings files: the
/// user may have put them there, and must be asked first.
std::vector<std::string> othersThatWouldGo(const Path& folder);

/// Replaces the folders `rpt`, `data` and `prg` of the target, and the files directly in it, none before all are
/// copied. `step` is told of steps 0 to 7, under the data lock.
void backUpInstallation(Context& context, const Path& target, const std::function<void(int)>& step);
inline constexpr std::array installationFolders{"rpt", "data", "prg"};

} // namespace revoz
