/*
 * Encrypts a short secret with libsodium's secretbox under a key kept in a file, and gives it back
 * from its Base64 text. `seal` makes the key file when there is none, while `unseal` only reads
 * it. Both start the library first and take the key through `readKey`, which accepts no other
 * length than secretbox's.
 */
#include "core/secrets.h"

#include "platform/os/files.h"

#include <sodium.h>

namespace revoz {
namespace {

unsigned char* raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

void startLibrary() {
    if (sodium_init() < 0)
        throw Error("加密程式庫無法啟動");
}

std::string readKey(const Path& keyFile) {
    std::string key = readFile(keyFile);
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw FileDamaged(keyFile);
    return key;
}

} // namespace

QByteArray seal(const std::string& secret, const Path& keyFile) {
    startLibrary();
    // An existing key file is never replaced here: a new key would leave everything sealed before
    // impossible to open.
    if (!isFile(keyFile)) {
        replaceFileBy(keyFile, [](const Path& aside) {
            fileSystem().open(aside, OpenMode::Private)->write(0, randomBytes(crypto_secretbox_KEYBYTES));
        });
    }
    // The nonce is drawn anew at each call, so the same secret sealed twice gives two different
    // texts.
    std::string key = readKey(keyFile), plain = secret, nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    std::string box(plain.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(raw(box), raw(plain), plain.size(), raw(nonce), raw(key));
    // The nonce travels in front of the box, because `unseal` needs it and it is no secret.
    return QByteArray::fromStdString(nonce + box).toBase64();
}

std::optional<std::string> unseal(const QByteArray& sealed, const Path& keyFile) try {
    startLibrary();
    std::string key = readKey(keyFile), bytes = QByteArray::fromBase64(sealed).toStdString();
    // 24 bytes of nonce and 16 of authentication code make 40, so an 8-character secret is stored
    // as 48 bytes, or 64 Base64 characters.
    constexpr std::size_t nonceLength = crypto_secretbox_NONCEBYTES, overhead = nonceLength + crypto_secretbox_MACBYTES;
    // Without this test the unsigned subtraction below would wrap round to a huge size.
    if (bytes.size() < overhead)
        return std::nullopt;
    std::string plain(bytes.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(raw(plain), raw(bytes) + nonceLength, bytes.size() - nonceLength, raw(bytes),
                                   raw(key)) != 0)
        return std::nullopt;
    return plain;
} catch (const FileError&) {
    return std::nullopt;
}

} // namespace revoz
