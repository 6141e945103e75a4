// What the reports that list cheques one by one select. Each row has every field of its cheque.
#pragma once

#include "cheques/rules/report_filters.h"

namespace revoz {

/// `pckin`, `pckout`: with names, by date and then by number. Listed by the expected date, `cashdate` holds that date.
ResultSet periodList(DataFolder& data, const Register& side, const Panel& filters);

/// `pckinax`, `pdckindis`, `pckintr`: cheques received of one status whose `date` lies in the period, with names, by
/// due date and number. Only discounted cheques come without the name of a supplier.
ResultSet statusList(DataFolder& data, CheckinStatus status, const DateField& date, const Panel& filters);

/// `pbackckin`: with names, by the day they bounced and by number.
ResultSet bouncedList(DataFolder& data, const Panel& filters);

/// `pdogrant`: outstanding cheques issued, with the supplier's name, by the day they were collected and by number.
ResultSet collectedList(DataFolder& data, const Panel& filters);
/// From the first day on which a payee collected a cheque to the last; nothing when none has.
std::optional<Range<Date>> collectionDays(DataFolder& data);

/// `pchksign`, `pcheckout`: cheques issued, of any status, by number.
ResultSet issuedCheques(DataFolder& data, const Range<Text>& numbers);

} // namespace revoz
