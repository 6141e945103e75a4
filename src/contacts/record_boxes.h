// Boxes that the message and to-do windows share: times and dates that fill themselves when entered empty, staff
// codes with their names, and the closed tick.
#pragma once

#include "framework/form.h"

namespace revoz {

/// The clock's time, with seconds.
Text timeNow(const Form& form);
/// Entered empty, it takes the current time.
Editor& timeBox(Form& form, const TextField& field, const QString& caption);
/// Entered empty, it takes today.
Editor& dayBox(Form& form, const DateField& field, const QString& caption);
/// A staff code on file, with the name beside it.
KeyEditor& staffBox(Form& form, const TextField& field, const QString& caption);
/// Ticking it closes the record, and dates the closing today unless it has a date; unticking leaves the date.
Editor& closedTick(Form& form, const NumberField& flag, const DateField& closing, const QString& caption);

/// Every box of a to-do item, below the head that each window makes.
Item todoScreen(Form& form, const std::vector<Item>& head);

} // namespace revoz
