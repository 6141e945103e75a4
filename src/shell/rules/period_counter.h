// One kind of document's last-issued numbers in the counter table, as an administrator sees and overwrites them.
#pragma once

#include "platform/tables/data_folder.h"

namespace revoz {

struct PeriodCounter {
    DataFolder& data;
    TextField counter;
    /// The leading bytes of a value that name its period.
    int periodLength;

    /// No text when the period has no counter.
    Text lastIssued(const Text& period) const;
    /// Stores the value, unchecked, as the counter of its own period. For a period that has none yet it asks
    /// `mayAdd`, outside the data lock.
    void store(const Text& value, const std::function<bool()>& mayAdd) const;

private:
    std::optional<Row> rowOf(Reader& db, const Text& period) const;
};

} // namespace revoz
