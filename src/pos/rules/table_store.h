// Writing the table map's rows on either path. A click's writes go into one write: one transaction of the data folder,
// or one transaction on the server; whatever throws out of it leaves nothing written. A change that must not
// overwrite somebody else's is a conditional update, and its row count tells whether it held.
#pragma once

#include "pos/rules/row_source.h"

namespace revoz::pos {

/// What a row must hold to be changed: a value, anything but a value, or a blank text.
struct Condition {
    enum Test { Is, IsNot, IsBlank };
    AnyField field;
    Value value;
    Test test = Is;
};
using Changes = std::vector<Equal>;

class MapStore {
public:
    virtual ~MapStore() = default;
    /// Reads as they stand inside the write.
    virtual RowSource& source() = 0;
    /// The number of rows changed.
    virtual int update(const Table& table, const std::vector<Condition>& where, const Changes& changes) = 0;
    virtual void insert(const Table& table, const Row& row) = 0;
    virtual int remove(const Table& table, const std::vector<Condition>& where) = 0;
    /// Gives `count` new keys in an area: its counter is raised to `highest` when below it, then by `count`, and
    /// the area gets a counter row when it has none. Returns the last key given.
    virtual std::int64_t newKeys(const Text& area, std::int64_t highest, int count) = 0;
};

/// Runs `work` as one write.
using MapWrite = std::function<void(const std::function<void(MapStore&)>&)>;
MapWrite fileWrite(DataFolder& data);
/// On the server, in a transaction of its own, after which the connection is back to automatic commits.
MapWrite serverWrite(RemoteConnection& connection, ServerNames names);

/// Whether a stored row meets the conditions; texts compare trimmed.
bool meets(const Row& row, const std::vector<Condition>& where);

} // namespace revoz::pos
