// A report's raw rows: through its export program, or as CSV.
//
// An export program is a script that stands on the first row. It sees the row's fields and the report's variables by
// name, moves with gotop(), skip() and eof(), learns the columns from afields(), and can write a workbook with the
// listing routines of assets/scripts/listing.js.
#pragma once

#include "reports/runner.h"

namespace revoz {

/// `program` is the export program's name without folder or extension.
void exportData(Workspace& app, const Report& report, const QString& program);
/// Throws ScriptError.
void runExportProgram(Workspace& app, const Report& report, const QString& source, const QString& fileName);

} // namespace revoz
