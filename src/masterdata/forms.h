#pragma once

#include "framework/form_registry.h"

namespace revoz {

void registerMasterDataForms(FormRegistry& forms);

void registerLookupWindows(FormRegistry& forms);
void registerBankList(FormRegistry& forms);
void registerPartnerForms(FormRegistry& forms);
void registerPartnerWindows(FormRegistry& forms);

} // namespace revoz
