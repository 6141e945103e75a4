#include "contacts/forms.h"

namespace revoz {

void registerContactForms(FormRegistry& forms) {
    registerMessageForm(forms);
    registerMessageWindows(forms);
    registerTodoForm(forms);
    registerTodoWindows(forms);
    registerContactReports(forms);
    registerQueryLists(forms);
}

} // namespace revoz
