// The tables only the goods tiles read: stop-sale periods, customer price lists and bills of material. They belong
// to the ordering host's database.
#pragma once

#include "platform/tables/table.h"

namespace revoz::pos {

/// A period in which a goods is not sold.
struct EndsalesTable : Table {
    EndsalesTable();
    TextField goodno = text("goodno", 20);
    NumberField gmark = number("gmark", 1); ///< 0 stopped in the period; otherwise sold again
    DateField besdate = date("besdate");
    DateField eesdate = date("eesdate");
};

/// A customer's own price of a goods.
struct CgitemTable : Table {
    CgitemTable();
    TextField goodno = text("goodno", 20);
    TextField ctmno = text("ctmno", 10);
    NumberField saleprice = number("saleprice", 14, 4);
    DateField edate = date("edate"); ///< last valid day; blank for no end
};

/// A finished product that has a bill of material.
struct BomTable : Table {
    BomTable();
    TextField prodno = text("prodno", 20);
};

/// One part of a product's bill of material.
struct BitemTable : Table {
    BitemTable();
    TextField prodno = text("prodno", 20);
    NumberField line_no = number("line_no", 5);
    TextField goodno = text("goodno", 20);
    NumberField bomqty = number("bomqty", 14, 4); ///< per unit of the product
};

inline const EndsalesTable endsales;
inline const CgitemTable cgitem;
inline const BomTable bom;
inline const BitemTable bitem;

} // namespace revoz::pos
