#include "cheques/rules/steps.h"

namespace revoz {
namespace {

/// Open and cashed have the same numbers on both sides.
BatchStep cashing(const Register& side) {
    return {.side = &side,
            .among = [&side](Reader& db,
                             const Panel& panel) { return db.between(side.cashdate, until(panel[batch::date])); },
            .isCandidate = [](const Row& cheque,
                              const Panel&) { return cheque[checkin.outchk] == CheckinStatus::Outstanding; },
            .startTicked = true,
            .unchanged = {checkin.outchk},
            .apply = [](Row& cheque, const Row&, const Panel&) { cheque.set(checkin.outchk, CheckinStatus::Cashed); }};
}

} // namespace

const BatchStep ckcashin = cashing(receivable);
const BatchStep ckcashou = cashing(payable);

} // namespace revoz
