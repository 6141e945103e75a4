// The lines the customer's second screen lists: the free table scr2_datai in the working folder, one row for each
// line shown, kept by the line's serial. An outside program shows it.
#pragma once

#include "platform/os/file_system.h"
#include "platform/tables/row.h"
#include "platform/tables/table.h"
#include "pos/rules/sale.h"

#include <optional>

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

/// The head the second screen shows, and whether its program runs: one row.
struct Scr2DataTable : Table {
    Scr2DataTable();
    DateField datadate = date("DATADATE");
    TextField scr_line1 = text("scr_line1", 100);
    TextField scr_line2 = text("scr_line2", 100);
    TextField scr_line3 = text("scr_line3", 100);
    NumberField itemCount = integer("ItemCount");
    NumberField tamount = number("Tamount", 14, 4);
    NumberField cashpay = number("Cashpay", 14, 4);
    NumberField retcash = number("Retcash", 14, 4);
    NumberField autoexit = integer("Autoexit"); ///< below 0: the program is not running
};
inline const Scr2DataTable scr2_data;

/// What the head shows of the line just touched.
struct SecondScreenHead {
    Text line1, line2;
    std::int64_t itemCount = 0;
    Decimal total;
};
/// A line's quantity, " X ", its unit price, "=" and its amount, each trimmed, at the sale's decimals.
Text quantityTimesPrice(const Row& line, const Decimals& decimals);
/// The head of a dish line: its name and note; its quantity, price and amount; the sale's line count and total.
SecondScreenHead dishHead(const Row& line, const Text& name, std::size_t lines, Decimal total,
                          const Decimals& decimals);
/// What one touch changes on the second screen, held until the touch has been taken: a touch that the sale refuses
/// writes none of it. `write` builds every row against its file before it writes any, so that a value too wide for its
/// field (ValueTooWide) also leaves both tables as they were.
class SecondScreenWrites {
public:
    /// The row of a sale line under `name`, in place of the row its serial already has.
    void show(const Row& line, const Text& name);
    /// Into every row of scr2_data; cash and change go back to 0. A missing table is made with its one row, marked
    /// as not yet running, so that the table map still starts the program.
    void head(const SecondScreenHead& head) { head_ = head; }
    bool empty() const { return lines_.empty() && !head_; }
    /// Writes them into the tables in `folder`.
    void write(const Path& folder) const;

private:
    std::vector<Row> lines_; ///< scr2_datai rows, one for each serial
    std::optional<SecondScreenHead> head_;
};

/// Whether the second screen's program must be started: when its row says it is not running, the row is cleared for
/// it and marked running. A missing table is made, and an empty one given its row, as not running.
bool secondScreenToStart(const Path& folder);

} // namespace revoz::pos
