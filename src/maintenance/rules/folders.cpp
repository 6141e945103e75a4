#include "maintenance/rules/folders.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/data_lock.h"
#include "platform/tables/staging.h"
#include "schema/databases.h"

namespace revoz {
namespace {

bool hasLockFile(const Path& folder) {
    return isFile(folder / DataLock::fileName);
}

/// On a read-only disk the lock cannot be taken, and is not needed.
bool isLockable(const Path& folder) {
    try {
        return hasLockFile(folder) && fileSystem().open(folder / DataLock::fileName, OpenMode::Write);
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

Files filesIn(const Path& folder) {
    if (!isFolder(folder))
        throw FileMissing(folder);
    Files files;
    for (const std::string& name : fileSystem().list(folder)) {
        if (isFile(folder / name) && !Staging::isWorkFile(name) && !equalNoCase(name, Settings::keyFileName))
            files[name] = folder / name;
    }
    return files;
}

bool holdsTables(const Path& folder) {
    const auto isThere = [&](const Table* table) { return isFile(resolvePath(folder, table->fileName())); };
    return std::ranges::any_of(
        allDatabases(), [&](const Database* database) { return std::ranges::any_of(database->tables, isThere); });
}

OtherFolder::OtherFolder(const Path& path) : data_(path, allDatabases()), hadLockFile_(hasLockFile(path)) {
    // Nobody may come to this folder again until it is needed, so a swap that is left unfinished is a failure.
    data_.onWarning = [](const FileError& error) { throw error; };
}

OtherFolder::~OtherFolder() {
    try {
        if (!hadLockFile_ && !data_.anyoneInside())
            fileSystem().remove(data_.path() / DataLock::fileName);
    } catch (const FileError&) {
        // It does no harm where it lies.
    }
}

void readOtherFolder(const Path& folder, const std::function<void()>& read) {
    if (Staging::hasList(folder) || isLockable(folder))
        OtherFolder(folder).data().holdStill(read);
    else
        read();
}

void replaceAllFiles(DataFolder& folder, const Files& files, const std::function<void()>& beforeSwap) {
    const DataUse alone = folder.takeOver();
    folder.replaceFiles([&](Staging& staging) {
        for (const auto& [name, path] : filesIn(folder.path()))
            staging.remove(name);
        for (const auto& [name, path] : files) {
            // No file can take a subfolder's place, and the swap would never come to its end.
            if (const Path place = resolvePath(folder.path(), name); isFolder(place))
                throw FileError(place, "已有同名的目錄");
            staging.copy(path, name);
        }
        if (beforeSwap)
            beforeSwap();
    });
}

} // namespace revoz
