/*
 * Declares the functions that put the cheque forms, windows and reports into a FormRegistry;
 * registerChequeForms calls the other six.
 */
#pragma once

#include "framework/form_registry.h"

namespace revoz {

void registerChequeForms(FormRegistry& forms);

void registerReceivableForm(FormRegistry& forms);
void registerPayableForm(FormRegistry& forms);
void registerQueryWindows(FormRegistry& forms);
void registerChequeWindows(FormRegistry& forms);
void registerStepForms(FormRegistry& forms);
void registerChequeReports(FormRegistry& forms);

} // namespace revoz
