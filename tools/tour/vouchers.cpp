// The voucher exports list the cheques of a day, and the sample's cheques lie on many days: show all of them, with the
// items that a bookkeeper would set.
#include "tour.h"

#include "exchange/rules/vouchers.h"

namespace revoz {
namespace {

Stop wholePeriod(const VoucherKind& kind) {
    const auto withItems = [](Office& office) {
        const char* codes[] = {"2131-000", "2121-000", "1121-000", "1131-000",
                               "2121-000", "1102-001", "1102-001", "1121-000"};
        for (int n = 0; n < 8; ++n)
            office.app.marks.put(mark::voucherItems[n], Text(codes[n]));
        return Arguments{};
    };
    return {.arguments = withItems, .prepare = [&kind](Office&, Form& form) {
                const Range<Date> stored = form.extent(kind.date());
                form.set(DateField("fromdate"), stored.from);
                form.set(DateField("todate"), stored.to);
                form.refresh();
                click(form, "loadbtn");
            }};
}

const AddStop chkoutacc("chkoutacc", wholePeriod(payableVouchers));
const AddStop chkinacc("chkinacc", wholePeriod(receivableVouchers));
const AddStop ckchoutacc("ckchoutacc", wholePeriod(payableCashingVouchers));
const AddStop ckchinacc("ckchinacc", wholePeriod(receivableCashingVouchers));

} // namespace
} // namespace revoz
