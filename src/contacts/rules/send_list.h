// The send list of the bulk SMS and bulk e-mail windows: copies of customer or supplier rows with a tick each.
// Editing it never changes the master table.
#pragma once

#include "masterdata/rules/partners.h"

namespace revoz {

inline const NumberField sendmark("sendmark", 1);

struct SendFilters {
    Range<Text> codes;
    Text salesno;    ///< blank: any
    Text postalCode; ///< blank: any; else the whole `areano`
    Text address;    ///< blank: any; else part of the company address
};

/// In code order, none ticked.
ResultSet sendList(DataFolder& data, const PartnerKind& kind, const SendFilters& filters);
/// The master row's name, numbers and addresses for the code now in the row; its tick stays. False for a code that
/// is not on file.
bool refillSendRow(Reader& db, const PartnerKind& kind, Row& row);
/// Takes out the rows with a blank code, a blank `needed` field, or no tick. When that would leave none, the list
/// stays as it is, and the answer is false.
bool pruneSendList(ResultSet& list, const PartnerKind& kind, const TextField& needed);
/// Ticks every row, or unticks every row when the first is ticked.
void tickAll(ResultSet& list);
/// Each line break, whatever its kind, as one CR LF.
QString withCrLf(QString text);

} // namespace revoz
