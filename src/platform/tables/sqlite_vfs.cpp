// SQLite's files, reached through our FileSystem. SQLite takes no locks here: the data lock is held around all use.
#include "platform/tables/sqlite.h"

#include "platform/os/files.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <utility>

namespace revoz::sqlite {
namespace {

struct VfsFile : sqlite3_file {
    std::unique_ptr<File> file;
    bool newInFolder = false; ///< a journal protects nothing until its name is on the disk too
    const bool* mayWrite = nullptr;
    std::array<char, 16> versions = {}; ///< the change counter and what follows it, as last seen
};

/// The header's change counter moves with every commit. Where it moved, every page this client kept may be old.
void freshen(VfsFile& ours) {
    std::array<char, 16> versions = {};
    ours.file->forget({0, 1});
    ours.file->read(24, versions);
    if (versions != ours.versions)
        ours.file->forget({0, 0});
    ours.versions = versions;
}

VfsFile& ours(sqlite3_file* file) {
    return *static_cast<VfsFile*>(file);
}

template <class Work>
int guarded(Work work, int failure = SQLITE_IOERR) {
    try {
        work();
        return SQLITE_OK;
    } catch (...) {
        if (!pendingException())
            pendingException() = std::current_exception();
        return failure;
    }
}

sqlite3_io_methods fileMethods() {
    sqlite3_io_methods methods = {1};
    methods.xClose = [](sqlite3_file* file) {
        ours(file).~VfsFile();
        return SQLITE_OK;
    };
    methods.xRead = [](sqlite3_file* file, void* buffer, int length, sqlite3_int64 offset) {
        const std::span into(static_cast<char*>(buffer), length);
        std::size_t count = 0;
        if (const int code = guarded([&] { count = ours(file).file->read(offset, into); }))
            return code;
        std::ranges::fill(into.subspan(count), 0);
        return count == into.size() ? SQLITE_OK : SQLITE_IOERR_SHORT_READ;
    };
    methods.xWrite = [](sqlite3_file* file, const void* buffer, int length, sqlite3_int64 offset) {
        return guarded([&] {
            ours(file).file->write(offset, {static_cast<const char*>(buffer), std::size_t(length)});
        });
    };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
        return guarded([&] { ours(file).file->truncate(size); });
    };
    methods.xSync = [](sqlite3_file* file, int) {
        return guarded([&] {
            ours(file).file->sync();
            if (std::exchange(ours(file).newInFolder, false))
                fileSystem().syncFolder(ours(file).file->path().parent_path());
        });
    };
    methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
        return guarded([&] { *size = sqlite3_int64(ours(file).file->size()); });
    };
    methods.xLock = [](sqlite3_file* file, int level) {
        const bool* mayWrite = ours(file).mayWrite;
        return level > SQLITE_LOCK_SHARED && mayWrite && !*mayWrite ? SQLITE_BUSY : SQLITE_OK;
    };
    methods.xUnlock = [](sqlite3_file*, int) { return SQLITE_OK; };
    methods.xCheckReservedLock = [](sqlite3_file*, int* reserved) {
        *reserved = 0;
        return SQLITE_OK;
    };
    methods.xFileControl = [](sqlite3_file* file, int control, void* argument) {
        if (control == freshenControl)
            return guarded([&] { freshen(ours(file)); });
        if (control != mayWriteControl)
            return SQLITE_NOTFOUND;
        ours(file).mayWrite = static_cast<const bool*>(argument);
        return SQLITE_OK;
    };
    methods.xSectorSize = [](sqlite3_file*) { return 4096; };
    methods.xDeviceCharacteristics = [](sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; };
    return methods;
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* space, int flags, int* openedAs) {
    static const sqlite3_io_methods methods = fileMethods();
    space->pMethods = nullptr;
    if (!name)
        return SQLITE_CANTOPEN; // temporary data is kept in memory
    if (openedAs)
        *openedAs = flags;
    return guarded([&] {
        const bool create = flags & SQLITE_OPEN_CREATE;
        auto file = fileSystem().open(name, create ? OpenMode::Create : OpenMode::Write);
        new (space) VfsFile{{&methods}, std::move(file), create && (flags & SQLITE_OPEN_MAIN_JOURNAL), nullptr, {}};
    });
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder) {
    const int code = guarded([&] { fileSystem().remove(name); });
    // Removing the journal is the commit. It has happened, whether or not the folder can be synced at this try.
    for (int tries = 0; code == SQLITE_OK && syncFolder && tries < 2; ++tries) {
        if (guarded([&] { fileSystem().syncFolder(Path(name).parent_path()); }) == SQLITE_OK)
            break;
    }
    return code;
}

int accessFile(sqlite3_vfs*, const char* name, int, int* exists) {
    // A journal that a dead writer left is found also where a share's client has its name cached as missing.
    return guarded([&] { *exists = !std::string_view(name).ends_with("-wal") && isListed(name); });
}

int fullPath(sqlite3_vfs*, const char* name, int room, char* out) {
    sqlite3_snprintf(room, out, "%s", std::filesystem::absolute(name).c_str());
    return SQLITE_OK;
}

} // namespace

const char* ourVfs() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs made = *sqlite3_vfs_find(nullptr); // for time and randomness
        made.zName = "revoz";
        made.szOsFile = sizeof(VfsFile);
        made.mxPathname = 2048;
        made.xOpen = openFile;
        made.xDelete = deleteFile;
        made.xAccess = accessFile;
        made.xFullPathname = fullPath;
        return made;
    }();
    [[maybe_unused]] static const int registered = sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
}

} // namespace revoz::sqlite
