/*
 * Declares the one call that registers the master data windows, together with the functions for
 * the single groups that it is made of. The definitions are spread over several source files, and
 * these declarations let the combined function reach them.
 */
#pragma once

#include "framework/form_registry.h"

namespace revoz {

void registerMasterDataForms(FormRegistry& forms);

void registerLookupWindows(FormRegistry& forms);
void registerPartnerForms(FormRegistry& forms);
void registerPartnerWindows(FormRegistry& forms);
void registerPartnerLists(FormRegistry& forms);
void registerAddressPicker(FormRegistry& forms);
void registerAddressKeypad(FormRegistry& forms);
void registerAddressMaintenance(FormRegistry& forms);
void registerAddressFileForms(FormRegistry& forms);
void registerSmallLists(FormRegistry& forms);
void registerAccountForms(FormRegistry& forms);
void registerBankList(FormRegistry& forms);
void registerCompanyForms(FormRegistry& forms);
void registerItemForm(FormRegistry& forms);
void registerItemList(FormRegistry& forms);

} // namespace revoz
