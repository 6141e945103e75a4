#include "exchange/forms.h"
#include "exchange/voucher_form.h"

namespace revoz {

void registerVoucherForms(FormRegistry& forms) {
    forms.add<VoucherForm>("chkoutacc", &payableVouchers);
    forms.add<VoucherForm>("chkinacc", &receivableVouchers);
    forms.add<VoucherForm>("ckchoutacc", &payableCashingVouchers);
    forms.add<VoucherForm>("ckchinacc", &receivableCashingVouchers);
}

} // namespace revoz
