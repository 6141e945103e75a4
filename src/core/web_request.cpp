/*
 * Joins path and query into a request target, encoding keys from UTF-8 and values from the bytes
 * they hold.
 */
#include "core/web_request.h"

namespace revoz {

QByteArray percentEncoded(std::string_view bytes) {
    return QByteArray(bytes.data(), qsizetype(bytes.size())).toPercentEncoding();
}

QByteArray WebRequest::target() const {
    QByteArray target = "/" + path.toLatin1();
    char separator = '?';
    for (const auto& [key, value] : query) {
        target += separator + percentEncoded(key.toStdString()) + '=' + percentEncoded(value.bytes());
        // Only the first pair follows a "?".
        separator = '&';
    }
    return target;
}

} // namespace revoz
