// The lock file of a data folder. It never moves, and all locks on it end with their process.
//
// One reader/writer lock covers all databases; a waiting writer goes before new readers. Further bytes tell who is
// in the data and who has which table open. The file's content is a note from one holder of the lock to the next.
#pragma once

#include "platform/os/file_system.h"

namespace revoz {

class Table;

class DataLock {
public:
    static constexpr const char* fileName = "DATA.LCK";

    struct Note {
        std::uint64_t generation = 0; ///< changes whenever whole files are replaced
        bool unfinished = false;      ///< a commit was begun and not seen through
    };

    explicit DataLock(const Path& folder);

    /// Waits as long as it takes.
    void acquire(LockKind kind);
    void release() noexcept;

    Note readNote();
    void writeNote(Note note);

    /// Shared: "I am in the data". Exclusive: "nobody else is". Both last as long as this object.
    bool tryEnter(LockKind kind);
    bool othersInside();
    bool tryOpen(const Table& table, LockKind kind);
    bool openedExclusivelyByOthers(const Table& table);

private:
    std::unique_ptr<File> file_;
};

} // namespace revoz
