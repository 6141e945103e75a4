// The report runner: from a report's rows and layout to paper, screen or file.
#pragma once

#include "framework/workspace.h"
#include "platform/banded/paginator.h"
#include "platform/tables/result_set.h"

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

/// With either end 0, all pages.
struct PageRange {
    int first = 0;
    int last = 0;
};

/// Finds the layout and paginates, showing progress. Every layout also sees `_xtitle`, `_xtoday` and `cAmodec`.
banded::Document pagesOf(Context& context, const Report& report);

void xReport2(Workspace& app, Output output, const Report& report, PageRange pages = {},
              const QString& exportProgram = {});

} // namespace revoz
