#include "exchange/forms.h"

namespace revoz {

void registerVoucherForms(FormRegistry& /*forms*/) {}

} // namespace revoz
