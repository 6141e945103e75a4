// Rows of the menu tables as the ordering tests need them.
#pragma once

#include "pos/rules/host_tables.h"

namespace revoz::pos {

// Builds single menu table rows for tests to hand to the office's tables. Each function starts
// from the table's blank row and sets the fields it takes, so a test names what matters to it and
// chains further .set calls for the rest. The dish, seasoning and part rows use one serial for
// both pkno and line_no, so a serial also gives the row's place in its list.
inline Row dishRow(const char* menu, int category, int serial, const QString& name, const char* goodno = "") {
    return tsmmg.blankRow()
        .set(tsmmg.tsmno, Text(menu))
        .set(tsmmg.kpkno, category)
        .set(tsmmg.pkno, serial)
        .set(tsmmg.line_no, serial)
        .set(tsmmg.goodname2, Text(name))
        .set(tsmmg.goodno, Text(goodno));
}

inline Row seasoningRow(const char* group, int serial, const QString& name, Decimal price) {
    return tststm.blankRow()
        .set(tststm.gtstno, Text(group))
        .set(tststm.pkno, serial)
        .set(tststm.line_no, serial)
        .set(tststm.tstname, Text(name))
        .set(tststm.addprice, price);
}

// Like seasoningRow, but in the set meal table and with a goodno; the group code ties the part to
// the meals that offer that group.
inline Row partRow(const char* group, int serial, const QString& name, Decimal price, const char* goodno = "") {
    return tststgi.blankRow()
        .set(tststgi.gtstno, Text(group))
        .set(tststgi.pkno, serial)
        .set(tststgi.line_no, serial)
        .set(tststgi.pkgoodname, Text(name))
        .set(tststgi.addprice, price)
        .set(tststgi.goodno, Text(goodno));
}

/// A promotion of dish 1 of menu M1, all day from one date to another.
inline Row period(const PromotionTable& table, Date from, Date to) {
    // The fields are taken from the table passed in, so one function serves each table of this
    // type.
    return table.blankRow()
        .set(table.tsmno, Text("M1"))
        .set(table.gpkno, 1)
        .set(table.begdate, from)
        .set(table.enddate, to)
        .set(table.endhour, 23)
        .set(table.endmin, 59);
}

} // namespace revoz::pos
