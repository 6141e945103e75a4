/*
 * Names the light edition's tables, tags each by its leading key column, and joins them with the
 * menu table in one database.
 */
#include "pos/rules/light_tables.h"

#include "pos/rules/host_tables.h"

namespace revoz::pos {

TsmenuiTable::TsmenuiTable() : Table("tsmenui") {
    tag("tsmno", tsmno);
}
TasteTable::TasteTable() : Table("taste") {
    tag("tasteno", tasteno);
}
LightTststgTable::LightTststgTable() : Table("tststg") {
    tag("tsmno", tsmno);
}

const Database lightDatabase{"posl", {&tsmenu, &tsmenui, &taste, &lightTststg}, {}};

} // namespace revoz::pos
