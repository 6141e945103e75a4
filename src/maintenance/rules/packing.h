// The maintenance pass: deleted rows and unused memos go, and containers and tags are made anew from the rows.
#pragma once

#include "platform/tables/data_folder.h"

namespace revoz {

using Tables = std::vector<const Table*>;

/// The 23 tables that maintenance and the structure update visit, in their order, and that emptying or loading the
/// sample company fills anew.
Tables maintainedTables();
/// The tables of CR: maintenance rebuilds their tags and the structure update reshapes them, always with their rows.
Tables carriedTables();
/// The folder's databases that hold any of these tables, in the order of the tables.
std::vector<const Database*> databasesOf(const DataFolder& data, const Tables& tables);

struct Packing {
    Tables tables;
    /// Which of them lose all their rows.
    std::function<bool(const Table&)> empties = [](const Table&) { return false; };
    /// Runs outside the data lock.
    std::function<void(const Table&)> afterTable = [](const Table&) {};
};

/// Changes nothing while anybody is in the data, or when a table is missing or has another structure.
void packTables(DataFolder& data, const Packing& packing);

} // namespace revoz
