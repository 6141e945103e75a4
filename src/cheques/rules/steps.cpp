/*
 * Describes each step as data with small functions: the side it works on, the search its panel
 * stands for, the columns its lines carry, and what `apply` writes into a cheque. The helpers in
 * the unnamed namespace build what several steps share, and the twins for receivable and payable
 * come from one function each. What was entered on a line reaches the cheque only where `apply`
 * copies it, mostly through takeCells(); the dates and accounts come from the panel.
 */
#include "cheques/rules/steps.h"

namespace revoz {
namespace {

/// Open and cashed have the same numbers on both sides.
bool isOpen(const Row& cheque) {
    return cheque[checkin.outchk] == CheckinStatus::Outstanding;
}

/// Open, cashed, or imported without a status.
bool isStillOurs(const Row& cheque) {
    // A comparison by number: with outstanding 1 and cashed 2, the values 0, 1 and 2 pass and 3
    // does not. A new status numbered below cashed would pass as well.
    return cheque[checkin.outchk] <= CheckinStatus::Cashed;
}

/// The criteria panel: a number alone decides; without one, all other boxes that are filled.
auto byCriteria(bool (*status)(const Row&)) {
    return [status](const Panel& panel) -> ChequeSearch {
        // The range runs from the number to itself. The status condition goes along all the same,
        // so a cheque in the wrong status is not found by its number either.
        if (const Text number = panel[batch::number]; !number.empty())
            return {.numbers = Range{number, number}, .condition = status};
        const Range<Date> due = panel[batch::due];
        // With both ends blank the search gets no date range at all. One filled end is enough for
        // the range to be passed on as the panel holds it.
        return {.due = due.from.empty() && due.to.empty() ? std::nullopt : std::optional(due),
                .partner = panel[batch::partner],
                .account = panel[batch::account],
                .paybank = panel[batch::paybank].trimmed(),
                .condition = status};
    };
}

// A field that is missing from `fields` keeps the cheque's own value, whatever the line shows.
void takeCells(Row& cheque, const Row& line, const std::vector<AnyField>& fields) {
    for (const AnyField& field : fields)
        cheque.setValue(field, line.value(field));
}

// The step keeps a pointer to `side`, which must therefore live as long as the step does.
// Processing on the 10th finds open cheques due on the 10th or before, undated ones included, and
// not those due on the 11th.
BatchStep cashing(const Register& side, const DateField& shownDate) {
    return {.side = &side,
            .candidates =
                [](const Panel& panel) { return ChequeSearch{.due = until(panel[batch::date]), .condition = isOpen}; },
            .startTicked = true,
            .columns = {shownDate},
            .unchanged = {checkin.outchk},
            .apply = [](Row& cheque, const Row&, const Panel&) { cheque.set(checkin.outchk, CheckinStatus::Cashed); }};
}

// The search gets the account and nothing else. Neither the status nor `bkmark` is tested, so a
// cheque marked before can come up again and then takes the new date.
BatchStep reconciliation(const Register& side) {
    return {.side = &side,
            .candidates = [](const Panel& panel) { return ChequeSearch{.account = panel[batch::account]}; },
            .apply = [](Row& cheque, const Row&,
                        const Panel& panel) { cheque.set(checkin.bkdate, panel[batch::date]).set(checkin.bkmark, 1); }};
}

// Both must be empty. Either one alone marks the cheque as handed in.
bool isNotDeposited(const Row& cheque) {
    return cheque[checkin.wdatadate].empty() && cheque[checkin.accno].empty();
}

// The line holds the supplier's code only; the name is looked up for display.
void nameEndorsees(Reader& db, ResultSet& lines) {
    const Names names = db.names(sup.supno, sup.supname);
    for (Row& line : lines.rows())
        line.set(sup.supname, names(line[checkin.supno]));
}

// Unlike byCriteria(), a number does not shut out the other boxes. `takedate` is not tested, so an
// open cheque that was already fetched is listed again.
ChequeSearch awaitingPayee(const Panel& panel) {
    return {.numbers = panel[batch::numbers],
            .due = panel[batch::due],
            .partner = panel[batch::partner],
            .account = panel[batch::account],
            .condition = isOpen};
}

} // namespace

const BatchStep ckcasha{
    .side = &receivable,
    .candidates = [](const Panel&) { return ChequeSearch{.condition = isNotDeposited}; },
    .columns = {checkin.paybank},
    .apply =
        [](Row& cheque, const Row&, const Panel& panel) {
            cheque.set(checkin.accno, panel[batch::account]).set(checkin.wdatadate, panel[batch::date]);
        }};

const BatchStep ckcashin = cashing(receivable, checkin.wdatadate);
const BatchStep ckcashou = cashing(payable, checkout.indate);

const BatchStep chgcashin = reconciliation(receivable);
const BatchStep chgcashout = reconciliation(payable);

// Wider than isStillOurs(): every status but bounced itself is a candidate.
const BatchStep ckinback{
    .side = &receivable,
    .candidates = byCriteria([](const Row& cheque) { return cheque[checkin.outchk] != CheckinStatus::Bounced; }),
    .columns = {checkin.paybank},
    .unchanged = {checkin.outchk},
    .apply = [](Row& cheque, const Row&, const Panel& panel) {
        cheque.set(checkin.outchk, CheckinStatus::Bounced).set(checkin.backdate, panel[batch::date]);
    }};

const BatchStep ckcashax{
    .side = &receivable,
    .candidates = byCriteria(isStillOurs),
    .startTicked = true,
    .columns = {checkin.paybank},
    .unchanged = {checkin.outchk},
    .apply = [](Row& cheque, const Row&, const Panel& panel) {
        // `billdate` is the day of withdrawal here, but the day of the credit in `ckcashdis`. Only
        // the status tells which is meant.
        cheque.set(checkin.outchk, CheckinStatus::Withdrawn).set(checkin.billdate, panel[batch::date]);
    }};

// A line's balance is wider than the stored one, so that any result can be shown; the save refuses what does not fit.
// The day the balance is credited goes to `billdate`, where the list of discounted cheques looks for it.
const BatchStep ckcashdis{
    .side = &receivable,
    .candidates = byCriteria(isStillOurs),
    .startTicked = true,
    .columns = {checkin.paybank, checkin.disamt, checkin.discond, NumberField::sum("bfinance"), checkin.billdate,
                checkin.agiobkacc},
    .unchanged = {checkin.outchk, checkin.amount},
    .apply = [](Row& cheque, const Row& line, const Panel& panel) {
        cheque.set(checkin.outchk, CheckinStatus::Discounted).set(checkin.disdate, panel[batch::date]);
        // `bfinance` is read by its name from the wider column. `amount` is not copied.
        takeCells(cheque, line,
                  {checkin.disamt, checkin.discond, checkin.bfinance, checkin.billdate, checkin.agiobkacc});
    }};

const BatchStep ckcashtran{
    .side = &receivable,
    .candidates = byCriteria(isStillOurs),
    .startTicked = true,
    .columns = {checkin.paybank, checkin.supno, sup.supname},
    .complete = nameEndorsees,
    .unchanged = {checkin.outchk},
    .apply = [](Row& cheque, const Row& line, const Panel& panel) {
        cheque.set(checkin.outchk, CheckinStatus::Endorsed).set(checkin.trandate, panel[batch::date]);
        // The name in `sup.supname` stays on the line.
        takeCells(cheque, line, {checkin.supno});
    }};

const BatchStep ckogrant{.side = &payable,
                         .candidates = awaitingPayee,
                         .startTicked = true,
                         .columns = {checkout.chksname, checkout.taketype, checkout.ptake},
                         .comeWithCheque = {checkout.taketype, checkout.ptake},
                         .apply =
                             [](Row& cheque, const Row& line, const Panel& panel) {
                                 cheque.set(checkout.takedate, panel[batch::date]);
                                 takeCells(cheque, line, {checkout.taketype, checkout.ptake});
                             },
                         .byNumber = true};

// An amount of 10000 with 8000 advanced and 150 interest leaves 1850. Rounding comes once, after
// both subtractions, and a result below zero is kept as it is.
void settleBalance(Row& line, int decimals) {
    line.set(checkin.bfinance, (line[checkin.amount] - line[checkin.disamt] - line[checkin.discond]).rounded(decimals));
}

} // namespace revoz
