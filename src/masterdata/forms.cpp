/*
 * Fills one registry with the master data windows by calling the registration function of each
 * group; a new group needs its declaration in forms.h and its call here.
 */
#include "masterdata/forms.h"

namespace revoz {

void registerMasterDataForms(FormRegistry& forms) {
    registerLookupWindows(forms);
    registerPartnerForms(forms);
    registerPartnerWindows(forms);
    registerPartnerLists(forms);
    registerAddressPicker(forms);
    registerAddressKeypad(forms);
    registerAddressMaintenance(forms);
    registerAddressFileForms(forms);
    registerSmallLists(forms);
    registerAccountForms(forms);
    registerBankList(forms);
    registerCompanyForms(forms);
    registerItemForm(forms);
    registerItemList(forms);
}

} // namespace revoz
