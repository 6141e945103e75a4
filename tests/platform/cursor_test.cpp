/*
 * Tests how rows are read, walked, edited and saved through cursors, and how SQL selects them. A
 * cursor collects edits on its own side; they reach the files only when it is stored inside a
 * write transaction, where changes made meanwhile by the second ledger, `elsewhere`, may cause a
 * conflict. The cursor tests start from the same four rows, whose names 1 to 4 give the order in
 * which they were added, so a walk reads as a string such as "2134".
 */
#include "platform/ledger.h"
#include "platform/tables/table_cursor.h"

namespace revoz {
namespace {

const View head_v = editableView("head_v", head.code);
const View head_sv = lookupView("head_sv", head.code, {head.code, head.name});
const View line_v = detailView("line_v", line.code, line.no);

// Visits the rows forwards, backwards and by position, and checks that all three agree. The
// backward walk puts each name in front, so its string also reads forwards. It moves the cursor,
// so callers must seek or move before relying on the current row.
std::string walk(Cursor& cursor) {
    std::string forward, backward, byPosition;
    for (bool more = cursor.first(); more; more = cursor.next())
        forward += cursor[head.name].bytes();
    for (bool more = cursor.last(); more; more = cursor.previous())
        backward.insert(0, cursor[head.name].bytes());
    for (int at = 0; at < cursor.count(); ++at)
        byPosition += cursor.at(at)[head.name].bytes();
    EXPECT_EQ(backward, forward);
    EXPECT_EQ(byPosition, forward);
    return forward;
}

class Cursors : public LedgerTest {
protected:
    Cursors() {
        data.add(head,
                 {aHead("B", "1", 30), aHead("GONE"), aHead("A", "2", 20), aHead("B", "3", 20), aHead("D", "4", 10)});
        // The removed row lies between the others, so every walk also has to pass over a deleted
        // record.
        data.remove("GONE");
    }

    void store(Cursor& cursor, Force force) {
        data.write([&](Transaction& db) { cursor.store(db, force); });
    }
};

using Walks = LedgerTest;

// A walk lends each row the bytes of its buffer; a copy, or a change, must take them over.
TEST_F(Walks, ARowFromAWalkKeepsItsValuesWhenCopiedAndChangesOnlyItself) {
    std::vector<Row> many;
    for (int i = 0; i < 6000; ++i) // several buffers' worth
        many.push_back(aHead(Text(std::to_string(i).c_str()), Text(("名" + std::to_string(i)).c_str()), i));
    data.add(head, many);
    const auto [kept, seen] = data.read([&](Reader& db) {
        std::vector<Row> kept;
        int seen = 0;
        for (const Row& row : db.all(head)) {
            if (seen % 1000 == 0)
                kept.push_back(row);
            Row changed = row;
            changed.set(head.name, "改");
            EXPECT_EQ(row[head.name], ("名" + std::to_string(seen)).c_str()) << seen;
            EXPECT_EQ(row[head.amount], seen);
            ++seen;
        }
        return std::pair{kept, seen};
    });
    // The kept rows are numbers 0, 1000 and so on to 5000. They are compared after the read has
    // ended, so they can hold only if each copy owns its bytes.
    EXPECT_EQ(seen, 6000);
    ASSERT_EQ(kept.size(), 6u);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i][head.name], ("名" + std::to_string(i * 1000)).c_str());
}

TEST_F(Cursors, TablesViewsAndResultSetsMoveAlike) {
    TableCursor table(data, head), view(data, head_v);
    ViewBuffer buffer(data, head_v);
    EXPECT_EQ(walk(table), "1234");
    for (Cursor* cursor : std::initializer_list<Cursor*>{&table, &view, &buffer}) {
        cursor->setOrder(head.amount); // it has no tag
        // Amounts 10, 20, 20, 30 belong to names 4, 2, 3, 1; the two equal amounts stay in the
        // order they were added. Seeking 15 with `Nearest` therefore lands on "2", the first row
        // at 20.
        EXPECT_EQ(walk(*cursor), "4231");
        EXPECT_TRUE(cursor->seek(15, Match::Nearest));
        EXPECT_EQ((*cursor)[head.name], "2");

        cursor->setOrder(head.code);
        EXPECT_EQ(walk(*cursor), "2134");
        EXPECT_TRUE(cursor->seek("B"));
        EXPECT_EQ(cursor->position(), 1);
        EXPECT_TRUE(cursor->seek("C", Match::Nearest));
        EXPECT_EQ((*cursor)[head.code], "D");
        // An exact seek that fails leaves the cursor past the end, where fields read as blank,
        // whereas `Nearest` goes to the next higher key.
        EXPECT_FALSE(cursor->seek("C"));
        EXPECT_TRUE(cursor->pastEnd());
        EXPECT_EQ((*cursor)[head.code], "");
    }
}

TEST_F(Cursors, AViewAsksForItsParameterAtEachRequery) {
    Text from = "B";
    // The lambda captures `from` by reference, so changing the variable has no effect until the
    // next requery asks for it. The lookup lists codes from the parameter upwards: "B" gives 1, 3
    // and 4.
    TableCursor lookup(data, head_sv, [&] { return from; });
    EXPECT_EQ(walk(lookup), "134");
    EXPECT_FALSE(lookup.shape().find(head.remarksinfull));
    from = "C";
    lookup.requery();
    EXPECT_EQ(walk(lookup), "4");

    // The detail view matches the whole code, so "AB" stays out for "A", and it sorts by number,
    // so 2 comes before 10 although it was added later.
    data.add(line, {aLine("A", 10), aLine("AB", 1), aLine("A", 2)});
    from = "A";
    ViewBuffer lines(data, line_v, [&] { return from; });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[line.no], 2);
}

TEST_F(Cursors, NothingIsSeenByOthersBeforeTheSave) {
    TableCursor cursor(data, head, head.code);
    int changes = 0;
    const auto listening = cursor.subscribe([&](Cursor::Change) { ++changes; });
    cursor.append();
    cursor.set(head.code, "C");
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(data.find(head.code, "C"));
    EXPECT_EQ(cursor[head.code], "C");

    // Inside the transaction the stored row can already be found. The exception undoes the write
    // but not the edit: the cursor still counts as changed, so the same edit can be stored again
    // below.
    EXPECT_THROW(data.write([&](Transaction& db) {
        cursor.store(db, Force::No);
        EXPECT_TRUE(db.find(head.code, "C"));
        throw Error("changed my mind");
    }),
                 Error);
    EXPECT_FALSE(elsewhere.find(head.code, "C"));
    EXPECT_TRUE(cursor.changed());

    store(cursor, Force::No);
    EXPECT_TRUE(elsewhere.find(head.code, "C"));
    EXPECT_FALSE(cursor.changed());
    // After the save the cursor stands on the new row at its place in the code order, so the next
    // one is "D".
    cursor.next();
    EXPECT_EQ(cursor[head.code], "D");
}

TEST_F(Cursors, AConflictIsAnyChangeForATableAndTheSameFieldForAView) {
    struct Case {
        bool view, sameField;
        Force force;
        bool saved;
    };
    int round = 0;
    for (const Case& c : {Case{false, false, Force::No, false},
                          {true, false, Force::No, true},
                          {true, true, Force::No, false},
                          {false, true, Force::Yes, true},
                          {false, false, Force::Yes, true}}) {
        TableCursor cursor = c.view ? TableCursor(data, head_v) : TableCursor(data, head, head.code);
        // The round number makes both values new each time, so a value left by an earlier round
        // cannot satisfy the checks.
        const Text ours = QString("o%1").arg(++round), theirs = QString("t%1").arg(round);
        cursor.set(head.name, ours);
        elsewhere.change("A", [&](Row& row) { row.set(c.sameField ? head.name : head.remarksinfull, theirs); });
        EXPECT_EQ(errorOf([&] { store(cursor, c.force); }).empty(), c.saved) << round;
        const Row stored = *data.find(head.code, "A");
        EXPECT_EQ(stored[head.name] == ours, c.saved) << round;
        // Even a forced save writes only the edited field: the other station's change to the
        // remarks survives.
        EXPECT_TRUE(c.sameField || stored[head.remarksinfull] == theirs) << round;
    }

    TableCursor cursor(data, head_v);
    cursor.set(head.name, "late");
    elsewhere.remove("A");
    // Force overrides a changed row, but not one that is gone.
    EXPECT_THROW(store(cursor, Force::Yes), Conflict);
}

TEST_F(Cursors, ABufferWritesBackToTheVeryRowsItRead) {
    ViewBuffer rows(data, head_v);
    rows.moveTo(2); // the second B
    rows.set(head.amount, 99);
    rows.moveTo(1);
    rows.remove();
    rows.insert(0);
    rows.set(head.name, "5");
    elsewhere.change("D", [](Row& row) { row.set(head.name, "X"); });
    store(rows, Force::Yes);
    store(rows, Force::Yes); // nothing is left to write
    // Both edits hit the right row although two rows share the code "B". The new row comes last,
    // wherever it stood in the buffer, and "D" keeps the other station's "X" because the buffer
    // never edited it.
    EXPECT_EQ(data.contents(), "A|2||20|F||\nB|3||99|F||\nD|X||10|F||\n|5||0|F||\n");

    rows.clear();
    rows.revert();
    EXPECT_EQ(rows.size(), 4);
}

TEST_F(Cursors, AFieldThatWasNotEditedKeepsItsBytes) {
    const Text odd = Text::fromBytes("\xA2\xCC\x80"); // a second code for 十, and no character at all
    // Makes sure the sample really changes when converted to a string and back; otherwise the test
    // would prove nothing.
    ASSERT_NE(Text::lossy(odd.str()), odd);
    data.change("A", [&](Row& row) { row.set(head.name, odd); });
    TableCursor cursor(data, head_v);
    cursor.set(head.amount, 1);
    // Of the 14 places, four are decimals and one is the point, which leaves nine for digits and
    // sign: ten digits are too many, and so are nine with a minus.
    EXPECT_THROW(cursor.set(head.amount, 1'000'000'000), ValueTooWide);
    EXPECT_THROW(cursor.set(head.amount, -100'000'000), ValueTooWide);
    store(cursor, Force::No);
    EXPECT_EQ((*data.find(head.code, "A"))[head.name], odd);
}

using Sql = LedgerTest;

TEST_F(Sql, SelectsByTagWithBoundValuesAndKeepsEqualRowsInOrder) {
    const Date day(2025, 3, 15);
    data.add(head, {aHead("許'", "台北", "0.1"_dec, day), aHead("B", "50%", "0.2"_dec, day + 1),
                    aHead("許'", "_", 3, day), aHead("C", "", 4)});
    const NumberField added("added", 5);
    const auto amounts = [&](const std::string& where, const std::vector<Reader::Parameter>& parameters) {
        std::vector<Decimal> found;
        for (const Row& row : data.read([&](Reader& db) {
                 return db.select({head.amount, added}, "SELECT amount FROM head " + where, parameters);
             }))
            found.push_back(row[head.amount]);
        return found;
    };
    // Bound values are taken literally: the quote in the code does no harm, and "_" matches only
    // itself. The row without a date counts as earlier than any day, so `day < ?` finds the 4.
    EXPECT_THAT(amounts("WHERE code = ?", {Value("許'")}), ElementsAre("0.1"_dec, 3));
    EXPECT_THAT(amounts("WHERE code = ?", {Value("' OR 1=1")}), IsEmpty());
    EXPECT_THAT(amounts("WHERE day > ? AND day <= ?", {Value(day), Value(day + 1)}), ElementsAre("0.2"_dec));
    EXPECT_THAT(amounts("WHERE day < ?", {Value(day)}), ElementsAre(4));
    EXPECT_THAT(amounts("WHERE contains(name, ?)", {Value("_")}), ElementsAre(3));
    EXPECT_THAT(amounts("WHERE amount >= ? ORDER BY code DESC, rowid", {Value("0.2"_dec)}),
                ElementsAre(3, 4, "0.2"_dec));
    EXPECT_THAT(errorOf([&] { amounts("WHERE nonsense", {}); }), HasSubstr("nonsense"));
}

TEST_F(Sql, SumsExactlyAndANameNeverMultipliesRows) {
    data.add(head, {aHead("A", "first"), aHead("A", "second")});
    data.add(line, std::vector(1000, aLine("A", 1, "999999999.9999"_dec)));
    const NumberField total = NumberField::sum("total"), count("count", 9);
    const ResultSet sums = data.read([&](Reader& db) {
        return db.select({head.name, total, count}, "SELECT getname(code, 'head', 'code', 'name') AS name, sum(amount "
                                                    "* 10000) AS total, count(*) AS count FROM line GROUP BY code");
    });
    // Two heads share code "A". The lookup takes the first name and the count stays 1000, where a
    // join would have counted 2000 lines.
    EXPECT_EQ(sums[head.name], "first");
    EXPECT_EQ(sums[count], 1000);
    EXPECT_EQ(sums[total], "9999999999999000"_dec); // beyond what SQLite's own sum can hold

    const ResultSet rows =
        data.read([&](Reader& db) { return db.select({head.name}, "SELECT name, identity FROM head"); });
    // The `identity` column is not among the requested fields, but gives each result row the id of
    // its stored row.
    EXPECT_EQ(rows.rows().at(1).id(), data.all(head).at(1).id());
}

} // namespace
} // namespace revoz
