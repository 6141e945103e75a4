#pragma once

#include "framework/form_registry.h"

namespace revoz {

/// Imports from table files, and vouchers for the general ledger.
void registerExchangeForms(FormRegistry& forms);

/// Customers, suppliers, items and cheques from table files.
void registerImportForms(FormRegistry& forms);
/// Vouchers for cheques and their cashing.
void registerVoucherForms(FormRegistry& forms);

} // namespace revoz
