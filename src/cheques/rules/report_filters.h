// The boxes of the cheque reports. A report has some of them; the others read as blank.
#pragma once

#include "cheques/rules/register.h"
#include "framework/rules/panel.h"

#include <array>

namespace revoz::filter {

inline const RangeFields<Date> period{DateField("xbdayno"), DateField("xedayno")};
/// The number of the date that the period applies to, or that an age counts from.
inline const NumberField dateKind("nptype", 1);
/// The number of the date that the list is ordered by. Without it, the period's date.
inline const NumberField order("nstore", 1);
/// 1 outstanding, 2 cashed, 3 all.
inline const NumberField status("coutchk", 1);
/// 1 in person, 2 by post, 3 other, 4 all.
inline const NumberField way("ntaketype", 1);
inline const RangeFields<Text> partners{TextField("xbeginno", 10), TextField("xendno", 10)};
inline const RangeFields<Text> numbers{TextField("cbcheckno", 10), TextField("cecheckno", 10)};

// Blank for all.
inline const TextField partner("cpartner", 10);
inline const TextField account("cbankno", 10);
/// Any part of the paying bank's name.
inline const TextField paybank("cpaybank", 20);
inline const TextField collector("cptake", 20);

// Aging.
inline const DateField baseDate("dinitdate");
inline const NumberField interval("lngap", 4);
inline const NumberField groups("lnad", 4);
/// Whether the cheques of status 1, 2 and so on are kept.
inline const std::array keeps{FlagField("lchkbox1"), FlagField("lchkbox2"), FlagField("lchkbox3"),
                              FlagField("lchkbox4"), FlagField("lchkbox5"), FlagField("lchkbox6")};

/// 1 due, 2 received or issued, 3 expected.
inline const DateField& chosenDate(const Register& side, int option) {
    return option == 3 ? side.pcashdate : option == 2 ? side.datadate : side.cashdate;
}

/// Whether a cheque's code passes a box that is blank for all.
inline bool admits(const Text& wanted, const Row& cheque, const TextField& code) {
    return wanted.empty() || cheque[code] == wanted;
}

} // namespace revoz::filter
