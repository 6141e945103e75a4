// Who and where this workstation is.
#pragma once

#include <optional>
#include <string>

namespace revoz {

std::string hostName();
std::string osUserName();
/// Such as "Windows 6.01"; nothing on other systems.
std::optional<std::string> windowsVersion();

} // namespace revoz
