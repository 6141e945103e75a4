#pragma once

#include "framework/form.h"

namespace revoz {

/// The card that tells the operator to have the data to themselves, between its two pictures.
Item warningCard(Form& form, const QString& heading, const QStringList& lines);

} // namespace revoz
