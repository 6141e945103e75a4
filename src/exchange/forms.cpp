/*
 * Passes the registry on to the import forms, then the voucher forms.
 */
#include "exchange/forms.h"

namespace revoz {

void registerExchangeForms(FormRegistry& forms) {
    registerImportForms(forms);
    registerVoucherForms(forms);
}

} // namespace revoz
