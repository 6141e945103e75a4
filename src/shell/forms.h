#pragma once

#include "framework/form_registry.h"

namespace revoz {

void registerShellForms(FormRegistry& forms);

void registerDesktopForm(FormRegistry& forms);
void registerLoginForm(FormRegistry& forms);
void registerUserForms(FormRegistry& forms);
void registerParametersForm(FormRegistry& forms);
void registerTitleForm(FormRegistry& forms);
void registerBalanceCheck(FormRegistry& forms);
void registerCounterForm(FormRegistry& forms);
void registerAboutBox(FormRegistry& forms);

} // namespace revoz
