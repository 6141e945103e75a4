// Between the Traditional Chinese code page (Big5) and the Simplified one (GB), for texts and for whole tables.
#pragma once

#include "core/context.h"

namespace revoz {

/// Big5 bytes to GB bytes, with the characters mapped to their simplified forms when asked. A character that GB
/// lacks becomes "?".
std::string big2gb(std::string_view big5, bool simplify);
/// GB bytes to Big5 bytes, the characters mapped to their traditional forms. A character Big5 lacks becomes "?".
std::string gb2big(std::string_view gb);

/// Converts the text and memo fields of every row of a table of the data folder, or of a table file, in place:
/// "BIG" from GB, "GB" to GB with simplified characters, "GB2" to GB as they are, in any letter case. All rows change
/// or none. Another direction changes nothing. Throws Error.
void setdb_code(Context& context, const QString& table, const QString& direction);

} // namespace revoz
