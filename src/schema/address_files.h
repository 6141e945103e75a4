// The two free tables on the way from the nationwide postal file to the address tree.
#pragma once

#include "schema/st.h"

namespace revoz {

/// The postal file as it is supplied: one row for each stretch of a road. Its own widths can differ from these.
struct Rall1Table : Table {
    Rall1Table() : Table("rall1") {}
    TextField city = text("city", 6);
    TextField area = text("area", 16); ///< district
    TextField road = text("road", 16);
    TextField zipcode = text("zipcode", 5);
    TextField zip3a = text("zip3a", 3); ///< the district's area code
    TextField scoop = text("scoop", 100);
};
inline const Rall1Table rall1;

/// `oaddr.dbf`, which the conversion writes and the import reads: the tree, each node with its county's name.
inline Shape oaddrShape() {
    return addr.shape().with({rall1.city});
}

} // namespace revoz
