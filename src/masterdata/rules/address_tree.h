// The postal address tree: counties, their districts, and the districts' roads. A node's children are the rows whose
// `fatherno` is its `serno`, and a `serno` is unique over the whole table.
#pragma once

#include "platform/tables/data_folder.h"
#include "platform/tables/result_set.h"
#include "schema/st.h"

namespace revoz {

/// 1 in a loaded row that is to be saved.
inline const NumberField nodeTicked("tranmk", 1);

/// The fields of `addr`, and the tick.
Shape nodeListShape();
/// In serial order and unticked. A blank parent gives the counties.
ResultSet childrenOf(DataFolder& data, const Text& parent);

/// Writes name, area number and remark of the ticked rows, all or none. A row that is no stored node is added under
/// `parent`, with its siblings' type and a new serial number.
void saveTickedNodes(DataFolder& data, const Text& parent, const ResultSet& list);

/// Six digits. Throws ValueTooWide.
Text serialNumber(int number);

} // namespace revoz
