// Pieces that several message and to-do windows share: list columns, and query boxes of which only one is used.
#pragma once

#include "framework/form.h"

namespace revoz {

/// The first characters of a memo, trimmed, as a list shows it.
GridColumn memoStart(const TextField& memo, const QString& caption, int characters = 100, int width = 30);
/// The staff name of the code in `code`.
GridColumn staffName(const TextField& code, const QString& caption);
/// Typing into one of the boxes closes the others; emptying it opens them again.
void oneCriterionAtATime(Form& form, const std::vector<AnyField>& boxes);

} // namespace revoz
