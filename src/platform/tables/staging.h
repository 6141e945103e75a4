// Replacing whole files of a data folder, all or none.
//
// The new files are built and synced in a subfolder. Then one list of moves and removals is written; from that moment
// the replacement has happened, and whoever takes the data lock next carries out what is left of the list.
#pragma once

#include "platform/tables/table.h"
#include "platform/tables/table_writer.h"

namespace revoz {

class Staging {
public:
    /// A new file for the table, with a new id. Call finish() on it.
    TableWriter table(const Table& table);
    /// An empty container; the tags are built from the rows when the tables are next used.
    void container(const Database& database);
    /// A copy of any file; without a name, under its own.
    void copy(const Path& source, const std::string& name = {});
    /// A file of the data folder that is to go, unless a staged one takes its place.
    void remove(const std::string& name) { removals_.push_back(name); }

    /// Whether a name in a data folder is the engine's own, and no part of the data: copies leave those out.
    static bool isWorkFile(std::string_view name);
    /// Whether a replacement there was cut short, so that the folder holds old and new files until its next use.
    static bool hasList(const Path& dataFolder);

private:
    friend class DataFolder;

    /// Starts with an empty subfolder.
    explicit Staging(const Path& dataFolder);
    void writeList();
    void abandon() noexcept;
    static void carryOutList(const Path& dataFolder);

    Path dataFolder_;
    Path folder_;
    std::vector<std::string> removals_;
};

} // namespace revoz
