// Cheques from the sales package: receipts `cashin.dbf` become cheques received, payments `cashout.dbf` cheques
// issued.
#pragma once

#include "cheques/rules/register.h"
#include "exchange/rules/imports.h"

namespace revoz {

/// The bare name of the package's table for this side of the register.
std::string_view chequeSource(const Register& side);

/// The rows of partners within the codes that were settled within the dates. Each becomes a cheque dated by its
/// payment date and worth its payment, with the other fields that our cheques have by name. A row without a cheque
/// number is left out.
ImportKind chequeImport(const Register& side, const Range<Text>& partners, const Range<Date>& settled);

} // namespace revoz
