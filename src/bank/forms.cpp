/*
 * Registers the bank's document forms and windows, then its reports.
 */
#include "bank/forms.h"

namespace revoz {

void registerBankForms(FormRegistry& forms) {
    registerDocumentForms(forms);
    registerFundReports(forms);
}

} // namespace revoz
