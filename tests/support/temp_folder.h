#pragma once

#include "platform/os/file_system.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// Whether the user may enter the folder and every folder above it, asked of the system as that user.
inline bool entersFolder(const passwd& user, const Path& folder) {
    std::vector<gid_t> groups(64);
    int count = int(groups.size());
    if (::getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count) < 0) {
        groups.resize(std::size_t(count));
        ::getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const bool enters = ::setgroups(std::size_t(count), groups.data()) == 0 && ::setgid(user.pw_gid) == 0 &&
                            ::setuid(user.pw_uid) == 0 && ::access(folder.c_str(), X_OK) == 0;
        ::_exit(enters ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Where a server that takes another user's identity can reach a folder of the test's own: the temporary folder when
/// that user may enter it, else the system's, which everyone may enter (a temporary folder of the clerk's own, as
/// `mktemp -d` makes it, lets nobody else in). Throws at once, naming the folders, when the user may enter none.
inline Path placeReachableBy(const char* userName) {
    const Path temporary = QDir::tempPath().toStdString();
    const passwd* user = ::getpwnam(userName);
    if (::geteuid() != 0 || !user)
        return temporary; // the server stays this user
    std::string tried;
    for (const Path& place : {temporary, Path("/tmp"), Path("/var/tmp")}) {
        if (entersFolder(*user, place))
            return place;
        tried += " " + place.string();
    }
    throw std::runtime_error(std::string("the server's user ") + userName + " may enter none of" + tried);
}

} // namespace revoz
