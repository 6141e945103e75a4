// A small database for the engine's tests.
#pragma once

#include "platform/os/files.h"
#include "platform/tables/data_folder.h"
#include "platform/tables/stored_table.h"
#include "support/testing.h"

namespace revoz {

// The order of the fields is the order of the columns in `contents()`, so tests that compare its
// text depend on it. The tags can use the fields because members are initialised before the
// constructor body runs.
struct HeadTable : Table {
    HeadTable() : Table("head") {
        tag("headn", code);
        tag("headd", day);
        tag("headopen", name).filter = [this](const Row& row) { return !row[closed]; };
    }
    TextField code = text("code", 6);
    TextField name = text("name", 10);
    DateField day = date("day");
    NumberField amount = number("amount", 14, 4);
    FlagField closed = flag("closed");
    TextField remarksinfull = memo("remarksinfull");
};
inline const HeadTable head;

struct LineTable : Table {
    LineTable() : Table("line") {
        // The stored bytes of the number follow the code in the key, so lines with the same code
        // are told apart and ordered by number.
        tag("linen", code).suffix = [this](const Row& row) { return std::string(row.bytes(shape().column(no))); };
    }
    TextField code = text("code", 6);
    NumberField no = number("no", 3);
    NumberField amount = number("amount", 14, 4);
};
inline const LineTable line;

struct BalanceTable : Table {
    BalanceTable() : Table("balance") { tag("balancen", code); }
    TextField code = text("code", 6);
    NumberField cash = number("cash", 14, 4);
};
inline const BalanceTable balance;

inline const Database ledgerDatabase{"lg", {&head, &line, &balance}};

/// One workstation.
struct Ledger : DataFolder {
    explicit Ledger(const Path& folder) : DataFolder(folder, {&ledgerDatabase}) {}

    // All rows go into one transaction, so they are added together or not at all.
    void add(const Table& table, const std::vector<Row>& rows) {
        write([&](Transaction& db) {
            for (const Row& row : rows)
                db.append(table, row);
        });
    }
    std::vector<Row> all(const Table& table) {
        return read([&](Reader& db) { return db.all(table).toVector(); });
    }
    // The code must exist in `head`, as the result of the lookup is used unchecked; this holds for
    // `remove` too.
    void change(const Text& code, const std::function<void(Row&)>& edit) {
        write([&](Transaction& db) { db.update(head, db.find(head.code, code)->id(), edit); });
    }
    void remove(const Text& code) {
        write([&](Transaction& db) { db.remove(head, db.find(head.code, code)->id()); });
    }

    /// All rows as text, with a complaint for each tag that does not list exactly those rows in order.
    std::string contents() {
        return read([](Reader& db) {
            std::string text;
            for (const Table* table : ledgerDatabase.tables) {
                const std::vector<Row> rows = db.all(*table).toVector();
                for (const Row& row : rows) {
                    // Every column ends with a bar, even the last. A head with code A, name 2 and
                    // amount 20 reads "A|2||20|F||": the day and the remarks are empty.
                    for (const Column& column : table->shape().columns())
                        text += row.valueAt(column).str(DateStyle::YearMonthDay).toStdString() + '|';
                    text += '\n';
                }
                // A tag that agrees adds nothing, so a complaint makes the text differ from the
                // one a test expects.
                for (const Tag& tag : table->tags())
                    text += agrees(db.stored(*table).container(), tag, rows) ? "" : "wrong tag " + tag.name;
            }
            return text;
        });
    }

private:
    // Builds the entries the tag should have from the rows themselves, then walks the stored tag
    // from its lowest key and compares the two lists. Rows for which the tag gives no key are not
    // expected in it.
    static bool agrees(Container& container, const Tag& tag, const std::vector<Row>& rows) {
        std::vector<TagEntry> expected, found;
        for (const Row& row : rows) {
            if (const auto key = tag.keyOf(row))
                expected.push_back({*key, row.id().record});
        }
        std::ranges::sort(expected);
        // The size check ends the walk even if the stored entries run in a circle. It allows one
        // entry more than there are rows: with 3 rows up to 4 are read, enough to make the
        // comparison fail.
        for (std::optional<TagEntry> at = TagEntry{Container::lowestKey};
             found.size() <= rows.size() && (at = container.neighbour(tag, *at, Direction::Forward));)
            found.push_back(*at);
        return found == expected;
    }
};

inline Row aHead(const Text& code, const Text& name = {}, Decimal amount = 0, Date day = {}) {
    return head.blankRow().set(head.code, code).set(head.name, name).set(head.amount, amount).set(head.day, day);
}

inline Row aLine(const Text& code, int no, Decimal amount = 0) {
    return line.blankRow().set(line.code, code).set(line.no, no).set(line.amount, amount);
}

/// A new, empty ledger for each test.
class LedgerTest : public testing::Test {
protected:
    LedgerTest() { data.createMissing(); }

    // The folder must stay the first member: both ledgers are built from its path, and it has to
    // outlive them.
    TempFolder folder;
    Ledger data{folder.path()};
    // A second station on the same files, so what it finds must have been written and not merely
    // be held in memory by `data`.
    Ledger elsewhere{throughSecondMount(folder.path())};
};

using FolderImage = std::map<std::string, std::string>;

/// Every file below a folder, with its bytes.
inline FolderImage imageOf(const Path& folder) {
    FolderImage image;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            image[entry.path().lexically_relative(folder)] = readFile(entry.path());
    }
    return image;
}

// Empties the folder first, so that files missing from the image do not linger.
inline void restore(const FolderImage& image, const Path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : image) {
        // Creates the parent folders from the outside in: for "a/b/c" first "a", then "a/b". Files
        // in the same folder repeat the call.
        for (Path inner = folder; const Path& part : Path(name).parent_path())
            nativeFileSystem().makeFolder(inner /= part);
        const auto file = nativeFileSystem().open(folder / name, OpenMode::Replace);
        file->write(0, bytes);
        if (nativeFileSystem().onShare(folder)) // so that the other clients see it
            file->sync();
    }
}

} // namespace revoz
