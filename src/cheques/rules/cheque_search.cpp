/*
 * Searches one register in two steps: `rowsToTry` chooses a single range to walk along, and
 * `meets` tests each row for the remaining criteria. `findCheques` gathers the matches in a narrow
 * shape and adds the names last, all within the caller's read.
 */
#include "cheques/rules/cheque_search.h"

#include "cheques/rules/report_filters.h"

namespace revoz {
namespace {

/// Along the tag that is likely to narrow the search most.
Rows rowsToTry(Reader& db, const Register& side, const ChequeSearch& search) {
    // This has to be asked first: `meets` does not test `due`, so a walk along another field would
    // let in cheques of any due date.
    if (search.due)
        return db.between(side.cashdate, *search.due);
    // `meets` tests this range and the numbers again, so they hold even when another range leads
    // the walk.
    if (search.written)
        return db.between(side.datadate, *search.written);
    return search.numbers ? db.between(side.checkno, *search.numbers) : db.all(side.table());
}

bool meets(const Row& cheque, const Register& side, const ChequeSearch& search) {
    // A range that was not given admits each cheque.
    const auto within = [&](const auto& range, const auto& field) { return !range || range->contains(cheque[field]); };
    return (!search.condition || search.condition(cheque)) && within(search.numbers, side.checkno) &&
           within(search.written, side.datadate) && filter::admits(search.partner, cheque, side.partners.code) &&
           filter::admits(search.account, cheque, checkin.accno) &&
           (search.paybank.empty() || cheque[checkin.paybank].contains(search.paybank));
}

} // namespace

Shape foundShape(const Register& side, const std::vector<AnyField>& more) {
    // Not every field: a search can find the whole register.
    return Shape{side.checkno,  side.cashdate,   side.datadate,      checkin.amount,    checkin.outchk,
                 checkin.accno, account.accname, side.partners.code, side.partners.name}
        .with(more);
}

ResultSet findCheques(Reader& db, const Register& side, const ChequeSearch& search, const std::vector<AnyField>& more) {
    ResultSet found(foundShape(side, more));
    for (const Row& cheque : rowsToTry(db, side, search)) {
        if (meets(cheque, side, search))
            found.add(cheque);
    }
    fillNames(db, side, found);
    return found;
}

Range<Date> storedPeriod(Reader& db, const DateField& date, Date today) {
    const Range<Date> stored = db.extent(date);
    // One row is enough to show that the register has cheques. Without any, the range from
    // `extent` is returned as it is.
    return stored.to.empty() && db.all(*date.table).next() ? Range<Date>{today, today} : stored;
}

} // namespace revoz
