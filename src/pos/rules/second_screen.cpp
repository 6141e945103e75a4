#include "pos/rules/second_screen.h"

#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "pos/rules/host_tables.h"

namespace revoz::pos {

namespace {

Path fileOf(const Path& folder) {
    return folder / "scr2_datai.dbf";
}

bool sameSerial(const FreeTable& table, const Row& row, const Decimal& pkno) {
    const Column* column = table.shape().find("pkno");
    return column && row.valueAt(*column) == Value(pkno);
}

} // namespace

Scr2DataiTable::Scr2DataiTable() : Table("scr2_datai") {}
Scr2DataTable::Scr2DataTable() : Table("scr2_data") {}

Text quantityTimesPrice(const Row& line, const Decimals& decimals) {
    return Text::fromBytes(line[opitem_v.tradeqty].fixed(decimals.quantity) + " X " +
                           line[opitem_v.saleprice].fixed(decimals.price) + "=" +
                           lineAmount(line, decimals.amount).fixed(decimals.amount));
}

SecondScreenHead dishHead(const Row& line, const Text& name, std::size_t lines, Decimal total,
                          const Decimals& decimals) {
    return {name.trimmed() + line[opitem_v.rem].trimmed(), quantityTimesPrice(line, decimals), std::int64_t(lines),
            total.rounded(decimals.amount)};
}

void showHeadOnSecondScreen(const Path& folder, const SecondScreenHead& head) {
    const Path file = folder / "scr2_data.dbf";
    if (!isFile(file))
        FreeTable::create(file, scr2_data.shape(), {scr2_data.blankRow().set(scr2_data.autoexit, -1)});
    FreeTable table(file, FreeTable::Access::Write);
    for (Row row : table.rows()) {
        auto put = [&](const AnyField& field, const Value& value) {
            if (const Column* at = table.shape().find(field.name()))
                row.setAt(*at, value);
        };
        put(scr2_data.scr_line1, head.line1);
        put(scr2_data.scr_line2, head.line2);
        put(scr2_data.scr_line3, Text());
        put(scr2_data.itemCount, Decimal(head.itemCount));
        put(scr2_data.tamount, head.total);
        put(scr2_data.cashpay, Decimal());
        put(scr2_data.retcash, Decimal());
        table.update(row);
    }
}

void showOnSecondScreen(const Path& folder, const Row& line, const Text& name) {
    if (!isFile(fileOf(folder)))
        FreeTable::create(fileOf(folder), scr2_datai.shape());
    FreeTable table(fileOf(folder), FreeTable::Access::Write);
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
    for (const Row& row : table.rows())
        if (sameSerial(table, row, line[opitem_v.pkno])) {
            Row rewritten = row;
            for (const Column& column : scr2_datai.shape().columns())
                if (const Column* at = table.shape().find(column.name()))
                    rewritten.setAt(*at, shown.valueAt(column));
            table.update(rewritten);
            return;
        }
    table.append({shown});
}

void hideFromSecondScreen(const Path& folder, std::int64_t pkno) {
    if (!isFile(fileOf(folder)))
        return;
    FreeTable table(fileOf(folder), FreeTable::Access::Write);
    for (const Row& row : table.rows())
        if (sameSerial(table, row, Decimal(pkno))) {
            table.remove(row);
            return;
        }
}

bool secondScreenToStart(const Path& folder) {
    const Path file = folder / "scr2_data.dbf";
    const Row notRunning = scr2_data.blankRow().set(scr2_data.autoexit, -1);
    if (!isFile(file))
        FreeTable::create(file, scr2_data.shape(), {notRunning});
    FreeTable table(file, FreeTable::Access::Write);
    std::optional<Row> row;
    for (const Row& stored : table.rows()) {
        row = stored;
        break;
    }
    if (!row) {
        table.append({notRunning});
        for (const Row& stored : table.rows()) {
            row = stored;
            break;
        }
    }
    const Column* autoexit = table.shape().find(scr2_data.autoexit.name());
    if (!autoexit || !(row->valueAt(*autoexit).as<Decimal>() < Decimal(0)))
        return false;
    Row cleared = *row;
    const std::pair<const AnyField&, Value> reset[] = {
        {scr2_data.autoexit, Decimal(1)}, {scr2_data.scr_line1, Text()},     {scr2_data.scr_line2, Text()},
        {scr2_data.scr_line3, Text()},    {scr2_data.itemCount, Decimal(0)}, {scr2_data.tamount, Decimal(0)},
        {scr2_data.cashpay, Decimal(0)},  {scr2_data.retcash, Decimal(0)}};
    for (const auto& [field, value] : reset)
        if (const Column* column = table.shape().find(field.name()))
            cleared.setAt(*column, value);
    table.update(cleared);
    return true;
}

} // namespace revoz::pos
