// Whole folders of files, as backups and reloads meet them: read while they stand still, replaced all at once.
#pragma once

#include "platform/tables/data_folder.h"

namespace revoz {

/// Where each file is read from, by the name that its copy gets.
using Files = std::map<std::string, Path>;

/// The files directly in a folder, without the engine's work files and the settings' key. Throws FileMissing.
Files filesIn(const Path& folder);
/// Whether at least one of our tables lies there.
bool holdsTables(const Path& folder);

/// A folder other than our own data, under the same lock and the same all-or-nothing replacement. It may be another
/// installation's data; if it is not, no lock file stays behind.
class OtherFolder {
public:
    explicit OtherFolder(const Path& path);
    ~OtherFolder();

    DataFolder& data() { return data_; }

private:
    DataFolder data_;
    bool hadLockFile_;
};

/// Runs `read` while the files of a folder other than our own data are whole: a replacement or a save that was cut
/// short there is finished first. A folder that was never in such use is not touched.
void readOtherFolder(const Path& folder, const std::function<void()>& read);

/// Afterwards the folder holds these files and no others; its subfolders stay. Nobody may be in it. `beforeSwap` runs
/// when the copies are complete, and by throwing still leaves the folder as it was.
void replaceAllFiles(DataFolder& folder, const Files& files, const std::function<void()>& beforeSwap = {});

} // namespace revoz
