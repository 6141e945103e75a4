// Receivable cheques of one customer, cashed today, to fill the pages of the receivable cheques' report.
#pragma once

#include "support/office.h"

namespace revoz {

/// Cheques AB1234567 and on, of 1,001 dollars and a dollar more for each next one.
inline void addCashedCheques(Office& office, int count, const QString& customerName) {
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.ctmname, customerName)});
    std::vector<Row> cheques;
    for (int i = 1; i <= count; ++i) {
        cheques.push_back(
            checkin.blankRow().set(checkin.checkno, QString("AB%1").arg(1234566 + i)).set(checkin.amount, 1000 + i));
        cheques.back().set(checkin.ctmno, "C1").set(checkin.outchk, 2).set(checkin.cashdate, Office::today);
    }
    office.add(checkin, cheques);
}

} // namespace revoz
