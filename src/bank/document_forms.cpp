/*
 * Registers both document forms, then the windows that find their documents.
 */
#include "bank/forms.h"

namespace revoz {

void registerDocumentForms(FormRegistry& forms) {
    registerBankDocumentForm(forms);
    registerForecastForm(forms);
    registerDocumentWindows(forms);
}

} // namespace revoz
