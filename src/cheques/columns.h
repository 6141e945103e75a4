// Grid columns that several lists of cheques share.
#pragma once

#include "framework/controls/grid_column.h"
#include "schema/ck.h"

namespace revoz {

inline GridColumn faceAmount() {
    return GridColumn::amount(checkin.amount, "票面金額");
}

} // namespace revoz
