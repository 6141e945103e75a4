#pragma once

#include "framework/form_registry.h"

namespace revoz {

void registerShellForms(FormRegistry& forms);

void registerDesktopForm(FormRegistry& forms);
/// Each spot of the desktop that opens a screen, and that screen's name.
std::vector<std::pair<QString, QString>> desktopSpots();
void registerLoginForm(FormRegistry& forms);
void registerUserForms(FormRegistry& forms);
void registerParametersForm(FormRegistry& forms);
void registerTitleForm(FormRegistry& forms);
void registerBalanceCheck(FormRegistry& forms);
void registerCounterForm(FormRegistry& forms);
void registerAboutBox(FormRegistry& forms);

} // namespace revoz
