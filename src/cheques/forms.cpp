/*
 * Gathers the registration functions of the cheque screens and reports behind a single call.
 */
#include "cheques/forms.h"

namespace revoz {

void registerChequeForms(FormRegistry& forms) {
    registerReceivableForm(forms);
    registerPayableForm(forms);
    registerQueryWindows(forms);
    registerChequeWindows(forms);
    registerStepForms(forms);
    registerChequeReports(forms);
}

} // namespace revoz
