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

Scr2DataTable::Scr2DataTable() : Table("scr2_data") {}

SecondScreenTotal dishTotal(const Row& line, const Text& name, int lines, Decimal total, const Decimals& decimals) {
    const Decimal amount = lineAmount(line, decimals.amount);
    const std::string quantities = line[opitem_v.tradeqty].fixed(decimals.quantity) + " X " +
                                   line[opitem_v.saleprice].fixed(decimals.price) + "=" + amount.fixed(decimals.amount);
    return {name.trimmed() + line[opitem_v.rem].trimmed(), Text::fromBytes(quantities), lines, total};
}

void showTotalOnSecondScreen(const Path& folder, const SecondScreenTotal& shown, int amountDecimals) {
    const Path file = folder / "scr2_data.dbf";
    if (!isFile(file))
        FreeTable::create(file, scr2_data.shape(), {scr2_data.blankRow().set(scr2_data.autoexit, -1)});
    FreeTable table(file, FreeTable::Access::Write);
    for (Row row : table.rows()) {
        auto put = [&](const AnyField& field, const Value& value) {
            if (const Column* column = table.shape().find(field.name()))
                row.setAt(*column, value);
        };
        put(scr2_data.scr_line1, shown.line1);
        put(scr2_data.scr_line2, shown.line2);
        put(scr2_data.scr_line3, Text());
        put(scr2_data.itemcount, Decimal(shown.lines));
        put(scr2_data.tamount, shown.total.rounded(amountDecimals));
        put(scr2_data.cashpay, Decimal(0));
        put(scr2_data.retcash, Decimal(0));
        table.update(row);
    }
}

} // namespace revoz::pos
