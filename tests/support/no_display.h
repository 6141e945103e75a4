#pragma once

#include "support/tests_folder.h"

#include <QByteArray>

namespace revoz {

/// Call before the application is made: windows go to a large screen that exists only in memory.
inline void useNoDisplay() {
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // that platform complains of all it cannot do
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + testsFolder + "/support/screen.json");
}

} // namespace revoz
