#include "schema/tax.h"

namespace revoz {

BusitypeTable::BusitypeTable() : Table("busitype") {
    tag("busitypen", busitypeno);
}

TaxareaTable::TaxareaTable() : Table("taxarea") {
    tag("taxarean", areano);
}

TpayTable::TpayTable() : Table("tpay") {
    tag("tpayn", tpayno);
}

const Database taxDatabase{"tax", {&busitype, &taxarea, &tpay}, {}};

} // namespace revoz
