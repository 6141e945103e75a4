#include "bank/forms.h"

namespace revoz {

void registerDocumentForms(FormRegistry& /*forms*/) {}

} // namespace revoz
