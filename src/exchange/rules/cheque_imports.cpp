#include "exchange/rules/cheque_imports.h"

namespace revoz {
namespace {

// The package's own fields. Their widths are the package's matter: only their kinds count.
const DateField settledOn("datadate");
const DateField paidOn("paydate");
const NumberField payment("checkpay", 20, 4);

} // namespace

std::string_view chequeSource(const Register& side) {
    return &side == &receivable ? "cashin" : "cashout";
}

ImportKind chequeImport(const Register& side, const Range<Text>& partners, const Range<Date>& settled) {
    const TextField partner = side.partners.code;
    // Compared as stored, filled with blanks to the width.
    const int width = side.table().shape().column(partner).width;
    const Range<std::string> codes{partners.from.padded(width), partners.to.padded(width)};
    return {
        .target = &side.table(),
        .code = side.checkno,
        // Cut, a partner's code could become another partner's.
        .codes = {partner},
        .needs = {partner, settledOn, paidOn, payment},
        .filledHere = {checkin.amount, side.datadate},
        .takes =
            [=, checkno = side.checkno](const Row& source, const Row& cheque) {
                return !cheque[checkno].trimmed().empty() && codes.contains(cheque[partner].padded(width)) &&
                       settled.contains(source[settledOn]);
            },
        .complete =
            [datadate = side.datadate](const Row& source, Row& cheque) {
                cheque.set(datadate, source[paidOn]).set(checkin.amount, source[payment]);
            },
    };
}

} // namespace revoz
