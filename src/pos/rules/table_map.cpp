/*
 * Carries out what the table map does to its tables: finding them, holding and releasing a seat,
 * locking checkout, moving an order, and splitting a table and joining it again. Rows are read
 * through a RowSource and changed through a MapStore, whose update takes conditions and returns a
 * count; a count of 0 is how a function learns that the table was no longer as it expected. Where
 * several rows change, the step that can be refused comes first and the rest follows only if it
 * succeeds. The last functions do the move for lightTstable, where one row holds a whole area and
 * each table has its own columns.
 */
#include "pos/rules/table_map.h"

#include "pos/rules/table_display.h"
#include "pos/rules/table_map_tables.h"

#include <algorithm>

namespace revoz::pos {

std::optional<Row> tableByNumber(RowSource& source, const Text& area, const Text& tableno) {
    return source.first(tstable, {{tstable.areano, area}, {tstable.tableno, tableno}});
}

std::optional<Row> tableByKey(RowSource& source, const Text& area, std::int64_t key) {
    return source.first(tstable, {{tstable.areano, area}, {tstable.pkno, Decimal(key)}});
}

// The test for a free seat and the taking of it are one update, so no earlier reading of the row
// decides. False means that the seat is held or that there is no such table. The holder's name is
// not looked at, so whoever holds the seat is refused as well when asking again.
bool takeSeat(MapStore& store, const Text& area, const Text& tableno, const Text& identity) {
    return store.update(
               tstable,
               {{tstable.areano, area}, {tstable.tableno, tableno}, {tstable.opmark, Decimal(1), Condition::IsNot}},
               {{tstable.opmark, Decimal(1)}, {tstable.opuser, identity}}) > 0;
}

// Clears the mark without checking who set it, so call it only for a seat that takeSeat granted.
void releaseSeat(MapStore& store, const Text& area, const Text& tableno) {
    store.update(tstable, {{tstable.areano, area}, {tstable.tableno, tableno}},
                 {{tstable.opmark, Decimal(0)}, {tstable.opuser, Text()}});
}

// The new state follows from the caller's `was`, not from the stored row: 1 becomes 0, and any
// other value becomes 1. It is returned whether or not a row was changed.
int toggleCheckoutLock(MapStore& store, const Text& area, const Text& tableno, int was) {
    const int now = was == 1 ? 0 : 1;
    store.update(tstable, {{tstable.areano, area}, {tstable.tableno, tableno}}, {{tstable.paylock, Decimal(now)}});
    return now;
}

// Tables are found by number alone here, without an area, so the number must be enough to tell
// them apart. False means that the source was not found or the target was not empty, and then
// nothing has been changed.
bool moveOrder(MapStore& store, const Text& source, const Text& tradeno, const Text& target) {
    const std::optional<Row> from = store.source().first(tstable, {{tstable.tableno, source}});
    if (!from)
        return false;
    // The values are copied out of the source before any write, since the source is blanked at the
    // end.
    const Changes carried{{tstable.intime, (*from)[tstable.intime]},
                          {tstable.inpeople, (*from)[tstable.inpeople]},
                          {tstable.tamount, (*from)[tstable.tamount]},
                          {tstable.btableno, (*from)[tstable.btableno]},
                          {tstable.prncond, (*from)[tstable.prncond]},
                          {tstable.nowcond, (*from)[tstable.nowcond]},
                          {tstable.savemark, Decimal(0)}};
    // The target is taken only while it is still empty, whatever the map showed.
    if (store.update(tstable, {{tstable.tableno, target}, {tstable.nowcond, Text(), Condition::IsBlank}}, carried) == 0)
        return false;
    // Only once the target is taken does the order point to it, and the source is emptied last.
    store.update(toutp, {{toutp.tradeno, tradeno}}, {{toutp.deskno, target}});
    store.update(tstable, {{tstable.tableno, source}},
                 {{tstable.nowcond, Text()},
                  {tstable.intime, Text()},
                  {tstable.btableno, Text()},
                  {tstable.inpeople, Decimal(0)},
                  {tstable.tamount, Decimal(0)},
                  {tstable.prncond, Decimal(0)},
                  {tstable.savemark, Decimal(0)}});
    return true;
}

// Splits a table into the given places. The place with the main table's own number updates the
// existing row, and each other place becomes a new row. All of them carry the main table's key in
// mpkno, which is how undoSplit finds the group again.
std::vector<AddedTable> splitTable(MapStore& store, const Row& main, const std::vector<SplitPlace>& places) {
    const Text area = main[tstable.areano];
    const Text number = main[tstable.tableno].trimmed();
    const Decimal key = main[tstable.pkno];
    std::int64_t highestKey = 0, highestLine = 0;
    for (const Row& row : store.source().rows(tstable, {{tstable.areano, area}})) {
        highestKey = std::max(highestKey, row[tstable.pkno].toInt());
        highestLine = std::max(highestLine, row[tstable.line_no].toInt());
    }
    // This must use the same test as the loop below, or the new tables would not fit the number of
    // keys asked for.
    const int adding = int(std::count_if(places.begin(), places.end(),
                                         [&](const SplitPlace& p) { return p.tableno.trimmed() != number; }));
    // newKeys gives the last key of the block: with 12 as the highest key and 2 tables to add, 14
    // leads to 14 - 2 + 1 = 13, and the tables get 13 and 14. No keys are asked for when nothing
    // is added.
    const std::int64_t first = adding > 0 ? store.newKeys(area, highestKey, adding) - adding + 1 : 0;
    std::vector<AddedTable> added;
    for (const SplitPlace& place : places) {
        if (place.tableno.trimmed() == number) {
            // The main table keeps its own position in tbtop and the fields beside it; the split
            // position goes into the act fields, which undoSplit sets back to 0. Its mpkno is its
            // own key, so that it belongs to the group too.
            store.update(tstable, {{tstable.areano, area}, {tstable.pkno, key}},
                         {{tstable.sonmark, Decimal(0)},
                          {tstable.dpmark, Decimal(1)},
                          {tstable.tablebind, Decimal(2)},
                          {tstable.acttop, place.top},
                          {tstable.actleft, place.left},
                          {tstable.actheight, place.height},
                          {tstable.actwidth, place.width},
                          {tstable.mtableno, number},
                          {tstable.mpkno, key}});
            continue;
        }
        // Counting the tables added so far, and not the places passed, leaves no gap in the keys
        // or line numbers wherever the main table stands in the list.
        const std::int64_t newKey = first + std::int64_t(added.size());
        Row row = tstable.blankRow();
        // Type, colour, font and allowed time come from the main table, seats and position from
        // the place. The state is not set, so the new table starts with the blank one and counts
        // as empty. A sonmark of 1 tells it from the main table, which has 0.
        row.set(tstable.areano, area)
            .set(tstable.pkno, Decimal(newKey))
            .set(tstable.line_no, Decimal(highestLine + std::int64_t(added.size()) + 1))
            .set(tstable.tableno, place.tableno.trimmed())
            .set(tstable.tbtype, main[tstable.tbtype])
            .set(tstable.tbcolor, main[tstable.tbcolor])
            .set(tstable.tbfont, main[tstable.tbfont])
            .set(tstable.usetime, main[tstable.usetime])
            .set(tstable.tbpamt, place.people)
            .set(tstable.tbtop, place.top)
            .set(tstable.tbleft, place.left)
            .set(tstable.tbwidth, place.width)
            .set(tstable.tbheight, place.height)
            .set(tstable.acttop, place.top)
            .set(tstable.actleft, place.left)
            .set(tstable.actwidth, place.width)
            .set(tstable.actheight, place.height)
            .set(tstable.mpkno, key)
            .set(tstable.mtableno, number)
            .set(tstable.sonmark, Decimal(1))
            .set(tstable.dpmark, Decimal(1))
            .set(tstable.tablebind, Decimal(2));
        store.insert(tstable, row);
        added.push_back({newKey, place});
    }
    return added;
}

// Reserved and checked-out tables do not count as unpaid, so they do not stop undoSplit.
bool unpaid(const Text& state) {
    return state.trimmed() == states::dining || state.trimmed() == states::awaitingCheckout;
}

Undone undoSplit(MapStore& store, const Text& area, std::int64_t mainKey) {
    std::vector<Row> group = store.source().rows(tstable, {{tstable.areano, area}, {tstable.mpkno, Decimal(mainKey)}});
    // Highest table number first, so a refusal names the highest-numbered unpaid table of the
    // group.
    std::stable_sort(group.begin(), group.end(),
                     [](const Row& a, const Row& b) { return b[tstable.tableno] < a[tstable.tableno]; });
    Undone undone;
    // The whole group is checked before anything is written, so a refusal leaves the split as it
    // was and `removed` empty.
    for (const Row& row : group)
        if (unpaid(row[tstable.nowcond])) {
            undone.refusedBy = row[tstable.tableno].trimmed();
            undone.refusedIn = row[tstable.nowcond].trimmed();
            return undone;
        }
    for (const Row& row : group) {
        const Decimal key = row[tstable.pkno];
        // The main table's row stays and is reset to an empty, unsplit table; the rows of the
        // others are deleted and their keys reported.
        if (key == Decimal(mainKey)) {
            store.update(tstable, {{tstable.areano, area}, {tstable.pkno, key}},
                         {{tstable.dpmark, Decimal(0)},
                          {tstable.tablebind, Decimal(0)},
                          {tstable.acttop, Decimal(0)},
                          {tstable.actleft, Decimal(0)},
                          {tstable.actheight, Decimal(0)},
                          {tstable.actwidth, Decimal(0)},
                          {tstable.nowcond, Text()},
                          {tstable.intime, Text()},
                          {tstable.inpeople, Decimal(0)},
                          {tstable.tamount, Decimal(0)}});
        } else {
            store.remove(tstable, {{tstable.areano, area}, {tstable.pkno, key}});
            undone.removed.push_back(key.toInt());
        }
    }
    return undone;
}

} // namespace revoz::pos

namespace revoz::pos {

// The area is the first character of the number, so "A12" lies in "A"; a blank number gives a
// blank area.
Text lightArea(const Text& tableno) {
    const QString number = tableno.trimmed().str();
    return Text(number.left(1));
}

// A table exists in an area when the row has all three of its columns. The key is checked first,
// because the column names are built from it.
bool hasTable(const Row& area, std::int64_t key) {
    return key > 0 && area.shape().find(LightTstableTable::ttime(int(key))) &&
           area.shape().find(LightTstableTable::tmqty(int(key))) &&
           area.shape().find(LightTstableTable::tamo(int(key)));
}

// Works like moveOrder, but writes to the columns of one table inside an area's row. Source and
// target may share an area, since their columns differ.
bool moveLightOrder(MapStore& store, const LightPlace& source, const Text& tradeno, const LightPlace& target,
                    const Text& targetNumber) {
    const std::optional<Row> from = store.source().first(lightTstable, {{lightTstable.areano, source.area}});
    const std::optional<Row> to = store.source().first(lightTstable, {{lightTstable.areano, target.area}});
    // Both tables must be there before their columns are used below.
    if (!from || !to || !hasTable(*from, source.key) || !hasTable(*to, target.key))
        return false;
    const int s = int(source.key), t = int(target.key);
    using L = LightTstableTable;
    // A blank time marks the target as free. The condition is part of the update, so a target
    // taken since the row was read gives 0, and neither the order nor the source is touched.
    if (store.update(lightTstable, {{lightTstable.areano, target.area}, {L::ttime(t), Text(), Condition::IsBlank}},
                     {{L::ttime(t), from->value(L::ttime(s))},
                      {L::tmqty(t), from->value(L::tmqty(s))},
                      {L::tamo(t), from->value(L::tamo(s))}}) == 0)
        return false;
    store.update(toutp, {{toutp.tradeno, tradeno}}, {{toutp.deskno, targetNumber}});
    store.update(lightTstable, {{lightTstable.areano, source.area}},
                 {{L::ttime(s), Text()}, {L::tmqty(s), Decimal(0)}, {L::tamo(s), Decimal(0)}});
    return true;
}

} // namespace revoz::pos
