// What a save of a forecast document stores of the lines that a form holds.
#pragma once

#include "platform/tables/row.h"

#include <vector>

namespace revoz {

/// An item code of only blanks and the dash of its mask names no item.
bool isBlankItem(const Text& code);

/// Drops the lines without an item or without an amount, numbers the others as the bank documents' lines are
/// numbered, and gives them the head's number, company and date.
void prepareForecastLines(const Row& head, std::vector<Row>& lines);

} // namespace revoz
