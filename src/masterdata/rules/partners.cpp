#include "masterdata/rules/partners.h"

namespace revoz {

TextField PartnerKind::own(const TextField& field) const {
    TextField found = field;
    static_cast<AnyField&>(found) = table().shape().column(field);
    return found;
}

} // namespace revoz
