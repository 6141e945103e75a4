// The containers and tables of a data folder that this workstation has open. Each is opened when first needed, so a
// damaged file stands only in the way of those who need it. All use is under the data lock.
#pragma once

#include "platform/tables/stored_table.h"

namespace revoz {

class SqlEngine;

class OpenFiles {
public:
    OpenFiles(Path folder, const std::vector<const Database*>& databases);
    ~OpenFiles();

    const std::vector<const Database*>& databases() const { return databases_; }

    /// A new holding of the lock begins: every table is verified again before its next use.
    void begin(LockKind kind);
    /// Drops whatever was not committed.
    void rollback();

    StoredTable& verified(const Table& table);
    void repair(const Table& table, bool rebuildTags);
    std::vector<StoredTable*> changedTables();
    SqlEngine& sql();

private:
    struct OpenTable {
        std::unique_ptr<StoredTable> stored;
        std::uint64_t verifiedIn = 0;
    };

    OpenTable& open(const Table& table);
    Container& containerOf(const Table& table);

    Path folder_;
    const std::vector<const Database*>& databases_;
    std::map<const Database*, std::unique_ptr<Container>> containers_;
    std::map<std::string_view, OpenTable> tables_;
    std::unique_ptr<SqlEngine> sql_;
    std::uint64_t holding_ = 0;
    bool writing_ = false;
};

} // namespace revoz
