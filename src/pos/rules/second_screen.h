// The lines the customer's second screen lists: the free table scr2_datai in the working folder, one row for each
// line shown, kept by the line's serial. An outside program shows it.
#pragma once

#include "platform/os/file_system.h"
#include "platform/tables/row.h"
#include "platform/tables/table.h"
#include "pos/rules/sale.h"

namespace revoz::pos {

/// One line as the second screen shows it.
struct Scr2DataiTable : Table {
    Scr2DataiTable();
    TextField goodname2 = text("goodname2", 60);
    TextField okind = text("okind", 10);
    TextField gnote2 = text("gnote2", 60);
    TextField rem = text("rem", 200);
    NumberField tradeqty = number("tradeqty", 14, 4);
    NumberField saleprice = number("saleprice", 14, 4);
    NumberField prtmark = number("prtmark", 1);
    NumberField pkno = number("pkno", 10);
    NumberField bpkno = number("bpkno", 10);
};
inline const Scr2DataiTable scr2_datai;

/// Writes the row of a sale line under `name`, in place of the row its serial already has.
void showOnSecondScreen(const Path& folder, const Row& line, const Text& name);
/// Takes the row of a serial away.
void hideFromSecondScreen(const Path& folder, std::int64_t pkno);

/// The second screen's summary of the sale: one row, which the outside program also reads to know whether it runs.
struct Scr2DataTable : Table {
    Scr2DataTable();
    DateField datadate = date("datadate");
    TextField scr_line1 = text("scr_line1", 100);
    TextField scr_line2 = text("scr_line2", 100);
    TextField scr_line3 = text("scr_line3", 100);
    NumberField itemcount = integer("itemcount");
    NumberField tamount = number("tamount", 14, 4);
    NumberField cashpay = number("cashpay", 14, 4);
    NumberField retcash = number("retcash", 14, 4);
    NumberField autoexit = integer("autoexit"); ///< below 0: the program is not running
};
inline const Scr2DataTable scr2_data;

/// What the summary shows of the line just ordered and of the sale.
struct SecondScreenTotal {
    Text line1, line2;
    int lines = 0;
    Decimal total;
};
/// The summary of a dish line: its name and note; its quantity, price and amount.
SecondScreenTotal dishTotal(const Row& line, const Text& name, int lines, Decimal total, const Decimals& decimals);
/// Writes the summary into every row; a missing table is made with one row, marked as not yet running.
void showTotalOnSecondScreen(const Path& folder, const SecondScreenTotal& shown, int amountDecimals);

} // namespace revoz::pos
