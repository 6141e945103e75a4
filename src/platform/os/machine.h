// Who and where this workstation is.
#pragma once

#include <optional>
#include <string>

namespace revoz {

std::string hostName();
std::string osUserName();
/// Such as "Windows 6.01"; nothing on other systems.
std::optional<std::string> windowsVersion();
/// Whether this is a workstation rather than a server edition; true where the system does not say.
bool isWorkstation();
/// The dotted address of the first interface that is up, is not the loopback and has one; nothing when none has.
std::optional<std::string> firstIpv4Address();

} // namespace revoz
