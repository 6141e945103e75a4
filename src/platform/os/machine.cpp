#include "platform/os/machine.h"

#include <pwd.h>
#include <unistd.h>

namespace revoz {

std::string hostName() {
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::string osUserName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? user->pw_name : "";
}

std::optional<std::string> windowsVersion() {
    return std::nullopt;
}

} // namespace revoz
