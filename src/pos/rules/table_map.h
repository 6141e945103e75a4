// What the table map's clicks read and write: the seat lock, the checkout lock, moving an order, and splitting a
// table and undoing it. Each runs inside one write (table_store.h).
#pragma once

#include "pos/rules/table_store.h"

namespace revoz::pos {

/// A table's row by area and number, or by area and key.
std::optional<Row> tableByNumber(RowSource& source, const Text& area, const Text& tableno);
std::optional<Row> tableByKey(RowSource& source, const Text& area, std::int64_t key);

/// Takes the seat lock for `identity` unless somebody holds it: one conditional update. False when it was held.
bool takeSeat(MapStore& store, const Text& area, const Text& tableno, const Text& identity);
void releaseSeat(MapStore& store, const Text& area, const Text& tableno);
/// Turns the checkout lock over; the new value.
int toggleCheckoutLock(MapStore& store, const Text& area, const Text& tableno, int was);

/// Moves the order of a table to an empty one: its heads, the source's state and the target's, together. False, with
/// nothing written, when the target is no longer empty. The tables are found by number alone.
bool moveOrder(MapStore& store, const Text& source, const Text& tradeno, const Text& target);

/// One table as the split form gives it.
struct SplitPlace {
    Text tableno;
    Decimal top, left, width, height, people, usetime, prncond;
};
/// A table that the split added, with its key.
struct AddedTable {
    std::int64_t key;
    SplitPlace place;
};
/// Makes `main` the main table of a group of the given places (one of which is the main table's own), and adds the
/// others as new tables of its area with keys above both the area's counter and its highest key.
std::vector<AddedTable> splitTable(MapStore& store, const Row& main, const std::vector<SplitPlace>& places);

/// Undoing a split at the main table: the added tables are deleted and the main table cleared. A table of the group
/// that is dining or awaiting checkout refuses it, and nothing is written.
struct Undone {
    std::optional<Text> refusedBy; ///< the table that refused
    Text refusedIn;                ///< the state it refused in
    std::vector<std::int64_t> removed;
};
Undone undoSplit(MapStore& store, const Text& area, std::int64_t mainKey);

/// Whether a state stops an undo.
bool unpaid(const Text& state);

} // namespace revoz::pos

namespace revoz::pos {

/// The light edition's table k in its area's row.
struct LightPlace {
    Text area;
    std::int64_t key = 0;
};
/// The area of a light table: the first character of its number.
Text lightArea(const Text& tableno);
/// Whether the area's row has the fields of table k.
bool hasTable(const Row& area, std::int64_t key);
/// The light edition's move: the heads, then the target's arrival, diners and amount, taken only while its arrival
/// is still blank, then the source's cleared. False, with nothing written, when the target is taken or missing.
bool moveLightOrder(MapStore& store, const LightPlace& source, const Text& tradeno, const LightPlace& target,
                    const Text& targetNumber);

} // namespace revoz::pos
