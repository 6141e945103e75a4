// The two sides of the cheque register. Their tables share most field names, so `checkin.amount` reads a row of
// either; a search needs the table's own field, and finds it here.
#pragma once

#include "masterdata/rules/partners.h"
#include "schema/ck.h"

namespace revoz {

struct Register {
    const PartnerKind& partners;
    TextField checkno;
    DateField cashdate;
    DateField datadate;
    DateField pcashdate;

    const Table& table() const { return *checkno.table; }
    /// Every field of the cheque, then the partner's name and the account's.
    Shape withNames(const std::vector<AnyField>& more = {}) const;
};

inline const Register receivable{customers, checkin.checkno, checkin.cashdate, checkin.datadate, checkin.pcashdate};
inline const Register payable{suppliers, checkout.checkno, checkout.cashdate, checkout.datadate, checkout.pcashdate};

/// Fills in the names of a result set made with withNames(). A code that is not on file gets no name.
void fillNames(Reader& db, const Register& side, ResultSet& cheques);

/// Up to and including a day. The empty date is earlier than all others, so undated cheques are among these.
inline Range<Date> until(Date day) {
    return {Date(), day};
}

} // namespace revoz
