// Layouts as UTF-8 text, one statement on a line. Lengths are millimetres; "#" starts a comment line.
//
//     layout 1
//     paper 210 297
//     margins 12 12 12 12
//     font "WenQuanYi Micro Hei" 9
//     printer "Cheques" tray="Manual" copies=2
//     group "ctmno"
//
//     band detail 5.5
//       field 0 0 24 5.5 "checkno"
//       field 150 0 30 5.5 "amount" picture=amount blankzero
//     band groupfooter 7 group=1
//       line 0 0 186 0 pen=0.1
//       text 100 1 48 5 "{ctmname} 小計" align=right bold
//       field 150 1 30 5 "amount" total=sum picture=amount
//
// Bands are title, pageheader, groupheader, detail, groupfooter, pagefooter and summary, with the options group=,
// newpage and when=. Items are text, field, line, box and picture, with left, top, width and height, and the options
// font=, size=, bold, italic, underline, align=, colour=, fill=, pen=, picture=, blankzero, grows, when=,
// total=sum|count|last, reset=group|page|report and counting=.
#pragma once

#include "platform/banded/layout.h"
#include "platform/os/file_system.h"

namespace revoz::banded {

/// Throws FileDamaged, with the line, for what is no layout.
Layout parseLayout(const QString& text, const Path& origin);
Layout loadLayout(const Path& file);
QString layoutText(const Layout& layout);
/// Whole or not at all.
void saveLayout(const Layout& layout, const Path& file);

} // namespace revoz::banded
