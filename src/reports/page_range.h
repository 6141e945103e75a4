// Asking which pages to print.
#pragma once

#include "framework/workspace.h"

namespace revoz {

/// With either end 0, all pages.
struct PageRange {
    int first = 0;
    int last = 0;

    /// As the report bar reads "5-9": a missing end means all pages.
    static PageRange forBar(const QString& answer);
    /// As the preview window reads it: a missing first page is 1, and a missing last page is the first.
    static PageRange forPreview(const QString& answer);
    /// The pages to print: all when an end is 0, else in order and cut at the report's last page; none when the
    /// range starts beyond that page.
    std::optional<PageRange> of(int pageCount) const;
};

/// "ALL", or a range as typed; nothing when the user cancels. The close box counts as "ALL".
std::optional<QString> getppage(Workspace& app, const Wording& caption);
/// The older window, which offers 1 to the total and puts the two numbers in order.
PageRange getpageno(Workspace& app, int nTotpage = 100);

} // namespace revoz
