#include "masterdata/forms.h"

namespace revoz {

void registerMasterDataForms(FormRegistry& forms) {
    registerPartnerForms(forms);
    registerPartnerWindows(forms);
}

} // namespace revoz
