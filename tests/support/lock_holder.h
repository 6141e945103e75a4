// Another workstation, in a process of its own, that holds the data lock while told to.
#pragma once

#include "platform/tables/data_lock.h"
#include "support/processes.h"

#include <memory>

namespace revoz {

/// Takes the data lock at "take" and lets it go at "let go".
inline Station lockHolder(const Path& data) {
    return Station([data] {
        auto lock = std::make_shared<DataLock>(data);
        return [lock](const std::string& act) {
            if (act == "take")
                lock->acquire(LockKind::Exclusive);
            else
                lock->release();
            return std::string();
        };
    });
}

} // namespace revoz
