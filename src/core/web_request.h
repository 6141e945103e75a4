// A plain HTTP GET to a peer that takes its values as Big5 bytes. The context holds the function that carries it
// out, so that tests can put a stand-in in its place.
#pragma once

#include "platform/values/text.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace revoz {

struct WebRequest {
    QString host;
    int port = 80;
    QString path;                                ///< without the leading "/"
    std::vector<std::pair<QString, Text>> query; ///< in the order the peer expects them
    std::chrono::milliseconds timeout{15000};
    /// Input goes on during the wait: for a wait window that holds all of it but its own stop.
    bool inputWhileWaiting = false;

    /// "/path?key=value&…": each value's bytes percent-encoded, a blank as %20. It may hold a password: it is for
    /// the wire only, never for a log or a message.
    QByteArray target() const;
};

struct WebReply {
    /// The most of an answer's body that is kept; the rest is not read. The peers' pages are short.
    static constexpr qsizetype longestBody = 64 * 1024;

    bool reached = false; ///< false: no connection, or no complete answer within the time-out
    /// The request went out, but no answer came back in time: the peer may have carried it out.
    bool unanswered = false;
    int status = 0;
    QByteArray body; ///< at most `longestBody` bytes of it

    bool succeeded() const { return reached && status >= 200 && status < 300; }
};

/// Waits for the whole answer; meanwhile only painting runs.
using WebGet = std::function<WebReply(const WebRequest&)>;

/// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
QByteArray percentEncoded(std::string_view bytes);

} // namespace revoz
