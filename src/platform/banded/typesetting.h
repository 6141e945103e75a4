// Fonts and line breaking that come out the same on every device.
#pragma once

#include "platform/banded/layout.h"

#include <QFont>

namespace revoz::banded {

/// Pages are painted in these units, since a font's size in pixels must be whole.
constexpr double unitsPerMm = 40;

/// In painting units. The style's font and size must be filled in.
QFont fontOf(const Style& style);
/// In millimetres.
double lineHeight(const Style& style);
QStringList wrap(const QString& text, const Style& style, double width);

} // namespace revoz::banded
