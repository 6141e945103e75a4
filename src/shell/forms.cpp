#include "shell/forms.h"

namespace revoz {

void registerShellForms(FormRegistry& forms) {
    registerDesktopForm(forms);
    registerLoginForm(forms);
    registerUserForms(forms);
    registerParametersForm(forms);
    registerTitleForm(forms);
    registerBalanceCheck(forms);
    registerCounterForm(forms);
    registerAboutBox(forms);
}

} // namespace revoz
