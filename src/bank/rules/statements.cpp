/*
 * Computes the bank account reports by scanning stored rows within one read, then sorting what was
 * gathered. The statement and the reconciliation work alike: they collect an opening and rows with
 * an inflow and an outflow column, sort them, and then run the balance, which depends on the final
 * row order. Row amounts are rounded before they are stored, so the balances add up from the
 * figures shown. The balance list compares two fields of the account itself and has no running
 * balance.
 */
#include "bank/rules/statements.h"

#include "schema/ck.h"

namespace revoz {
namespace {

/// Gives each row, in order, the balance after it.
void runBalance(ResultSet& rows, Decimal opening) {
    // Call this after the sort. An opening of 100 with rows of 50 in and 30 out gives 150, then
    // 120, which is also what closing() returns.
    Decimal balance = opening;
    for (Row& row : rows.rows()) {
        balance += row[statement::pricea] - row[statement::priceb];
        row.set(statement::presum, balance);
    }
}

std::optional<Row> accountOf(Reader& db, const Text& accno) {
    return db.find(account.accno, accno);
}

/// The sum of the account's lines dated before the day; an undated line is before every day.
Decimal linesBefore(Reader& db, const Text& accno, Date day, int decimals) {
    Decimal sum;
    for (const Row& line : db.all(bkioitem)) {
        if (line[bkioitem.accno] == accno && line[bkioitem.datadate] < day)
            sum += line[bkioitem.pricea] - line[bkioitem.priceb];
    }
    // Rounded once, after adding: at two decimals, 0.004 and 0.004 make 0.01, where rounding line
    // by line would give 0.
    return sum.rounded(decimals);
}

} // namespace

Statement bankStatement(DataFolder& data, const Panel& filters, int amountDecimals) {
    const int decimals = keptDecimals(amountDecimals);
    const Text accno = filters[filter::account].trimmed();
    const Range<Date> period = filters[filter::period];
    const Shape shape{statement::datadate, statement::bkmemo, statement::pricea, statement::priceb,
                      statement::presum,   bkioitem.tradeno,  bkioitem.line_no};
    Statement found = data.read([&](Reader& db) {
        Statement found{ResultSet(shape), {}, {}};
        found.account = accountOf(db, accno);
        for (const Row& line : db.all(bkioitem)) {
            if (line[bkioitem.accno] != accno)
                continue;
            const Decimal in = line[bkioitem.pricea], out = line[bkioitem.priceb];
            // The opening gathers unrounded amounts and is rounded after the scan, while a line of
            // the period is rounded by itself. A line after the period matches neither branch.
            if (const Date day = line[bkioitem.datadate]; day < period.from)
                found.opening += in - out;
            else if (period.contains(day))
                found.rows.add(line)
                    .set(statement::pricea, in.rounded(decimals))
                    .set(statement::priceb, out.rounded(decimals));
        }
        return found;
    });
    found.opening = found.opening.rounded(decimals);
    // The shape carries tradeno and line_no so that this sort can order the lines of one day.
    found.rows.sortBy({statement::datadate, bkioitem.tradeno, bkioitem.line_no});
    runBalance(found.rows, found.opening);
    return found;
}

ResultSet balanceList(DataFolder& data, const Panel& filters) {
    const Range<Text> codes = filters[filter::accounts];
    const int safety = filters.option(filter::safety);
    ResultSet accounts = data.read([&](Reader& db) {
        ResultSet accounts(account.shape().with({statement::shortfall}));
        for (const Row& one : db.between(account.accno, codes)) {
            const Decimal cash = one[account.cash], least = one[account.safecash];
            // Equality belongs to choice 2: with cash and safecash both 500, choice 1 leaves the
            // account out and choice 2 lists it with a difference of 0. Cash of 300 gives -200.
            if (safety == 3 || (safety == 1 ? cash < least : cash >= least))
                accounts.add(one).set(statement::shortfall, cash - least);
        }
        return accounts;
    });
    accounts.sortBy({account.accno});
    return accounts;
}

Statement reconciliation(DataFolder& data, const Panel& filters, int amountDecimals) {
    const int decimals = keptDecimals(amountDecimals);
    const Text accno = filters[filter::account].trimmed();
    const Date day = filters[filter::balanceDate];
    const Shape shape{statement::cashdate, statement::checkno, statement::cname,
                      statement::pricea,   statement::priceb,  statement::presum};
    Statement found = data.read([&](Reader& db) {
        Statement found{ResultSet(shape), {}, {}};
        found.account = accountOf(db, accno);
        found.opening = linesBefore(db, accno, day, decimals);
        // Serves both tables and reads issued cheques through the fields of checkin, so the two
        // tables must keep these fields alike.
        const auto add = [&](const Table& side, const TextField& code, const TextField& name,
                             const NumberField& column) {
            const Names names = db.names(code, name);
            for (const Row& cheque : db.all(side)) {
                // The test for an empty date matters when the balance date is itself empty: no
                // date is then earlier, and unreconciled cheques would pass.
                const Date reconciled = cheque[checkin.bkdate];
                if (cheque[checkin.outchk] != 2 || cheque[checkin.accno] != accno || reconciled.empty() ||
                    reconciled < day)
                    continue;
                found.rows.add(cheque)
                    .set(statement::cname, names(cheque[code]).cut(10))
                    .set(column, cheque[checkin.amount].rounded(decimals));
            }
        };
        // The sort below has the cashing date as its single key, so received cheques come before
        // issued ones of the same day because they are added first.
        add(checkin, ctm.ctmno, ctm.ctmname, statement::pricea);
        add(checkout, sup.supno, sup.supname, statement::priceb);
        return found;
    });
    found.rows.sortBy({statement::cashdate});
    runBalance(found.rows, found.opening);
    return found;
}

} // namespace revoz
