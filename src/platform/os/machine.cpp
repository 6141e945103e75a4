/*
 * Asks the operating system afresh at each call and keeps nothing in between; a failed lookup
 * gives an empty string or nothing, not an error.
 */
#include "platform/os/machine.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>

namespace revoz {

std::string hostName() {
    // One byte more than gethostname may fill, so that a name cut to fit still ends in a zero.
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

bool isWorkstation() {
    return true;
}

std::optional<std::string> firstIpv4Address() {
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0)
        return std::nullopt;
    std::optional<std::string> found;
    for (const ifaddrs* one = all; one && !found; one = one->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before the
        // family is read through it.
        if (!one->ifa_addr || one->ifa_addr->sa_family != AF_INET || !(one->ifa_flags & IFF_UP) ||
            (one->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(one->ifa_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
            found = text;
    }
    ::freeifaddrs(all);
    return found;
}

} // namespace revoz
