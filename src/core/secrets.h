// Passwords that must be given to others in the clear, kept encrypted under the installation's own random key.
#pragma once

#include "platform/os/file_system.h"

#include <QByteArray>

#include <optional>

namespace revoz {

/// Printable text. Makes the key file, readable by its owner only, when there is none.
QByteArray seal(const std::string& secret, const Path& keyFile);
/// Nothing when the key is missing, unreadable or another one.
std::optional<std::string> unseal(const QByteArray& sealed, const Path& keyFile);

} // namespace revoz
