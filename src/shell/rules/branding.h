// Whose name and pictures the desktop shows: the designer's, the office's own, or a dealer's.
#pragma once

#include "core/context.h"

namespace revoz {

struct Branding {
    QString designer;
    QString telephone;
    bool showsCaptions = true;
    bool ofDealer = false;
    // File names; none for a picture that is not shown.
    QString logo;
    QString banner;
    QString showcase = "Morvane.gif";
};

Branding brandingOf(const Context& context);
/// A private-label installation, which names no vendor.
bool isUnbranded(const Context& context);
/// The company title without any blank.
QString compactTitle(const Settings& settings);

} // namespace revoz
