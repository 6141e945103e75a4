#include "masterdata/forms.h"

namespace revoz {

void registerMasterDataForms(FormRegistry& forms) {
    registerLookupWindows(forms);
    registerBankList(forms);
    registerPartnerForms(forms);
    registerPartnerWindows(forms);
}

} // namespace revoz
