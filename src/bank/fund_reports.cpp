#include "bank/forms.h"

namespace revoz {

void registerFundReports(FormRegistry& /*forms*/) {}

} // namespace revoz
