// The boxes of the bank statements and the forecast reports, besides those they share with the cheque reports
// (the period, the date basis and the single account).
#pragma once

#include "cheques/rules/report_filters.h"

namespace revoz::filter {

inline const RangeFields<Text> accounts{TextField("cbaccno", 10), TextField("ceaccno", 10)};
inline const RangeFields<Text> items{TextField("cbitemno", 8), TextField("ceitemno", 8)};
/// The balance list: 1 below the safety balance, 2 at or above it, 3 all.
inline const NumberField safety("ndatatype", 1);
/// The reconciliation's balance date, and the first day of the daily flow table.
inline const DateField balanceDate("xbdate");
/// The daily flow table: 1 fifteen days, 2 thirty.
inline const NumberField span("lcopkey", 1);
/// Forecast lines: 1 income, 2 expense, 3 both.
inline const NumberField side("cptype", 1);
/// Forecast lines: 1 realised, 2 not yet, 3 both.
inline const NumberField realised("lnstype", 1);

} // namespace revoz::filter
