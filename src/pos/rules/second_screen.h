// The lines the customer's second screen lists: the free table scr2_datai in the working folder, one row for each
// line shown, kept by the line's serial. An outside program shows it.
#pragma once

#include "platform/os/file_system.h"
#include "platform/tables/row.h"
#include "platform/tables/table.h"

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

} // namespace revoz::pos
