/*
 * Adds up the cheques of each partner within the period, with one sum for each listed status, and
 * returns one row per partner by code. The two public functions only describe the side, date and
 * columns in a `Totalling`. From this `tally` groups the cheques in a single walk, and `totals`
 * turns each group into a row that joins the fields of one kept cheque with the sums, then adds
 * names and sorts.
 */
#include "cheques/rules/partner_totals.h"

namespace revoz {
namespace {

struct StatusColumn {
    Decimal status;
    NumberField sum;
};

// Side and date are references, so a `Totalling` must not outlive them. Here it is built in the
// call of `totals` and ends with it.
struct Totalling {
    const Register& side;
    const DateField& date;
    std::vector<StatusColumn> columns;
    /// Which of a partner's cheques is its first. Without this, the one stored first.
    std::function<bool(const Row&, const Row&)> precedes;
};

struct Tally {
    Row first;
    std::vector<Decimal> sums; ///< one for each column
};

/// Keeps one cheque of each partner, so that a register of any size takes little memory.
std::unordered_map<Text, Tally> tally(Reader& db, const Totalling& how, const Panel& filters) {
    const Range<Text> partners = filters[filter::partners];
    const Text accno = filters[filter::account];
    std::unordered_map<Text, Tally> tallies;
    for (const Row& cheque : db.between(how.date, filters[filter::period])) {
        const Text code = cheque[how.side.partners.code];
        if (!partners.contains(code) || !filter::admits(accno, cheque, checkin.accno))
            continue;
        const auto [entry, isNew] = tallies.try_emplace(code);
        auto& [first, sums] = entry->second;
        // Gives a new tally its sums, and changes nothing for one that has them.
        sums.resize(how.columns.size());
        // `isNew` is asked first because the `first` of a new tally is still a blank row, which
        // must not be compared.
        if (isNew || (how.precedes && how.precedes(cheque, first)))
            first = cheque;
        const auto column = std::ranges::find(how.columns, cheque[checkin.outchk], &StatusColumn::status);
        // A status without a column adds to no sum, but its cheque has already made an entry: a
        // customer with only withdrawn cheques still gets a row.
        if (column != how.columns.end())
            sums[column - how.columns.begin()] += cheque[checkin.amount];
    }
    return tallies;
}

// The result has all fields of a cheque, then the sums, then the names of partner and account.
ResultSet totals(DataFolder& data, const Totalling& how, const Panel& filters) {
    std::vector<AnyField> added;
    for (const StatusColumn& column : how.columns)
        added.push_back(column.sum);
    added.insert(added.end(), {how.side.partners.name, account.accname});

    ResultSet partners = data.read([&](Reader& db) {
        ResultSet found(how.side.table().shape().with(added));
        for (const auto& [code, partner] : tally(db, how, filters)) {
            // Number, dates and account come from the kept cheque alone, while the sums cover all
            // that were accepted.
            Row& row = found.add(partner.first);
            for (std::size_t i = 0; i < how.columns.size(); ++i)
                row.set(how.columns[i].sum, partner.sums[i]);
        }
        fillNames(db, how.side, found);
        return found;
    });
    // The map yields the partners in no particular order.
    partners.sortBy({how.side.partners.code});
    return partners;
}

// The number decides only between cheques of the same day, so the kept cheque does not depend on
// the stored order unless both are equal.
bool receivedEarlier(const Row& one, const Row& other) {
    const auto order = one[checkin.datadate] <=> other[checkin.datadate];
    return order != 0 ? order < 0 : one[checkin.checkno] < other[checkin.checkno];
}

} // namespace

ResultSet customerTotals(DataFolder& data, const Panel& filters) {
    using enum CheckinStatus;
    // The period and `receivedEarlier` both go by the day of receipt, so the kept cheque is the
    // partner's earliest within the period, not of all time.
    return totals(data,
                  {.side = receivable,
                   .date = checkin.datadate,
                   .columns = {{Outstanding, NumberField::sum("unpay")},
                               {Cashed, NumberField::sum("pay")},
                               {Bounced, NumberField::sum("outbpay")},
                               {Discounted, NumberField::sum("dispay")},
                               {Endorsed, NumberField::sum("tranpay")}},
                   .precedes = receivedEarlier},
                  filters);
}

ResultSet supplierTotals(DataFolder& data, const Panel& filters) {
    using enum CheckoutStatus;
    // The user chooses the date for the period here. The columns can stand in any order, since
    // `tally` finds them by status.
    return totals(data,
                  {.side = payable,
                   .date = filter::chosenDate(payable, filters.option(filter::dateKind)),
                   .columns = {{Cashed, NumberField::sum("totpay")},
                               {Outstanding, NumberField::sum("unpay")},
                               {Void, NumberField::sum("delpay")}}},
                  filters);
}

} // namespace revoz
