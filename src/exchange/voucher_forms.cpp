/*
 * Registers one form class under four names, each with its own caption and voucher kind; the kinds
 * are global constants, so their addresses stay valid.
 */
#include "exchange/forms.h"
#include "exchange/voucher_form.h"

namespace revoz {

void registerVoucherForms(FormRegistry& forms) {
    forms.add<VoucherForm>({"chkoutacc", bar("應付票據傳票轉出", {5, 6})}, &payableVouchers);
    forms.add<VoucherForm>({"chkinacc", bar("應收票據傳票轉出", {5, 7})}, &receivableVouchers);
    forms.add<VoucherForm>({"ckchoutacc", bar("應付兌現傳票轉出", {5, 8})}, &payableCashingVouchers);
    forms.add<VoucherForm>({"ckchinacc", bar("應收兌現傳票轉出", {5, 9})}, &receivableCashingVouchers);
}

} // namespace revoz
