// The customer import of 100,000 rows from another program's table, half of whose codes are already on file, against
// the same merge in SQLite: each source row's code looked up by its index, and the new ones inserted, in one
// transaction.
#include "bench.h"

#include "exchange/rules/imports.h"
#include "platform/tables/free_table.h"
#include "platform/tables/row_converter.h"

namespace revoz::bench {
namespace {

constexpr int sourceRows = 100'000;

// Pads the number to seven digits, so 42 gives "C0000042" and the codes sort as text in the order
// of their numbers.
Text customerCode(int n) {
    return Text(QString("C%1").arg(n, 7, 10, QChar('0')));
}

const Cases imports({"import"}, [] {
    Office office;
    const Shape outside{ctm.ctmno, ctm.ctmname, ctm.shortname, ctm.tel1, ctm.addressc, ctm.credit};
    std::vector<Row> source, stored;
    // Every source row goes to the outside file, and the even-numbered ones also become customers
    // already on file. That leaves 50,000 codes known and 50,000 new, so the SQLite side answers
    // 50000.
    for (int n = 0; n < sourceRows; ++n) {
        Row row(outside);
        row.set(ctm.ctmno, customerCode(n)).set(ctm.ctmname, "青禾貿易股份有限公司").set(ctm.shortname, "青禾");
        row.set(ctm.tel1, "02-2345-6789").set(ctm.addressc, "臺北市中正區青禾路12號").set(ctm.credit, n % 1000);
        source.push_back(row);
        if (n % 2 == 0)
            stored.push_back(RowConverter(outside, ctm.shape())(row));
    }
    const Path file = office.app.folder / "outside.dbf";
    FreeTable::create(file, outside, source);
    // The customer table must hold its starting rows before plain.copy reads it, or the two sides
    // would begin from different data.
    office.app.data.zap(ctm, stored);

    PlainSqlite plain;
    plain.copy(office.app.data, ctm);
    // The BEGIN at the end of this string stays open until the COMMIT after the loop. Without it
    // each of the 100,000 inserts would be a transaction of its own.
    plain.run("CREATE TABLE outside (ctmno TEXT, ctmname TEXT, shortname TEXT, tel1 TEXT, addressc TEXT, "
              "credit INTEGER); BEGIN");
    auto fill = plain.prepare("INSERT INTO outside VALUES (?, ?, ?, ?, ?, ?)");
    for (const Row& row : source)
        fill.withRow(row).step();
    plain.run("COMMIT");
    auto rows = plain.prepare("SELECT * FROM outside");
    // This lookup is quick because copy has also created the indexes that the table's tags
    // describe.
    auto onFile = plain.prepare("SELECT 1 FROM ctm WHERE ctmno = ?");
    auto insert =
        plain.prepare("INSERT INTO ctm (ctmno, ctmname, shortname, tel1, addressc, credit) VALUES (?, ?, ?, ?, ?, ?)");

    compare(
        "import", 3.0,
        [&] {
            const Progress progress(office.dialogs, "處理中,請稍待 ");
            const ImportKind customers{.target = &ctm, .code = ctm.ctmno};
            return std::to_string(importTable(office.app.data, file, customers, Duplicates::Keep, progress));
        },
        [&] {
            int added = 0;
            plain.run("BEGIN");
            // Binding nothing just rewinds the query. The loop reads outside while writing to ctm,
            // so the inserts cannot disturb the rows still to come.
            for (rows.with({}); rows.step();) {
                // A step that finds a row means the code is on file: C0000000 is passed over,
                // C0000001 is inserted.
                if (onFile.with({Text::fromBytes(rows.text(0))}).step())
                    continue;
                insert.with({Text::fromBytes(rows.text(0)), Text::fromBytes(rows.text(1)),
                             Text::fromBytes(rows.text(2)), Text::fromBytes(rows.text(3)),
                             Text::fromBytes(rows.text(4)), Decimal(rows.number(5))});
                insert.step();
                ++added;
            }
            plain.run("COMMIT");
            return std::to_string(added);
        },
        [&] {
            office.app.data.zap(ctm, stored);
            // The copied rows have rowids 1 to 50,000 and imported ones get higher numbers, so
            // this removes just what a run has added.
            plain.run("DELETE FROM ctm WHERE rowid > " + std::to_string(stored.size()));
        });
});

} // namespace
} // namespace revoz::bench
