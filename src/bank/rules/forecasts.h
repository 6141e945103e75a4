// What a save of a forecast document stores of the lines that a form holds.
#pragma once

#include "framework/rules/document_save.h"

namespace revoz {

/// An item code of only blanks and the dash of its mask names no item.
bool isBlankItem(const Text& code);

/// Drops the lines without an item or without an amount, numbers the others as the bank documents' lines are
/// numbered, and writes what the clerk changed (saveDocument): every line then carries the head's number, company
/// and date. Returns the head's row; throws as saveDocument does.
RowId saveForecast(Transaction& db, const Context& context, DocumentEdit document);

} // namespace revoz
