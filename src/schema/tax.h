// Database TAX: the tax office's code lists.
#pragma once

#include "platform/tables/table.h"

namespace revoz {

/// VAT filing types.
struct BusitypeTable : Table {
    BusitypeTable();
    TextField busitypeno = text("busitypeno", 1);
    TextField busitypena = text("busitypena", 20);
};
inline const BusitypeTable busitype;

/// Tax areas.
struct TaxareaTable : Table {
    TaxareaTable();
    TextField areano = text("areano", 10);
    TextField areaname = text("areaname", 20);
};
inline const TaxareaTable taxarea;

/// Consolidated payment codes.
struct TpayTable : Table {
    TpayTable();
    TextField tpayno = text("tpayno", 1);
    TextField tpayname = text("tpayname", 30);
};
inline const TpayTable tpay;

extern const Database taxDatabase;

} // namespace revoz
