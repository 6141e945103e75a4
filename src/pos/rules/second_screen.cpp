/*
 * Feeds the customer's second screen through two free tables in a folder: scr2_datai with the
 * lines and scr2_data with the head and the running mark. A touch is gathered in memory by
 * SecondScreenWrites, and its write first reads the files and builds the rows, then stores them.
 * secondScreenToStart works on the head table alone and turns its mark from not running to
 * running. Columns are looked up by name in the file's own shape, so a file that lacks some of
 * them can still be written.
 */
#include "pos/rules/second_screen.h"

#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "pos/rules/host_tables.h"

#include <algorithm>

namespace revoz::pos {

namespace {

Path fileOf(const Path& folder) {
    return folder / "scr2_datai.dbf";
}

// A file without a pkno column matches nothing, so its lines are appended and never rewritten.
bool sameSerial(const FreeTable& table, const Row& row, const Decimal& pkno) {
    const Column* column = table.shape().find("pkno");
    return column && row.valueAt(*column) == Value(pkno);
}

} // namespace

Scr2DataiTable::Scr2DataiTable() : Table("scr2_datai") {}
Scr2DataTable::Scr2DataTable() : Table("scr2_data") {}

// Two pieces at 50, with 0 decimals throughout, read "2 X 50=100". The amount comes from
// lineAmount, so it is rounded as in the sale's totals.
Text quantityTimesPrice(const Row& line, const Decimals& decimals) {
    return Text::fromBytes(line[opitem_v.tradeqty].fixed(decimals.quantity) + " X " +
                           line[opitem_v.saleprice].fixed(decimals.price) + "=" +
                           lineAmount(line, decimals.amount).fixed(decimals.amount));
}

// Name and note are joined with nothing between them, once their blanks are trimmed.
SecondScreenHead dishHead(const Row& line, const Text& name, std::size_t lines, Decimal total,
                          const Decimals& decimals) {
    return {name.trimmed() + line[opitem_v.rem].trimmed(), quantityTimesPrice(line, decimals), std::int64_t(lines),
            total.rounded(decimals.amount)};
}

void SecondScreenWrites::show(const Row& line, const Text& name) {
    Row shown = scr2_datai.blankRow();
    shown.set(scr2_datai.goodname2, name)
        .set(scr2_datai.okind, line[opitem_v.okind])
        .set(scr2_datai.gnote2, line[opitem_v.gnote2])
        .set(scr2_datai.rem, line[opitem_v.rem])
        .set(scr2_datai.tradeqty, line[opitem_v.tradeqty])
        .set(scr2_datai.saleprice, line[opitem_v.saleprice])
        .set(scr2_datai.prtmark, line[opitem_v.prtmark])
        .set(scr2_datai.pkno, line[opitem_v.pkno])
        .set(scr2_datai.bpkno, line[opitem_v.bpkno]);
    // A line shown again keeps its place.
    const auto kept =
        std::ranges::find_if(lines_, [&](const Row& row) { return row[scr2_datai.pkno] == shown[scr2_datai.pkno]; });
    // Keeping one row for each serial matters to `write`, which looks up each held row in the file
    // and would otherwise append a new serial twice.
    if (kept != lines_.end())
        *kept = shown;
    else
        lines_.push_back(shown);
}

void SecondScreenWrites::write(const Path& folder) const {
    // Every row first, in the shapes the files have.
    std::optional<FreeTable> lineTable, headTable;
    // Rows already in the file and new ones are kept apart, because the first are updated in place
    // and the second appended.
    std::vector<Row> updated, appended, heads;
    if (!lines_.empty() && isFile(fileOf(folder))) {
        lineTable.emplace(fileOf(folder), FreeTable::Access::Write);
        const std::vector<Row> stored = lineTable->rows().toVector();
        for (const Row& shown : lines_) {
            const auto found = std::ranges::find_if(
                stored, [&](const Row& row) { return sameSerial(*lineTable, row, shown[scr2_datai.pkno]); });
            // Starting from a copy of the stored row keeps the values of columns that scr2_datai
            // does not know. A new row is built in the file's shape, which may differ from
            // scr2_datai's.
            Row rewritten = found != stored.end() ? *found : Row(lineTable->shape());
            for (const Column& column : scr2_datai.shape().columns())
                if (const Column* at = lineTable->shape().find(column.name()))
                    rewritten.setAt(*at, shown.valueAt(column));
            (found != stored.end() ? updated : appended).push_back(rewritten);
        }
    } else {
        // Without a file the rows can stay in scr2_datai's shape, since the file is created with
        // that shape below.
        appended = lines_;
    }
    const Path headFile = folder / "scr2_data.dbf";
    const Row notRunning = scr2_data.blankRow().set(scr2_data.autoexit, -1);
    // Takes the row by value and fills in the head's columns that the shape has. It leaves
    // autoexit alone, so a new head does not change whether the program counts as running.
    auto withHead = [&](Row row, const Shape& shape) {
        auto put = [&](const AnyField& field, const Value& value) {
            if (const Column* at = shape.find(field.name()))
                row.setAt(*at, value);
        };
        put(scr2_data.scr_line1, head_->line1);
        put(scr2_data.scr_line2, head_->line2);
        put(scr2_data.scr_line3, Text());
        put(scr2_data.itemCount, Decimal(head_->itemCount));
        put(scr2_data.tamount, head_->total);
        put(scr2_data.cashpay, Decimal());
        put(scr2_data.retcash, Decimal());
        return row;
    };
    if (head_ && isFile(headFile)) {
        headTable.emplace(headFile, FreeTable::Access::Write);
        // The rows to update come from the file, so a head table that has no rows gets none here.
        for (const Row& row : headTable->rows().toVector())
            heads.push_back(withHead(row, headTable->shape()));
    } else if (head_) {
        heads.push_back(withHead(notRunning, scr2_data.shape()));
    }

    // Then the writes.
    if (!lines_.empty()) {
        // lineTable is still empty only when the file was missing; it must be created before it
        // can be opened for writing.
        if (!lineTable) {
            FreeTable::create(fileOf(folder), scr2_datai.shape());
            lineTable.emplace(fileOf(folder), FreeTable::Access::Write);
        }
        for (const Row& row : updated)
            lineTable->update(row);
        if (!appended.empty())
            lineTable->append(appended);
    }
    if (head_) {
        if (!headTable)
            FreeTable::create(headFile, scr2_data.shape(), heads);
        else
            for (const Row& row : heads)
                headTable->update(row);
    }
}

bool secondScreenToStart(const Path& folder) {
    const Path file = folder / "scr2_data.dbf";
    const Row notRunning = scr2_data.blankRow().set(scr2_data.autoexit, -1);
    if (!isFile(file))
        FreeTable::create(file, scr2_data.shape(), {notRunning});
    FreeTable table(file, FreeTable::Access::Write);
    std::optional<Row> row;
    // Only the first row counts, so the loop stops after one.
    for (const Row& stored : table.rows()) {
        row = stored;
        break;
    }
    if (!row) {
        table.append({notRunning});
        // The new row is read back, so that the update below gets a row that came from the table
        // and not the one built in memory.
        for (const Row& stored : table.rows()) {
            row = stored;
            break;
        }
    }
    const Column* autoexit = table.shape().find(scr2_data.autoexit.name());
    // A mark of 0 or more means the program needs no start. A table just made holds -1, so the
    // first call returns true and sets 1, and the next call returns false.
    if (!autoexit || !(row->valueAt(*autoexit).as<Decimal>() < Decimal(0)))
        return false;
    Row cleared = *row;
    const std::pair<const AnyField&, Value> reset[] = {
        {scr2_data.autoexit, Decimal(1)}, {scr2_data.scr_line1, Text()},     {scr2_data.scr_line2, Text()},
        {scr2_data.scr_line3, Text()},    {scr2_data.itemCount, Decimal(0)}, {scr2_data.tamount, Decimal(0)},
        {scr2_data.cashpay, Decimal(0)},  {scr2_data.retcash, Decimal(0)}};
    // Columns missing from the file are skipped, and those not in the list, such as DATADATE, keep
    // their values.
    for (const auto& [field, value] : reset)
        if (const Column* column = table.shape().find(field.name()))
            cleared.setAt(*column, value);
    table.update(cleared);
    return true;
}

} // namespace revoz::pos
