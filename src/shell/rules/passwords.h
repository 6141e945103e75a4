// Users' passwords. Only a salted Argon2id verifier is ever stored.
#pragma once

#include "platform/values/text.h"

namespace revoz {

/// Of a password, as of a user id, only so many bytes count, and no blanks around them.
constexpr int passwordLength = 20;

enum class PasswordCheck {
    Wrong,
    Right,
    RightButPlain, ///< an earlier version stored the password itself
};

/// Takes a moment on purpose, so keep it out from under the data lock.
Text passwordVerifier(const Text& typed);
PasswordCheck checkPassword(const Text& typed, const Text& stored);

} // namespace revoz
