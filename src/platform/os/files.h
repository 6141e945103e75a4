// Everyday work on whole files and folders.
#pragma once

#include "platform/os/file_system.h"

#include <functional>

namespace revoz {

bool isFile(const Path& path);
bool isFolder(const Path& path);
/// Whether the folder lists the file now. Unlike isFile, which a network client can answer for a while from the
/// names it looked up before, this asks the share's server.
bool isListed(const Path& path);

std::string readFile(const Path& path);
/// Writes aside, syncs and renames: whatever happens, the file is wholly the old one or wholly the new one.
void replaceFile(const Path& path, std::string_view bytes);
/// The same for a writer that needs a path of its own to write to.
void replaceFileBy(const Path& path, const std::function<void(const Path& aside)>& write);
/// The copy is synced.
void copyFile(const Path& from, const Path& to);
/// A copy kept beside its original under a name of its own. It is made as a new file under a fresh name, then renamed
/// onto `to` only when that name is free or a plain file that no other name shares: nothing that a link at `to`
/// leads to is written or replaced, nor the original itself. Throws FileError, naming `to` and why, when it cannot be
/// made.
void copyToOwnName(const Path& from, const Path& to);
/// A copy made as a new file, never through a link: throws FileError when anything stands at `to`.
void copyToNewFile(const Path& from, const Path& to);
/// Fills the buffer, or throws FileDamaged because the file is too short.
void readExactly(File& file, std::uint64_t offset, std::span<char> into);

/// With all missing parents.
void makeFolders(const Path& path);
/// A folder with all that is in it; a missing one is no error.
void removeTree(const Path& path);

/// Never zero.
std::uint64_t randomId();

} // namespace revoz
