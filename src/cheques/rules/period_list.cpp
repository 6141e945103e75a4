/*
 * Reads the cheques of one side by the chosen date, drops those that the status, partner and
 * account boxes do not admit, adds the names within the same read, and sorts what is left.
 */
#include "cheques/rules/period_list.h"

namespace revoz {

ResultSet periodList(DataFolder& data, const Register& side, const Panel& filters) {
    const int dateKind = filters.option(filter::dateKind), status = filters.option(filter::status);
    // Any option but 2 and 3 falls to the due date.
    const DateField& date = dateKind == 3 ? side.pcashdate : dateKind == 2 ? side.datadate : side.cashdate;
    const Range<Text> partners = filters[filter::partners];
    const Text accno = filters[filter::account];

    ResultSet cheques = data.read([&](Reader& db) {
        ResultSet found(side.withNames());
        for (const Row& cheque : db.between(date, filters[filter::period])) {
            if ((status == 3 || cheque[checkin.outchk] == status) && partners.contains(cheque[side.partners.code]) &&
                (accno.empty() || cheque[checkin.accno] == accno))
                found.add(cheque);
        }
        fillNames(db, side, found);
        return found;
    });
    cheques.sortBy({date, side.checkno});
    // Comes after the sort, which still reads `pcashdate`. The due date is gone from the listed
    // rows afterwards.
    if (dateKind == 3)
        cheques.editAll([&](Row& cheque) { cheque.set(side.cashdate, cheque[side.pcashdate]); });
    return cheques;
}

} // namespace revoz
