// The row buttons of a detail grid. Each touches only its own row and the line numbers, so a save does not write over
// other workstations' changes to the rest.
#pragma once

#include "platform/tables/cursor.h"

namespace revoz {

/// A blank row after the current one. On an empty list these three do nothing.
void insertLine(Cursor& lines);
/// The row before it becomes current.
void deleteLine(Cursor& lines, bool renumber);
/// A copy without memos at the end, which `adapt` may change.
void copyLine(Cursor& lines, const std::function<void(Row&)>& adapt = {});

/// Numbers `line_no`, or else `no`, 1, 2, 3 ... The current row stays current.
void renumberLines(Cursor& lines);

} // namespace revoz
