// The lock file of a data folder. It never moves, and all locks on it end with their process.
//
// One reader/writer lock covers all databases; a waiting writer goes before new readers. Further bytes tell who is
// in the data, who has which table open, and which workstations run the program. The file's first bytes are a note
// from one holder of the lock to the next, always synced, since on a share a client that dies loses what it did not
// send; behind the note each running workstation has a slot.
#pragma once

#include "platform/os/file_system.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace revoz {

class Table;

/// The lock turned out not to be ours any more, as after the share's server restarted: what was being saved is not.
class LockLost : public FileError {
public:
    explicit LockLost(const Path& path)
        : FileError(path, "與資料夾的連線中斷,資料鎖定已遺失,這次存檔沒有完成,請重新存檔") {}
};

/// A share whose locks stay on each client: every workstation would get every lock, and data would be lost.
class LocksStayLocal : public FileError {
public:
    explicit LocksStayLocal(const Path& path)
        : FileError(path, "資料夾所在的網路磁碟不把檔案鎖定傳給其他工作站(鎖定只在各自的電腦有效),"
                          "多台工作站同時使用會遺失資料,程式無法在此資料夾執行;請改用能跨工作站鎖定的共用方式") {}
};

class DataLock {
public:
    static constexpr const char* fileName = "DATA.LCK";

    struct Note {
        std::uint64_t generation = 0; ///< changes whenever whole files are replaced
        bool unfinished = false;      ///< a commit was begun and not seen through
    };

    explicit DataLock(const Path& folder);

    /// Waits as long as it takes, or as long as the patience lasts: false when it ran out, and then nothing is held
    /// nor awaited. An exclusive holder leaves a token of its own in the note.
    bool acquire(LockKind kind, std::optional<std::chrono::milliseconds> patience = {});
    /// Whether a lock of this kind would be had at once; a look that neither waits nor takes anything.
    bool looksFree(LockKind kind);
    /// False when the lock's state is unknown, as after a share's server restarted: then drop this object, whose
    /// locks all end with its file.
    bool release() noexcept;
    /// Throws LockLost unless this exclusive holding is still ours: the token is the one we left, and a second
    /// file sees the lock taken.
    void confirmHeld();

    Note readNote();
    void writeNote(Note note);

    /// Shared: "I am in the data". Exclusive: "nobody else is". Both last as long as this object.
    bool tryEnter(LockKind kind);
    bool othersInside();
    bool tryOpen(const Table& table, LockKind kind);
    bool openedExclusivelyByOthers(const Table& table);

private:
    friend class Attendance;

    std::unique_ptr<File> file_;
    std::unique_ptr<File> witness_; ///< a second look at the lock, opened when first needed
    std::uint64_t token_ = 0;
    bool onShare_;
    bool holding_ = false;
};

/// This workstation runs the program on the folder: a slot in the lock file, under a lock of its own, with a beat
/// that a thread renews every second. While it lasts, maintenance elsewhere knows that this workstation is there,
/// with or without a form open. A slot that beats while its lock looks free shows that the share's locks stay on
/// each client.
class Attendance {
public:
    /// Throws LocksStayLocal when another workstation's slot beats while its lock looks free, and FileInUse when
    /// every slot is taken.
    /// A start that finds a slot claimed by a workstation that may have died watches it for a few seconds, and tells
    /// `watching` with true as that begins and with false when it is over.
    explicit Attendance(const Path& folder, const std::function<void(bool watching)>& watching = {});
    Attendance(const Attendance&) = delete;
    /// Clears the slot, so that the next one to take it need not wait to see it still.
    ~Attendance();

    int slot() const { return slot_; }
    /// Whether any other slot's lock is held.
    static bool othersThere(const Path& folder, int ownSlot = -1);

private:
    void beat();

    std::unique_ptr<File> file_;
    std::uint64_t claim_;
    int slot_ = -1;
    std::uint32_t beats_ = 0;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread beating_;
};

} // namespace revoz
