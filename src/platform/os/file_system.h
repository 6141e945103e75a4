// The one door to the disk. All file access crosses it, SQLite's too, so a test can fail any single call.
//
// Locks belong to an open File, not to the process: two Files on one path exclude each other as two workstations do,
// and a lock ends with its File or its process.
//
// On a network share each workstation's client keeps bytes and sizes of its own, which a lock on another file does
// not bring up to date. A File there is read afresh when it is opened, `size()` asks the server, and `forget()`
// drops what the client kept of some bytes; on a local disk, where every process sees one cache, neither costs
// anything.
#pragma once

#include "platform/values/error.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace revoz {

using Path = std::filesystem::path;

/// Something is wrong with a file. The text names the file and the cause.
class FileError : public Error {
public:
    FileError(const Path& path, const std::string& cause)
        : Error(cause + "(" + path.string() + ")"), path_(path), cause_(cause) {}
    const Path& path() const { return path_; }
    const std::string& cause() const { return cause_; }

private:
    Path path_;
    std::string cause_;
};

class FileMissing : public FileError {
public:
    explicit FileMissing(const Path& path) : FileError(path, "找不到檔案") {}
};

/// Another form or workstation holds the file.
class FileInUse : public FileError {
public:
    explicit FileInUse(const Path& path) : FileError(path, "檔案使用中") {}
};

/// The file's bytes are not what its kind demands.
class FileDamaged : public FileError {
public:
    explicit FileDamaged(const Path& path, const std::string& cause = "檔案損毀或格式不符") : FileError(path, cause) {}
};

enum class OpenMode {
    Read,
    Write,   ///< an existing file
    Create,  ///< made when missing, else kept
    Replace, ///< made when missing, else emptied
    Private, ///< made anew, and only its owner may read it; fails when it exists
    New,     ///< made anew; fails when anything stands at the name, a link too
};

enum class LockKind { Shared, Exclusive };

struct ByteRange {
    std::uint64_t start = 0;
    std::uint64_t length = 1;
};

class File {
public:
    virtual ~File() = default;

    virtual const Path& path() const = 0;
    /// Returns the number of bytes read, which is short only at the end of the file.
    virtual std::size_t read(std::uint64_t offset, std::span<char> into) = 0;
    virtual void write(std::uint64_t offset, std::string_view bytes) = 0;
    /// As the file's server has it, also on a share.
    virtual std::uint64_t size() = 0;
    virtual void truncate(std::uint64_t size) = 0;
    /// Grows the file to at least this size, with room on the disk set aside.
    virtual void reserve(std::uint64_t size) = 0;
    virtual void sync() = 0;
    /// The next read of these bytes (of the whole file when the length is 0) comes from the file's server.
    virtual void forget(ByteRange range) = 0;

    virtual bool tryLock(ByteRange range, LockKind kind) = 0;
    /// False when the lock's state is unknown: only closing the File is then sure to end it.
    virtual bool unlock(ByteRange range) noexcept = 0;
    /// Whether another File holds a lock there that would refuse one of this kind.
    virtual bool lockedByOthers(ByteRange range, LockKind kind) = 0;
};

enum class EntryKind { Missing, File, Folder };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> open(const Path& path, OpenMode mode) = 0;
    virtual EntryKind kindOf(const Path& path) = 0;
    /// The names in a folder, sorted.
    virtual std::vector<std::string> list(const Path& folder) = 0;
    /// Replaces the target in one step.
    virtual void rename(const Path& from, const Path& to) = 0;
    /// A file or an empty folder; a missing one is no error.
    virtual void remove(const Path& path) = 0;
    virtual void makeFolder(const Path& path) = 0;
    /// Makes the folder's creations, renames and removals survive a power cut.
    virtual void syncFolder(const Path& path) = 0;
    /// Whether the folder lies on a network share, whose clients each keep a cache of their own.
    virtual bool onShare(const Path& folder) = 0;
};

/// The machine's own.
FileSystem& nativeFileSystem();
/// The one in use: the native one, unless another was put in its place.
FileSystem& fileSystem();
void setFileSystem(FileSystem& replacement);

} // namespace revoz
