#pragma once

#include "framework/form_registry.h"

namespace revoz {

/// Bank documents, the funds forecast and their reports.
void registerBankForms(FormRegistry& forms);

/// The deposit and withdrawal documents, the forecast documents, and their windows.
void registerDocumentForms(FormRegistry& forms);
// The members of that family, one file each.
void registerBankDocumentForm(FormRegistry& forms);
void registerForecastForm(FormRegistry& forms);
void registerDocumentWindows(FormRegistry& forms);

/// The statements, the balance list and the forecast reports.
void registerFundReports(FormRegistry& forms);

} // namespace revoz
