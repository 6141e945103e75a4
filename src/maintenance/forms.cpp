/*
 * Registers the maintenance forms by handing the registry to each registrar.
 */
#include "maintenance/forms.h"

namespace revoz {

void registerMaintenanceForms(FormRegistry& forms) {
    registerIndexForm(forms);
    registerBackupForms(forms);
}

} // namespace revoz
