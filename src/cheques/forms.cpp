#include "cheques/forms.h"

namespace revoz {

void registerChequeForms(FormRegistry& forms) {
    registerReceivableForm(forms);
    registerChequeWindows(forms);
    registerStepForms(forms);
    registerPeriodLists(forms);
}

} // namespace revoz
