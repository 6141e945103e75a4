// The table map's tables: the dining tables of the floor map, the open order heads, the ordering system's users and
// the areas. They make a database of their own beside the ordering tables. The light edition keeps its tables in
// another shape, one row per area, so it has a database of its own too: a host uses one map or the other.
#pragma once

#include "platform/tables/table.h"

namespace revoz::pos {

/// One dining table: its place on the map, its state and, while it is split, its group.
struct TstableTable : Table {
    TstableTable();
    TextField areano = text("areano", 10);
    NumberField pkno = number("pkno", 10); ///< the key within the area
    NumberField line_no = number("line_no", 5);
    TextField tableno = text("tableno", 20);
    TextField tablename = text("tablename", 30);
    NumberField tbtype = number("tbtype", 3); ///< the outline's curvature
    NumberField tbcolor = number("tbcolor", 10);
    TextField tbfont = text("tbfont", 40); ///< "name,size,"
    NumberField tbtop = number("tbtop", 5);
    NumberField tbleft = number("tbleft", 5);
    NumberField tbwidth = number("tbwidth", 5);
    NumberField tbheight = number("tbheight", 5);
    NumberField usetime = number("usetime", 5); ///< allowed dining minutes
    TextField nowcond = text("nowcond", 10);
    TextField intime = text("intime", 5); ///< HH:MM
    NumberField inpeople = number("inpeople", 5);
    NumberField tamount = number("tamount", 14, 4);
    NumberField prncond = number("prncond", 1);
    NumberField tablebind = number("tablebind", 1); ///< 0 alone, 1 merged, 2 split
    TextField btableno = text("btableno", 20);      ///< the main table of a merge
    NumberField savemark = number("savemark", 1);
    NumberField opmark = number("opmark", 1); ///< 1 while a workstation orders at it
    TextField opuser = text("opuser", 40);
    NumberField paylock = number("paylock", 1);
    // While split.
    NumberField dpmark = number("dpmark", 1);
    NumberField sonmark = number("sonmark", 1);
    NumberField mpkno = number("mpkno", 10);
    TextField mtableno = text("mtableno", 20);
    NumberField acttop = number("acttop", 5);
    NumberField actleft = number("actleft", 5);
    NumberField actwidth = number("actwidth", 5);
    NumberField actheight = number("actheight", 5);
    NumberField tbpamt = number("tbpamt", 5);
};

/// The open order heads of the ordering system, by table.
struct ToutpTable : Table {
    ToutpTable();
    TextField tradeno = text("tradeno", 20);
    TextField deskno = text("deskno", 20);
};

/// The ordering system's users and their staff numbers.
struct PsusermarkTable : Table {
    PsusermarkTable();
    TextField logno = text("logno", 10);
    TextField salesno = text("salesno", 10);
};

/// One area of the map and the highest key given to a table of it.
struct TsareaTable : Table {
    TsareaTable();
    TextField areano = text("areano", 10);
    NumberField imaxno = number("imaxno", 10);
};

/// What the layout set-up shows of its area's tables.
struct TstableVTable : Table {
    TstableVTable();
    NumberField pkno = number("pkno", 10);
    NumberField tbtype = number("tbtype", 3);
    NumberField tbwidth = number("tbwidth", 5);
    NumberField tbheight = number("tbheight", 5);
    NumberField tbcolor = number("tbcolor", 10);
    TextField tbfont = text("tbfont", 40);
    TextField tableno = text("tableno", 20);
    TextField tablename = text("tablename", 30);
    NumberField tbleft = number("tbleft", 5);
    NumberField tbtop = number("tbtop", 5);
};

/// The light edition's tables: one row per area, and four fields for each table k of it.
struct LightTstableTable : Table {
    static constexpr int tables = 30;
    LightTstableTable();
    TextField areano = text("areano", 10);
    NumberField usetime = number("usetime", 5);
    /// The fields of table k, from 1; null where the row has none.
    static TextField ttime(int k) { return TextField("ttime" + std::to_string(k), 5); }
    static NumberField tmqty(int k) { return NumberField("tmqty" + std::to_string(k), 5); }
    static NumberField tamo(int k) { return NumberField("tamo" + std::to_string(k), 14, 4); }
    static NumberField tabcolor(int k) { return NumberField("tabcolor" + std::to_string(k), 10); }
};

inline const TstableTable tstable;
inline const ToutpTable toutp;
inline const PsusermarkTable psusermark;
inline const TsareaTable tsarea;
inline const TstableVTable tstable_v;
inline const LightTstableTable lightTstable;

/// The full map's database.
extern const Database tableMapDatabase;
/// The light map's database.
extern const Database lightTableMapDatabase;

/// The name a table of the map has on the server: the light edition's tables and the users with "ts_", the rest
/// with "st_".
std::string mapServerName(const Table& table);

} // namespace revoz::pos
