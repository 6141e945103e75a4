/*
 * Gives the map's tables their tags, groups them into the full and the light database, and names
 * them for the server.
 */
#include "pos/rules/table_map_tables.h"

namespace revoz::pos {

TstableTable::TstableTable() : Table("tstable") {
    tag("areano", areano);
    tag("tableno", tableno);
}
ToutpTable::ToutpTable() : Table("toutp") {
    tag("deskno", deskno);
}
PsusermarkTable::PsusermarkTable() : Table("psusermark") {
    tag("logno", logno);
}
TsareaTable::TsareaTable() : Table("tsarea") {
    tag("areano", areano);
}
TstableVTable::TstableVTable() : Table("tstable_v") {}

LightTstableTable::LightTstableTable() : Table("tstable") {
    tag("areano", areano);
    // The temporary fields only supply names: k = 1 adds ttime1, tmqty1, tamo1 and tabcolor1.
    for (int k = 1; k <= tables; ++k) {
        text(ttime(k).name(), 5);
        number(tmqty(k).name(), 5);
        number(tamo(k).name(), 14, 4);
        number(tabcolor(k).name(), 10);
    }
}

const Database tableMapDatabase{"posmap", {&tstable, &toutp, &psusermark, &tsarea}, {}};
const Database lightTableMapDatabase{"posmapl", {&lightTstable, &toutp}, {}};

std::string mapServerName(const Table& table) {
    // Compared by address, because tstable and lightTstable carry the same table name.
    if (&table == &lightTstable || &table == &psusermark)
        return &table == &psusermark ? "ts_usermark" : "ts_tstable";
    return "st_" + table.name();
}

} // namespace revoz::pos
