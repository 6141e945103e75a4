/*
 * Declares the functions that add the maintenance forms to a registry.
 */
#pragma once

#include "framework/form_registry.h"

namespace revoz {

void registerMaintenanceForms(FormRegistry& forms);

void registerIndexForm(FormRegistry& forms);
void registerBackupForms(FormRegistry& forms);

} // namespace revoz
