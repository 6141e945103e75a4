/*
 * Each constructor names its table and puts one tag on a field; only bom's tag, bomn, differs from
 * its field's name.
 */
#include "pos/rules/goods_tables.h"

namespace revoz::pos {

EndsalesTable::EndsalesTable() : Table("endsales") {
    tag("goodno", goodno);
}
CgitemTable::CgitemTable() : Table("cgitem") {
    tag("goodno", goodno);
}
BomTable::BomTable() : Table("bom") {
    tag("bomn", prodno);
}
BitemTable::BitemTable() : Table("bitem") {
    tag("prodno", prodno);
}

} // namespace revoz::pos
