/*
 * Gives the ordering host's tables their names and index tags, gathers them into one database
 * description, and maps each to its name on the server. The constructors run first, as the tags
 * need the fields already made; the database then holds the tables' addresses, including the four
 * goods-tile ones. A table added here also needs a look at serverName, whose fallback prefix is
 * ts_.
 */
#include "pos/rules/host_tables.h"

#include "pos/rules/goods_tables.h"

namespace revoz::pos {

TsmenuTable::TsmenuTable() : Table("tsmenu") {
    tag("tsmno", tsmno);
}
TsmmkTable::TsmmkTable() : Table("tsmmk") {
    tag("tsmno", tsmno);
}
TsmmgTable::TsmmgTable() : Table("tsmmg") {
    tag("tsmno", tsmno);
}
TsmmgsTable::TsmmgsTable() : Table("tsmmgs") {
    tag("tsmno", tsmno);
}
TsmmgtTable::TsmmgtTable() : Table("tsmmgt") {
    tag("tsmno", tsmno);
}
TsmmktTable::TsmmktTable() : Table("tsmmkt") {
    tag("tsmno", tsmno);
}
TsmmgpTable::TsmmgpTable() : Table("tsmmgp") {
    tag("tsmno", tsmno);
}
TststTable::TststTable() : Table("tstst") {
    tag("gtstno", gtstno);
}
TststmTable::TststmTable() : Table("tststm") {
    tag("gtstno", gtstno);
}
TststgTable::TststgTable() : Table("tststg") {
    tag("gtstno", gtstno);
}
TststgiTable::TststgiTable() : Table("tststgi") {
    tag("gtstno", gtstno);
}
OutpTable::OutpTable() : Table("outp_v") {}
OpitemTable::OpitemTable() : Table("opitem_v") {}

// Two tags, so a goods can be looked up by its code or by its barcode.
GoodsTable::GoodsTable() : Table("goods") {
    tag("goodn", goodno);
    tag("goodbc", gbarcode);
}

// Names count from 1 but the vector from 0: stem "p" with count 3 gives p1, p2, p3 at indexes 0 to
// 2. A count of 0 gives an empty vector.
std::vector<NumberField> GoodsTable::numbered(const std::string& stem, int count, int width, int decimals) {
    std::vector<NumberField> made;
    for (int i = 1; i <= count; ++i)
        made.push_back(number(stem + std::to_string(i), width, decimals));
    return made;
}

// The promotion tables share this tag and differ here only in the name they pass.
PromotionTable::PromotionTable(std::string name) : Table(std::move(name)) {
    tag("tsmno", tsmno);
}

// One-digit fields day1 up to the count; day n sits at index n - 1.
std::vector<NumberField> PromotionTable::days(int count) {
    std::vector<NumberField> made;
    for (int i = 1; i <= count; ++i)
        made.push_back(number("day" + std::to_string(i), 1));
    return made;
}

Promotion1Table::Promotion1Table() : PromotionTable("promotion1") {}
Promotion2Table::Promotion2Table() : PromotionTable("promotion2") {}
Promotion3Table::Promotion3Table() : PromotionTable("promotion3") {}
Promotion4Table::Promotion4Table() : PromotionTable("promotion4") {}
Promotion5Table::Promotion5Table() : PromotionTable("promotion5") {}

HolitemTable::HolitemTable() : Table("holitem") {
    tag("holdate", holdate);
}

const Database hostDatabase{"pos",
                            {&tsmenu, &tsmmk, &tsmmg, &tsmmgs, &tsmmgt, &tsmmkt, &tsmmgp, &tstst, &tststm, &tststg,
                             &tststgi, &outp_v, &opitem_v, &goods, &promotion1, &promotion2, &promotion3, &promotion4,
                             &promotion5, &holitem,
                             // the goods tiles'
                             &endsales, &cgitem, &bom, &bitem},
                            {}};

// Goods and holitem are matched by address, so another table object with the same name would fall
// through to ts_. The rest go by name: bom becomes st_bom, tsmenu becomes ts_tsmenu.
std::string serverName(const Table& table) {
    const std::string& name = table.name();
    if (&table == &goods || name == "ctm" || name == "endsales" || name == "cgitem" || name == "bom" || name == "bitem")
        return "st_" + name;
    if (&table == &holitem)
        return "sa_" + name;
    return "ts_" + name;
}

} // namespace revoz::pos
