// Cheques sorted into buckets by the days until they fall due: `pckage` and `pckoage`.
#pragma once

#include "cheques/rules/report_filters.h"

#include <QStringList>

namespace revoz {

/// The columns that an aging adds after the names.
namespace aged {

/// Both the first day and the due day count. 0 when either is not known.
inline const NumberField days("ckaged", 11);
inline const TextField status("ckchk", 4);
/// Blank for a cheque in no bucket.
inline const TextField bucket("ad", 20);

} // namespace aged

/// For status 1, 2 and so on.
const QStringList& statusWords(const Register& side);

/// "0~30", "31~60", "60天以上". The last bucket takes in the upper bound of the one before it.
Text bucketOf(int age, int groups, int interval);

/// By age, and then by due date. Date kind 1 counts from the base date, and leaves out what fell due before it; 2
/// counts from the day of receipt or issue. A status that has no box is always kept.
ResultSet aging(DataFolder& data, const Register& side, const Panel& filters);

} // namespace revoz
