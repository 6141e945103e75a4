/*
 * Selects the cheques for the reports that list them one by one. Most lists take the same path: a
 * condition is built from the filters, `ofPeriod` walks the cheques whose date lies in the period
 * and adds names, and `byDateAndNumber` sorts the result in memory. The shape given to `ofPeriod`
 * decides which names are looked up. `collectionDays` and `issuedCheques` know no period and read
 * the register directly.
 */
#include "cheques/rules/cheque_lists.h"

namespace revoz {
namespace {

// Options that stand for no restriction. As 3 is taken, `periodList` cannot be asked for just the
// cheques whose stored status is 3.
constexpr int allStatuses = 3, allWays = 4;

/// The wanted cheques whose `date` lies in the period, with the names that the shape has columns for.
ResultSet ofPeriod(DataFolder& data, const Shape& shape, const DateField& date, const Panel& filters,
                   const Rows::Filter& wanted) {
    return data.read([&](Reader& db) {
        ResultSet found(shape);
        for (const Row& cheque : db.between(date, filters[filter::period])) {
            if (wanted(cheque))
                found.add(cheque);
        }
        // Each pair is tried for either side, and those whose name column the shape lacks are
        // skipped. The cheque's code is read with the code field of the other table.
        for (const auto& [code, name] :
             {std::pair(ctm.ctmno, ctm.ctmname), {sup.supno, sup.supname}, {account.accno, account.accname}}) {
            if (!shape.find(name))
                continue;
            // Made once for each pair and then used for all rows.
            const Names names = db.names(code, name);
            for (Row& cheque : found.rows())
                cheque.set(name, names(cheque[code]));
        }
        return found;
    });
}

// Issued cheques are sorted here as well, with the number read through `checkin.checkno`.
ResultSet byDateAndNumber(ResultSet cheques, const DateField& date) {
    cheques.sortBy({date, checkin.checkno});
    return cheques;
}

} // namespace

ResultSet periodList(DataFolder& data, const Register& side, const Panel& filters) {
    const int dateKind = filters.option(filter::dateKind), order = filters.option(filter::order);
    const int status = filters.option(filter::status);
    const Range<Text> partners = filters[filter::partners];
    const Text accno = filters[filter::account];
    // Kept as a reference, because the test below recognises the expected date by its address.
    const DateField& date = filter::chosenDate(side, dateKind);

    ResultSet cheques = ofPeriod(data, side.withNames(), date, filters, [&](const Row& cheque) {
        return (status == allStatuses || cheque[checkin.outchk] == status) &&
               partners.contains(cheque[side.partners.code]) && filter::admits(accno, cheque, checkin.accno);
    });
    // Before the sort, so that an order by due date goes by the date that is shown. Only the rows
    // in memory change, not the register.
    if (&date == &side.pcashdate)
        cheques.editAll([&](Row& cheque) { cheque.set(side.cashdate, cheque[side.pcashdate]); });
    // Order 0 means the date that the period was applied to; another number chooses a date of its
    // own.
    return byDateAndNumber(std::move(cheques), order ? filter::chosenDate(side, order) : date);
}

ResultSet statusList(DataFolder& data, CheckinStatus status, const DateField& date, const Panel& filters) {
    const Text accno = filters[filter::account], ctmno = filters[filter::partner];
    const Text bank = filters[filter::paybank].trimmed();
    // Leaving the supplier's name out of the shape is what keeps `ofPeriod` from looking it up for
    // discounted cheques.
    const Shape shape = status == CheckinStatus::Discounted
                            ? receivable.withNames()
                            : checkin.shape().with({sup.supname, ctm.ctmname, account.accname});
    const auto wanted = [&](const Row& cheque) {
        return cheque[checkin.outchk] == status && filter::admits(accno, cheque, checkin.accno) &&
               filter::admits(ctmno, cheque, checkin.ctmno) && cheque[checkin.paybank].contains(bank);
    };
    // The order stays by due date even when the period was applied to another date, such as the
    // day of discounting.
    return byDateAndNumber(ofPeriod(data, shape, date, filters, wanted), checkin.cashdate);
}

ResultSet bouncedList(DataFolder& data, const Panel& filters) {
    const Range<Text> partners = filters[filter::partners];
    const Text bank = filters[filter::paybank].trimmed();
    const auto wanted = [&](const Row& cheque) {
        return cheque[checkin.outchk] == CheckinStatus::Bounced && partners.contains(cheque[checkin.ctmno]) &&
               cheque[checkin.paybank].contains(bank);
    };
    return byDateAndNumber(ofPeriod(data, receivable.withNames(), checkin.backdate, filters, wanted), checkin.backdate);
}

ResultSet collectedList(DataFolder& data, const Panel& filters) {
    const int way = filters.option(filter::way);
    const Text supno = filters[filter::partner], collector = filters[filter::collector].trimmed();
    // The collector must match in full, apart from blanks at the ends, while the other lists
    // accept a part of the bank's name. Way 4 admits each `taketype`.
    const auto wanted = [&](const Row& cheque) {
        return cheque[checkout.outchk] == CheckoutStatus::Outstanding &&
               filter::admits(supno, cheque, checkout.supno) && (way == allWays || cheque[checkout.taketype] == way) &&
               (collector.empty() || cheque[checkout.ptake].trimmed() == collector);
    };
    return byDateAndNumber(ofPeriod(data, checkout.shape().with({sup.supname}), checkout.takedate, filters, wanted),
                           checkout.takedate);
}

std::optional<Range<Date>> collectionDays(DataFolder& data) {
    return data.read([](Reader& db) {
        std::optional<Range<Date>> days;
        for (const Row& cheque : db.all(checkout)) {
            // Cheques without the date do not count. If the days so far run from 5 to 20 March,
            // one of 2 March moves only the start.
            if (const Date day = cheque[checkout.takedate]; !day.empty())
                days = days ? Range{std::min(days->from, day), std::max(days->to, day)} : Range{day, day};
        }
        return days;
    });
}

ResultSet issuedCheques(DataFolder& data, const Range<Text>& numbers) {
    ResultSet cheques(checkout.shape());
    // `toVector` draws the rows while the read is still open; the sort can then follow outside it.
    cheques.rows() = data.read([&](Reader& db) { return db.between(checkout.checkno, numbers).toVector(); });
    cheques.sortBy({checkout.checkno});
    return cheques;
}

} // namespace revoz
