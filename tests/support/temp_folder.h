#pragma once

#include "platform/os/file_system.h"

#include <QTemporaryDir>

#include <optional>

namespace revoz {

/// The share test bed's two mounts of one folder, when the tests run on it: REVOZ_SHARE="first:second".
struct ShareMounts {
    Path first, second;
};
inline std::optional<ShareMounts> shareMounts() {
    const QStringList mounts = qEnvironmentVariable("REVOZ_SHARE").split(':', Qt::SkipEmptyParts);
    if (mounts.size() != 2)
        return std::nullopt;
    return ShareMounts{mounts[0].toStdString(), mounts[1].toStdString()};
}

/// The same folder as another workstation reaches it: through the share's second mount, when there is one.
inline Path throughSecondMount(const Path& path) {
    const auto mounts = shareMounts();
    return mounts ? mounts->second / path.lexically_relative(mounts->first) : path;
}

/// An empty folder that goes with this object. On the share test bed it lies on the share's first mount.
class TempFolder {
public:
    TempFolder() : folder_(templateName()) {}
    /// Below another folder: its name ends in XXXXXX, which becomes a new name.
    explicit TempFolder(const Path& pattern) : folder_(QString::fromStdString(pattern.string())) {}
    Path path() const { return folder_.path().toStdString(); }
    Path operator/(const Path& name) const { return path() / name; }

private:
    static QString templateName() {
        const auto mounts = shareMounts();
        return mounts ? QString::fromStdString((mounts->first / "test-XXXXXX").string()) : QString();
    }

    QTemporaryDir folder_;
};

} // namespace revoz
