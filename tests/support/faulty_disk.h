// A disk that goes wrong on cue. While one exists, all of the program's file access crosses it.
#pragma once

#include "platform/os/file_system.h"

#include <functional>
#include <map>
#include <random>

namespace revoz {

class FaultyDisk : public FileSystem {
public:
    enum class Fault {
        None,
        FailOnce, ///< the nth call fails
        DiskFull, ///< from the nth call on, nothing can grow; a write stores what fits
        Kill,     ///< the process is killed in the nth call, half way through a write
        PowerCut, ///< as Kill, and of all that was not synced, any part is lost or torn
    };

    /// Calls count from 1. For the last two faults, use it in a Child. `luck` varies what a power cut takes.
    explicit FaultyDisk(Fault fault = Fault::None, int nth = 0, int luck = 0);
    ~FaultyDisk() override;

    /// Whether the nth call came. When it did not, every n has been tried.
    bool struck() const { return calls_ >= nth_; }
    int calls() const { return calls_; }
    /// Loses power now, after the last call.
    [[noreturn]] void cutPower();
    /// Sees each call before it is made, such as ("write", path). It can wait, or throw.
    std::function<void(std::string_view call, const Path&)> before;

    std::unique_ptr<File> open(const Path& path, OpenMode mode) override;
    EntryKind kindOf(const Path& path) override;
    std::vector<std::string> list(const Path& folder) override;
    void rename(const Path& from, const Path& to) override;
    void remove(const Path& path) override;
    void makeFolder(const Path& path) override;
    void syncFolder(const Path& path) override;
    bool onShare(const Path& folder) override;

private:
    class FaultyFile;

    /// What a power cut can take back. A file's steps are safe once it is synced, a name's once its folder is.
    struct Step {
        std::shared_ptr<File> file;
        Path folder;
        std::function<void(bool torn)> undo;
    };

    void call(std::string_view name, const Path& path, const std::function<void()>& half = {});
    bool full() const { return fault_ == Fault::DiskFull && struck(); }
    void rememberName(const Path& path, const Path& movedFrom = {});

    Fault fault_;
    int nth_;
    int calls_ = 0;
    std::vector<Step> unsynced_;
    std::mt19937 random_;
};

} // namespace revoz
