/*
 * Declares the functions that enter the contact windows in a form registry, so that the window
 * classes themselves can stay in unnamed namespaces.
 */
#pragma once

#include "framework/form_registry.h"

namespace revoz {

// The single entry point: it passes the registry to each of the functions below.
void registerContactForms(FormRegistry& forms);

void registerMessageForm(FormRegistry& forms);
void registerMessageWindows(FormRegistry& forms);
void registerTodoForm(FormRegistry& forms);
void registerTodoWindows(FormRegistry& forms);
void registerContactReports(FormRegistry& forms);
void registerDayLists(FormRegistry& forms);
void registerRecordEdits(FormRegistry& forms);
void registerWizardSettingsForm(FormRegistry& forms);
void registerSmsWindows(FormRegistry& forms);
void registerMailWindows(FormRegistry& forms);
void registerDialWindows(FormRegistry& forms);
void registerBulkSendForms(FormRegistry& forms);
void registerCallerWindow(FormRegistry& forms);
void registerMessageWindow(FormRegistry& forms);

} // namespace revoz
