// The structure update: the databases are made anew as they are declared, and their rows reloaded by field name.
//
// All is built aside and swapped in at once, so the data is wholly as it was until it is wholly new.
#pragma once

#include "core/context.h"
#include "maintenance/rules/packing.h"

namespace revoz {

/// Whether the entry is "BAK\", in any letter case.
bool namesBackup(const QString& entry);

struct StructureUpdate {
    /// "BAK\" and "SMP\" are those folders of the working folder. Any other entry stands directly before each table's
    /// name, seen from `data`. Without one, the tables stay empty.
    std::optional<QString> source;
    /// Whether `bak` gets a copy of the data first. It always does when rows are to be read from there.
    bool backUp = false;
    /// The tables that come from the source. All others of the four databases keep their rows.
    Tables tables = maintainedTables();

    // These may run under the data lock, and so must only paint.
    std::function<void()> backingUp = [] {};
    std::function<void()> reloading = [] {};
    std::function<void(const Table&)> afterTable = [](const Table&) {};
};

/// Throws, with the data unchanged, while anybody is in it, and when the source holds none of the tables, is the data
/// itself, cannot be read, or has a value that does not fit.
void updateStructure(Context& context, const StructureUpdate& update);

} // namespace revoz
