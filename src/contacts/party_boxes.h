// The boxes of a message that name the party: a customer or a supplier code, each of which copies that party's
// contact data whenever it is left, and the "....." button that finds a customer.
#pragma once

#include "framework/form.h"

namespace revoz {

/// Copies the name, address, telephone, fax, contact and e-mail of the party of this code, when there is one.
void copyParty(Form& form, bool customer);

/// The customer and supplier code boxes, each with its name.
KeyEditor& customerBox(Form& form);
KeyEditor& supplierBox(Form& form);
/// Opens the customer query, puts the code it finds into the customer box, and puts the focus there.
Button& findCustomerButton(Form& form);

} // namespace revoz
