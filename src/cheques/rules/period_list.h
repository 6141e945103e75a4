// The cheques of a period, as `pckin` and `pckout` list them.
#pragma once

#include "cheques/rules/register.h"
#include "framework/rules/panel.h"

namespace revoz {

/// The boxes of the cheque reports.
namespace filter {

inline const RangeFields<Date> period{DateField("xbdayno"), DateField("xedayno")};
inline const RangeFields<Text> partners{TextField("xbeginno", 10), TextField("xendno", 10)};
/// Blank for all.
inline const TextField account("cbankno", 10);
/// 1 outstanding, 2 cashed, 3 all.
inline const NumberField status("coutchk", 1);
/// Which date the period applies to: 1 due, 2 received or issued, 3 expected.
inline const NumberField dateKind("nptype", 1);

} // namespace filter

/// With names, by the chosen date and then by number. Listed by the expected date, `cashdate` holds that date.
ResultSet periodList(DataFolder& data, const Register& side, const Panel& filters);

} // namespace revoz
