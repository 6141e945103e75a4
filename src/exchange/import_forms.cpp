#include "exchange/forms.h"

namespace revoz {

void registerImportForms(FormRegistry& /*forms*/) {}

} // namespace revoz
