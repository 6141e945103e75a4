/*
 * Puts the contact windows into the form registry by passing it to one registering function after
 * another; a further group of windows needs its call added here.
 */
#include "contacts/forms.h"

namespace revoz {

void registerContactForms(FormRegistry& forms) {
    registerMessageForm(forms);
    registerMessageWindows(forms);
    registerTodoForm(forms);
    registerTodoWindows(forms);
    registerContactReports(forms);
    registerDayLists(forms);
    registerRecordEdits(forms);
    registerWizardSettingsForm(forms);
    registerSmsWindows(forms);
    registerMailWindows(forms);
    registerDialWindows(forms);
    registerBulkSendForms(forms);
    registerCallerWindow(forms);
    registerMessageWindow(forms);
}

} // namespace revoz
