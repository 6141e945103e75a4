// The light edition's own tables: the goods of its menus, the tastes, and the set-meal composition of a goods.
// The light edition's database holds them with the menus; its `tststg` is not the full layout's set-meal group
// head, so the two databases are never one folder's.
#pragma once

#include "platform/tables/table.h"

namespace revoz::pos {

/// One goods of a light-edition menu.
struct TsmenuiTable : Table {
    TsmenuiTable();
    TextField tsmno = text("tsmno", 10);
    NumberField pkno = number("pkno", 5);
    TextField goodno = text("goodno", 20);
    TextField goodname = text("goodname", 60);
    NumberField saleprice = number("saleprice", 14, 4);
    NumberField goodtype = number("goodtype", 1); ///< 2 a set meal
    NumberField cost = number("cost", 14, 4);
    DateField probdate = date("probdate"); ///< promotion period
    DateField proedate = date("proedate");
    NumberField proprice = number("proprice", 14, 4);
    NumberField nodismk = number("nodismk", 1);
    NumberField mebprice = number("mebprice", 14, 4); ///< members' price
};

/// One taste: a preparation choice with an added price.
struct TasteTable : Table {
    TasteTable();
    TextField tasteno = text("tasteno", 10);
    TextField taname = text("taname", 40);
    NumberField taprice = number("taprice", 14, 4);
};

/// One component of a light-edition set meal.
struct LightTststgTable : Table {
    LightTststgTable();
    TextField tsmno = text("tsmno", 10);
    NumberField pkno = number("pkno", 5);
    NumberField line_no = number("line_no", 5);
    TextField goodname = text("goodname", 60);
    NumberField saleprice = number("saleprice", 14, 4); ///< its standard price within the set
};

inline const TsmenuiTable tsmenui;
inline const TasteTable taste;
inline const LightTststgTable lightTststg;

/// The light edition's database.
extern const Database lightDatabase;

} // namespace revoz::pos
