#include "platform/os/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace revoz {
namespace {

[[noreturn]] void fail(const Path& path, int code = errno) {
    switch (code) {
    case ENOENT:
    case ENOTDIR: throw FileMissing(path);
    case EACCES:
    case EPERM:
    case EROFS: throw FileError(path, "檔案或目錄唯讀,或沒有存取權限");
    case ENOSPC:
    case EDQUOT: throw FileError(path, "磁碟空間不足");
    default: throw FileError(path, std::string("檔案無法存取:") + std::strerror(code));
    }
}

template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

struct flock describe(ByteRange range, short type) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(range.start);
    lock.l_len = off_t(range.length);
    return lock;
}

struct flock describe(ByteRange range, LockKind kind) {
    return describe(range, kind == LockKind::Shared ? F_RDLCK : F_WRLCK);
}

/// Disks whose one page cache every process of the machine shares. Anything else may be a share, where caution
/// costs only time.
bool isLocalKind(decltype(statfs::f_type) kind) {
    switch (kind) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case 0x2FC12FC1: // ZFS
    case 0x7366746E: // NTFS
    case 0xCA451A4E: // bcachefs
        return true;
    default: return false;
    }
}

bool onShare(int descriptor, const Path& path) {
    // A share's file that was replaced meanwhile cannot even say where it lies; its folder can.
    struct statfs status = {};
    return (::fstatfs(descriptor, &status) == 0 ||
            ::statfs((path.has_parent_path() ? path.parent_path() : Path(".")).c_str(), &status) == 0) &&
           !isLocalKind(status.f_type);
}

class PosixFile : public File {
public:
    PosixFile(const Path& path, int flags, mode_t permissions = 0666) : path_(path) {
        openAs(flags, permissions);
        onShare_ = revoz::onShare(descriptor_, path);
        if (!onShare_)
            return;
        // A share's client can still know the name, for a second or so, as the file that another workstation has
        // since replaced or removed. The folder's listing, which comes from the server, tells which file the name is
        // now; on FUSE it also puts a replaced name right, so the first reopen mostly finds the new file, and only a
        // slower client is waited for, a little longer each time, some five seconds in all.
        auto pause = std::chrono::microseconds(0);
        for (int tries = 0; !(flags & O_DIRECTORY) && tries < 60; ++tries) {
            const Listed listed = listedAs(path);
            if (listed == Listed::asThisFile)
                break;
            const bool gone = listed == Listed::absent && goneFromServer();
            ::close(descriptor_);
            if (gone && !(flags & O_CREAT))
                fail(path_, ENOENT);
            if (gone) {
                // The server, asked through the name, has said that it is gone; after that, an exclusive creation
                // mostly makes the client ask the server for the name instead of believing what it knew.
                descriptor_ =
                    uninterrupted([&] { return ::open(path_.c_str(), flags | O_EXCL | O_CLOEXEC, permissions); });
                if (descriptor_ >= 0)
                    break;
                if (errno != EEXIST)
                    fail(path_);
            }
            std::this_thread::sleep_for(pause);
            pause = std::clamp(pause * 2, std::chrono::microseconds(1000), std::chrono::microseconds(100'000));
            openAs(flags, permissions);
        }
        // A FUSE client keeps its cached pages across opens; an NFS client would drop them here.
        forget({0, 0});
    }

    void openAs(int flags, mode_t permissions) {
        descriptor_ = uninterrupted([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, permissions); });
        if (descriptor_ < 0 && errno == ENOENT && (flags & O_DIRECTORY)) // see `list`
            descriptor_ = uninterrupted([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, permissions); });
        for (int tries = 0; descriptor_ < 0 && errno == ESTALE && tries < 50; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            descriptor_ = uninterrupted([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, permissions); });
        }
        if (descriptor_ < 0)
            fail(path_);
    }

    enum class Listed { asThisFile, asAnother, absent };

    /// How the folder lists the name. A client that gives no inode numbers in its listings (sshfs) cannot tell, and
    /// is believed.
    Listed listedAs(const Path& path) {
        struct stat status = {};
        const bool known = ::fstat(descriptor_, &status) == 0; // else the server knows the file no more
        if (!known && errno != ESTALE)
            return Listed::asThisFile;
        DIR* folder = ::opendir((path.has_parent_path() ? path.parent_path() : Path(".")).c_str());
        if (!folder)
            return Listed::asThisFile;
        Listed listed = Listed::absent;
        const std::string name = path.filename().string();
        while (const dirent* entry = ::readdir(folder)) {
            if (entry->d_name == name) {
                listed =
                    known && (entry->d_ino == status.st_ino || entry->d_ino == 0xFFFFFFFF || entry->d_ino == ino_t(-1))
                        ? Listed::asThisFile
                        : Listed::asAnother;
                break;
            }
        }
        ::closedir(folder);
        return listed;
    }

    /// Whether the server, asked for the open file's first byte, says that the file is no more.
    bool goneFromServer() {
        char first = 0;
        ::posix_fadvise(descriptor_, 0, 0, POSIX_FADV_DONTNEED);
        return uninterrupted([&] { return ::pread(descriptor_, &first, 1, 0); }) < 0 && errno == ESTALE;
    }

    PosixFile(const PosixFile&) = delete;
    ~PosixFile() override { ::close(descriptor_); }

    const Path& path() const override { return path_; }

    std::size_t read(std::uint64_t offset, std::span<char> into) override {
        std::size_t done = 0;
        while (done < into.size()) {
            const auto count =
                checked([&] { return ::pread(descriptor_, &into[done], into.size() - done, off_t(offset + done)); });
            if (count == 0)
                break;
            done += count;
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        for (std::size_t done = 0; done < bytes.size();)
            done +=
                checked([&] { return ::pwrite(descriptor_, &bytes[done], bytes.size() - done, off_t(offset + done)); });
        unsynced_ = true;
    }

    std::uint64_t size() override {
        if (onShare_) {
            // The server knows only the writes that reached it: a client can keep the last of them back for a while
            // (Gluster's write-behind), and would say the file is shorter than this workstation wrote it. A journal
            // read back for a rollback would then lose its last pages, and the rolled-back changes would stay.
            if (unsynced_)
                sync();
            // Some clients (Gluster's) keep sizes in a cache of their own, which even a forced look-up answers; a
            // read that reaches the server brings that cache up to date.
            char first = 0;
            forget({0, 1});
            checked([&] { return ::pread(descriptor_, &first, 1, 0); });
            struct statx status = {};
            checked([&] { return ::statx(descriptor_, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &status); });
            return status.stx_size;
        }
        struct stat status = {};
        checked([&] { return ::fstat(descriptor_, &status); });
        return status.st_size;
    }

    void truncate(std::uint64_t size) override {
        checked([&] { return ::ftruncate(descriptor_, off_t(size)); });
        unsynced_ = true;
    }

    void reserve(std::uint64_t wanted) override {
        const std::uint64_t now = size();
        if (wanted <= now)
            return;
        if (const int code = ::posix_fallocate(descriptor_, off_t(now), off_t(wanted - now)))
            fail(path_, code);
        unsynced_ = true;
    }

    void sync() override {
        checked([&] { return ::fdatasync(descriptor_); });
        unsynced_ = false;
    }

    void forget(ByteRange range) override {
        if (!onShare_)
            return;
        // Only whole pages are dropped, so the range is widened to them.
        static const std::uint64_t page = std::uint64_t(::sysconf(_SC_PAGESIZE));
        const std::uint64_t start = range.start / page * page;
        const std::uint64_t length = range.length ? (range.start + range.length + page - 1) / page * page - start : 0;
        ::posix_fadvise(descriptor_, off_t(start), off_t(length), POSIX_FADV_DONTNEED);
    }

    void syncAsFolder() {
        // Some network file systems cannot sync a folder, and need not.
        if (::fsync(descriptor_) < 0 && errno != EINVAL && errno != ENOTSUP)
            fail(path_);
    }

    bool tryLock(ByteRange range, LockKind kind) override {
        struct flock lock = describe(range, kind);
        if (uninterrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &lock); }) == 0)
            return true;
        if (errno != EAGAIN && errno != EACCES)
            fail(path_);
        return false;
    }

    bool unlock(ByteRange range) noexcept override {
        struct flock lock = describe(range, F_UNLCK);
        return uninterrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &lock); }) == 0;
    }

    bool lockedByOthers(ByteRange range, LockKind kind) override {
        struct flock lock = describe(range, kind);
        checked([&] { return ::fcntl(descriptor_, F_OFD_GETLK, &lock); });
        return lock.l_type != F_UNLCK;
    }

private:
    template <class Call>
    std::size_t checked(Call call) {
        const auto result = uninterrupted(call);
        if (result < 0)
            fail(path_);
        return std::size_t(result);
    }

    Path path_;
    int descriptor_;
    bool onShare_ = false;
    bool unsynced_ = false; ///< written since the last sync
};

class PosixFileSystem : public FileSystem {
public:
    std::unique_ptr<File> open(const Path& path, OpenMode mode) override {
        switch (mode) {
        case OpenMode::Read: return std::make_unique<PosixFile>(path, O_RDONLY);
        case OpenMode::Write: return std::make_unique<PosixFile>(path, O_RDWR);
        case OpenMode::Create: return std::make_unique<PosixFile>(path, O_RDWR | O_CREAT);
        case OpenMode::Replace: return std::make_unique<PosixFile>(path, O_RDWR | O_CREAT | O_TRUNC);
        case OpenMode::New: return std::make_unique<PosixFile>(path, O_RDWR | O_CREAT | O_EXCL);
        case OpenMode::Private: break;
        }
        return std::make_unique<PosixFile>(path, O_RDWR | O_CREAT | O_EXCL, 0600);
    }

    EntryKind kindOf(const Path& path) override {
        struct stat status = {};
        if (::stat(path.c_str(), &status) == 0)
            return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::File;
        if (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG)
            fail(path);
        return EntryKind::Missing;
    }

    std::vector<std::string> list(const Path& folder) override {
        std::vector<std::string> names;
        std::error_code error;
        // A share's client can still know the name as a folder that another workstation has since replaced. Opening
        // it asks the server, which then puts the client right, so a second try finds the new folder.
        for (int tries = 0; tries == 0 || (tries == 1 && error.value() == ENOENT); ++tries) {
            names.clear();
            error.clear();
            for (std::filesystem::directory_iterator at(folder, error), end; !error && at != end; at.increment(error))
                names.push_back(at->path().filename().string());
        }
        if (error)
            fail(folder, error.value());
        std::ranges::sort(names);
        return names;
    }

    void rename(const Path& from, const Path& to) override {
        if (::rename(from.c_str(), to.c_str()) < 0)
            fail(to);
    }

    void remove(const Path& path) override {
        if (::remove(path.c_str()) < 0 && errno != ENOENT)
            fail(path);
    }

    void makeFolder(const Path& path) override {
        for (int tries = 0; ::mkdir(path.c_str(), 0777) < 0; ++tries) {
            if (errno != EEXIST)
                fail(path);
            // A share's client can still know a folder that another workstation has removed; opening it asks the
            // server, which puts the client right.
            if (DIR* folder = ::opendir(path.c_str())) {
                ::closedir(folder);
                return;
            }
            if (tries > 0 || (errno != ENOENT && errno != ESTALE))
                fail(path, errno == ENOENT ? EEXIST : errno);
        }
    }

    void syncFolder(const Path& path) override { PosixFile(path, O_RDONLY | O_DIRECTORY).syncAsFolder(); }

    bool onShare(const Path& folder) override {
        // Asked at each holding of the data lock, so the answer is kept. A folder that cannot be looked at holds
        // nothing to be found in it either, and is asked again next time.
        const std::lock_guard lock(mutex_);
        if (const auto known = onShare_.find(folder.native()); known != onShare_.end())
            return known->second;
        struct statfs status = {};
        if (::statfs(folder.c_str(), &status) < 0)
            return false;
        return onShare_[folder.native()] = !isLocalKind(status.f_type);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, bool> onShare_;
};

FileSystem* replaced = nullptr;

} // namespace

FileSystem& nativeFileSystem() {
    static PosixFileSystem native;
    return native;
}

FileSystem& fileSystem() {
    return replaced ? *replaced : nativeFileSystem();
}

void setFileSystem(FileSystem& replacement) {
    replaced = &replacement;
}

} // namespace revoz
