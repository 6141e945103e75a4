// The printer of the running program, and its setup. A choice lasts until the program ends.
#pragma once

#include "framework/workspace.h"
#include "platform/banded/document.h"
#include "platform/tables/result_set.h"
#include "reports/page_range.h"

namespace revoz {

/// With no dialog. A layout's own printer setup goes before the current one. Throws Error when there is no printer.
void print(Context& context, const banded::Document& document);
/// Only the pages of the range. A range that starts beyond the last page prints nothing, and throws Error to say so.
void print(Context& context, const banded::Document& document, PageRange pages);

/// Cancelling either dialog changes nothing; the page setup then returns false.
void choosePrinter(Workspace& app);
bool setUpPage(Workspace& app);
/// The one of the two that the settings name.
void getPrn(Workspace& app);
/// The page setup, with its outcome as the rows of `csResult`: src, name, value. No rows after a cancel.
ResultSet setprinter(Workspace& app);
/// Those rows for the printer as it is set now.
ResultSet describePrinter(const Context& context);

/// Stores the current printer's paper, tray and copies in a layout, if the settings allow it.
void set92pzno(Context& context, const Path& layoutFile);

} // namespace revoz
