// The report runner: from a report's rows and layout to paper, screen or file.
#pragma once

#include "framework/workspace.h"
#include "platform/banded/paginator.h"
#include "platform/tables/result_set.h"
#include "reports/page_range.h"

namespace revoz {

/// What a report form has selected.
struct Report {
    QString layout; ///< without folder or extension: "rpckin"
    ResultSet rows;
    /// What the layout and the export program see besides the row: captions of options, ends of ranges.
    banded::Variables variables;
    /// The report bar runs the layout once more for each of these, over the same rows.
    std::vector<banded::Variables> reruns;
    /// Goes onto forms that must not be wasted: without rows, the report bar sends nothing to the printer.
    bool preprinted = false;
};

enum class Output { Printer = 1, Preview = 2, PreviewWindow = 3, Export = 6 };

/// The report's own, and what every report has: `_xtitle`, `_xtoday` and `cAmodec`.
banded::Variables variablesOf(const Context& context, const Report& report);
/// Finds the layout and paginates, showing progress.
banded::Document pagesOf(Context& context, const Report& report);
banded::Document pagesOf(Context& context, const Report& report, const banded::Layout& layout);

/// Only the printer reads the range, and only the export the program's name.
void xReport2(Workspace& app, Output output, const Report& report, PageRange pages = {},
              const QString& exportProgram = {});

/// The older runner. Mode 1 prints, 2 previews, and 3 writes a file: of kind 1 a listing, of kind 3 plain text.
void xReport(Workspace& app, int mode, const Report& report, int fileKind = 0);
void bz_rpt2pdf(Context& context, const Report& report, const QString& outputFile);

} // namespace revoz
