#pragma once

#include "platform/os/file_system.h"

#include <QTemporaryDir>

namespace revoz {

/// An empty folder that goes with this object.
class TempFolder {
public:
    Path path() const { return folder_.path().toStdString(); }
    Path operator/(const Path& name) const { return path() / name; }

private:
    QTemporaryDir folder_;
};

} // namespace revoz
