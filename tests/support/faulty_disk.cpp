/*
 * Passes file access on to the native file system, counting calls and striking at the chosen one.
 * To imitate a power cut, changes are noted in unsynced_ as steps that can undo them, and a sync
 * drops the steps it makes safe. cutPower() then undoes a random part of what is left, newest
 * first, and kills the process. The disk's own bookkeeping goes straight to the native system, so
 * it is neither counted nor struck.
 */
#include "support/faulty_disk.h"

#include <algorithm>
#include <csignal>

namespace revoz {
namespace {

namespace fs = std::filesystem;

FileSystem& real() {
    return nativeFileSystem();
}

/// Whether the name is there as the server has it: a share's client can still know, for a second, a name that
/// another workstation has removed.
bool isThere(const Path& path) {
    if (!real().onShare(path.parent_path()))
        return fs::exists(path);
    // The binary search relies on list() giving the names in order. A folder that cannot be listed
    // counts as not having the name.
    try {
        return std::ranges::binary_search(real().list(path.parent_path()), path.filename().string());
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

// Holds a reference to its disk, so it must be closed before the disk goes.
class FaultyDisk::FaultyFile : public File {
public:
    // path() reads file_, so file_ has to be declared before onShare_.
    FaultyFile(FaultyDisk& disk, std::unique_ptr<File> file)
        : disk_(disk), file_(std::move(file)), onShare_(real().onShare(path().parent_path())) {}

    const Path& path() const override { return file_->path(); }

    std::size_t read(std::uint64_t offset, std::span<char> into) override {
        disk_.call("read", path());
        return file_->read(offset, into);
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        // Noted before the call, because a fault there leaves the first half written and the cut
        // must be able to undo it.
        remember(offset, bytes.size());
        disk_.call("write", path(), [&] { file_->write(offset, bytes.substr(0, bytes.size() / 2)); });
        // Stores what fits in the present size: with 100 bytes in the file, 30 bytes at offset 90
        // leave 10 written before the error. Writes that do not grow the file still succeed.
        if (disk_.full() && offset + bytes.size() > file_->size()) {
            file_->write(offset, bytes.substr(0, file_->size() - std::min(offset, file_->size())));
            throw FileError(path(), "磁碟空間不足");
        }
        file_->write(offset, bytes);
    }

    std::uint64_t size() override {
        disk_.call("size", path());
        return file_->size();
    }

    void truncate(std::uint64_t size) override {
        disk_.call("truncate", path());
        // Cutting 100 bytes to 40 notes the 60 at offset 40. Growing notes a length of 0 at the
        // new end, and the undo then truncates to the old size.
        remember(size, file_->size() - std::min(size, file_->size()));
        file_->truncate(size);
    }

    void reserve(std::uint64_t size) override {
        disk_.call("reserve", path());
        if (disk_.full() && size > file_->size())
            throw FileError(path(), "磁碟空間不足");
        remember(file_->size(), size - std::min(size, file_->size()));
        file_->reserve(size);
    }

    // Nothing here outlives the test, so a sync need only be noted; but on a share it is what shows the bytes to the
    // other clients.
    void sync() override {
        // The call comes first, so a cut during the sync can still take the steps. Afterwards they
        // go for every handle on this path.
        disk_.call("sync", path());
        std::erase_if(disk_.unsynced_, [&](const Step& step) { return step.file && step.file->path() == path(); });
        if (onShare_)
            file_->sync();
    }

    void forget(ByteRange range) override { file_->forget(range); }

    bool tryLock(ByteRange range, LockKind kind) override {
        disk_.call("lock", path());
        return file_->tryLock(range, kind);
    }
    // Not counted, as call() can throw and this must not.
    bool unlock(ByteRange range) noexcept override { return file_->unlock(range); }
    bool lockedByOthers(ByteRange range, LockKind kind) override { return file_->lockedByOthers(range, kind); }

private:
    void remember(std::uint64_t offset, std::size_t length) {
        if (disk_.fault_ != Fault::PowerCut)
            return;
        std::string old(length, '\0');
        const std::uint64_t oldSize = file_->size();
        file_->read(offset, old);
        if (!undoBy_) // it outlives this file, which may be closed before the power goes
            undoBy_ = real().open(path(), OpenMode::Write);
        const std::shared_ptr<File> file = undoBy_;
        // Captures copies, since it runs after this call has returned. Torn, a write of 10 bytes
        // keeps its first 5 and gets the old last 5 back. An append is truncated away only if the
        // file still ends where it ended; otherwise its range is overwritten with zeros, to spare
        // later bytes.
        const auto undo = [=](bool torn) {
            const std::size_t kept = torn ? length / 2 : 0;
            if (!torn && offset >= oldSize && file->size() == offset + length)
                file->truncate(oldSize);
            else
                file->write(offset + kept, std::string_view(old).substr(kept));
        };
        disk_.unsynced_.push_back({file, {}, undo});
    }

    FaultyDisk& disk_;
    std::unique_ptr<File> file_;
    bool onShare_;
    std::shared_ptr<File> undoBy_;
};

// The same nth and luck repeat the same losses. The factor keeps the seeds of different lucks
// apart while nth stays below 7919.
FaultyDisk::FaultyDisk(Fault fault, int nth, int luck) : fault_(fault), nth_(nth), random_(nth + 7919 * luck) {
    setFileSystem(*this);
}

FaultyDisk::~FaultyDisk() {
    setFileSystem(real());
}

void FaultyDisk::call(std::string_view name, const Path& path, const std::function<void()>& half) {
    if (before)
        before(name, path);
    // The count must go up whatever the fault is, so it stands first. DiskFull does not strike
    // here but through full(), where something would grow.
    if (++calls_ != nth_ || fault_ == Fault::None || fault_ == Fault::DiskFull)
        return;
    if (half)
        half();
    if (fault_ == Fault::FailOnce)
        throw FileError(path, "磁碟錯誤");
    // Kill comes here as well; it has noted no steps, so nothing is undone.
    cutPower();
}

void FaultyDisk::cutPower() {
    // Writes reach the disk in any order. Changes of names reach it in order, so only the latest are lost.
    bool losingNames = true;
    for (auto step = unsynced_.rbegin(); step != unsynced_.rend(); ++step) {
        // For a file's step, 0 keeps the change, 1 tears it, and 2 or 3 undo it whole. The first
        // name step to roll 0 ends the loss of names, and all older ones stay.
        const unsigned dice = random_() % 4;
        losingNames = losingNames && (step->file || dice > 0);
        if (step->file ? dice > 0 : losingNames)
            step->undo(dice == 1);
    }
    // On a share, what the power cut leaves must reach the server before the process dies.
    for (const Step& step : unsynced_) {
        if (step.file && real().onShare(step.file->path().parent_path()))
            step.file->sync();
    }
    // SIGKILL lets no destructor or handler run. The abort is there because raise() may return as
    // far as the compiler knows.
    std::raise(SIGKILL);
    std::abort();
}

void FaultyDisk::rememberName(const Path& path, const Path& movedFrom) {
    if (fault_ != Fault::PowerCut || fs::is_directory(path))
        return;
    // The open handle keeps the replaced file's contents readable after its name is gone, so the
    // undo can write them back.
    std::shared_ptr<File> replaced = isThere(path) ? real().open(path, OpenMode::Read) : nullptr;
    const auto undo = [=](bool) {
        if (!movedFrom.empty()) {
            fs::create_directories(movedFrom.parent_path());
            fs::rename(path, movedFrom);
        }
        fs::remove(path);
        if (!replaced)
            return;
        std::string bytes(replaced->size(), '\0');
        replaced->read(0, bytes);
        fs::create_directories(path.parent_path());
        real().open(path, OpenMode::Create)->write(0, bytes);
    };
    unsynced_.push_back({nullptr, path.parent_path(), undo});
}

std::unique_ptr<File> FaultyDisk::open(const Path& path, OpenMode mode) {
    call("open", path);
    // Only a mode that can create, on a name not yet there, makes a new name to be noted.
    if (mode != OpenMode::Read && mode != OpenMode::Write && !isThere(path)) {
        if (full())
            throw FileError(path, "磁碟空間不足");
        rememberName(path);
    }
    return std::make_unique<FaultyFile>(*this, real().open(path, mode));
}

bool FaultyDisk::onShare(const Path& folder) {
    return real().onShare(folder);
}

EntryKind FaultyDisk::kindOf(const Path& path) {
    call("kindOf", path);
    return real().kindOf(path);
}

std::vector<std::string> FaultyDisk::list(const Path& folder) {
    call("list", folder);
    return real().list(folder);
}

void FaultyDisk::rename(const Path& from, const Path& to) {
    call("rename", to);
    if (!fs::is_directory(from))
        rememberName(to, from);
    real().rename(from, to);
}

void FaultyDisk::remove(const Path& path) {
    call("remove", path);
    if (isThere(path))
        rememberName(path);
    real().remove(path);
}

void FaultyDisk::makeFolder(const Path& path) {
    call("makeFolder", path);
    real().makeFolder(path);
}

void FaultyDisk::syncFolder(const Path& path) {
    call("syncFolder", path);
    // Names reach the disk in order: all up to this folder's last change are safe.
    const auto last = std::ranges::find(unsynced_.rbegin(), unsynced_.rend(), path, &Step::folder).base();
    unsynced_.erase(std::remove_if(unsynced_.begin(), last, [](const Step& step) { return !step.file; }), last);
}

} // namespace revoz
