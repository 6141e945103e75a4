// The one look of the program: its style sheet (assets/style.qss), colours, spacing and icons.
#pragma once

#include <QColor>
#include <QIcon>

class QWidget;

namespace revoz::look {

// The spacing scale.
constexpr int tight = 4;
constexpr int gap = 8;
constexpr int margin = 12;

constexpr int boxHeight = 26;
constexpr int rowHeight = 25;

inline const QColor accent(0x0F, 0x66, 0x6B);
inline const QColor accentTint(0xE1, 0xF0, 0xEF);
inline const QColor ink(0x21, 0x29, 0x2E);
inline const QColor muted(0x5E, 0x68, 0x6D);
inline const QColor line(0xD9, 0xD7, 0xCE);
inline const QColor alarm(0xB9, 0x3A, 0x2E); ///< what failed, or needs the user's eye

/// Once, before any window: style, font, and Chinese in Qt's own dialogs.
void install();

/// From assets/icons, in the accent colour unless another is given. A missing one is an empty icon.
QIcon icon(const QString& name, const QColor& colour = {});
/// The width of a box for so many bytes of text.
int widthFor(int bytes);
/// Sets a property that the style sheet selects on.
void setStyleFlag(QWidget* widget, const char* property, const QVariant& value);
/// From red + 256 × green + 65536 × blue, as settings and scripts write a colour.
QColor colourOf(int packed);

} // namespace revoz::look
