// A workstation that dies in the program, for the start that comes after it.
#pragma once

#include "platform/tables/data_folder.h"
#include "platform/tables/data_lock.h"
#include "schema/ck.h"
#include "schema/databases.h"
#include "support/faulty_disk.h"
#include "support/processes.h"

namespace revoz {

/// Dies, in a process of its own, between a commit's first note and its last, in the installation in `folder`; true
/// when it did so. It leaves its slot claimed and the note unfinished.
inline bool dieInASave(const Path& folder) {
    Child crashed([&] {
        DataFolder data(folder / "data", allDatabases());
        data.attend();
        DataLock lock(folder / "data");
        lock.acquire(LockKind::Exclusive);
        lock.writeNote({lock.readNote().generation, true});
        std::_Exit(0);
        return 0;
    });
    return crashed.wait() == 0;
}

/// Dies as the above, in a pack of the received cheques, once its list of files to swap in is written and before
/// any of it is carried out. It leaves its slot claimed and the list in the data folder.
inline bool dieInAPack(const Path& folder) {
    Child crashed([&] {
        FaultyDisk disk;
        bool listed = false;
        disk.before = [&](std::string_view call, const Path& path) {
            if (listed)
                std::_Exit(0);
            listed = call == "rename" && path.filename() == "SWAP.LST";
        };
        DataFolder data(folder / "data", allDatabases());
        data.attend();
        data.pack(checkin);
        return 1;
    });
    return crashed.wait() == 0;
}

} // namespace revoz
