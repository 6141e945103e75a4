/*
 * Turns typed passwords into Argon2id verifiers and checks them against what is stored. Both ways
 * go through the same trimming and cutting, since a verifier matches only the very bytes it was
 * made from.
 */
#include "shell/rules/passwords.h"

#include "platform/values/error.h"

#include <sodium.h>

namespace revoz {
namespace {

constexpr auto passes = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr auto memory = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

// Blanks go first, so leading ones use up none of the 20 bytes.
std::string significant(const Text& typed) {
    return typed.trimmed().cut(passwordLength).bytes();
}

void require(bool working) {
    if (!working)
        throw Error("密碼無法加密");
}

} // namespace

Text passwordVerifier(const Text& typed) {
    const std::string password = significant(typed);
    std::array<char, crypto_pwhash_argon2id_STRBYTES> verifier{};
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure. The hashing itself fails when it cannot get its memory.
    require(sodium_init() >= 0 &&
            crypto_pwhash_argon2id_str(verifier.data(), password.data(), password.size(), passes, memory) == 0);
    return verifier.data();
}

PasswordCheck checkPassword(const Text& typed, const Text& stored) {
    require(sodium_init() >= 0);
    const std::string password = significant(typed);
    // No password is as long as a verifier, so a damaged verifier lets nobody in.
    if (stored.width() <= passwordLength)
        return stored.bytes() == password ? PasswordCheck::RightButPlain : PasswordCheck::Wrong;
    return crypto_pwhash_argon2id_str_verify(stored.bytes().c_str(), password.data(), password.size()) == 0
               ? PasswordCheck::Right
               : PasswordCheck::Wrong;
}

} // namespace revoz
