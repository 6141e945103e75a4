/*
 * Sends a fax in steps that share one FaxSession: connect, set the document, send, disconnect.
 * Each of the first three leaves its number in `npassokmark`, or that number negated on failure,
 * and the flags `connected` and `hasDocument` decide whether a later step may reach the service.
 */
#include "core/fax.h"

#include "platform/os/desktop/fax_client.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"

namespace revoz {
namespace {

/// A HylaFAX server, reached by its client programs. A session names the server and the document; the job goes to
/// the server only when it is sent.
class HylafaxServer : public FaxService {
public:
    // Only asks whether the server answers. A failed try also forgets the server named before.
    bool connect(const QString& server) override {
        server_ = faxServerAnswers(server) ? server : QString();
        return !server_.isEmpty();
    }
    // Just the path is kept, so the file must still be there when the fax is sent.
    bool createDocument(const QString& file) override {
        document_ = file.toStdString();
        return isFile(document_);
    }
    std::optional<int> send(const FaxAddress& address) override {
        try {
            return sendFax(
                {server_, document_, address.recipientName, address.faxNumber, address.senderName, address.senderFax});
        } catch (const Error&) {
            return std::nullopt; // the status tells the caller, as with every other step
        }
    }
    void releaseDocument() override { document_.clear(); }
    void disconnect() override { server_.clear(); }

private:
    QString server_;
    Path document_;
};

} // namespace

std::unique_ptr<FaxService> systemFaxService() {
    return std::make_unique<HylafaxServer>();
}

void MSFaxon(FaxSession& session, const QString& server) {
    const QString named = server.trimmed().isEmpty() ? QString::fromStdString(hostName()) : server.trimmed();
    // Only the first word names the server: "fax1 spare" connects to "fax1". A blank name has
    // already become this machine's own.
    session.connected = session.service.connect(named.section(' ', 0, 0));
    session.npassokmark = session.connected ? 1 : -1;
}

void MSFaxSetdoc(Context& context, FaxSession& session, const QString& file) {
    // Cleared first, so a failed call does not leave the previous document marked as ready.
    session.hasDocument = false;
    if (file.trimmed().isEmpty())
        context.say(msg::noFaxDocument);
    else
        session.hasDocument = session.connected && session.service.createDocument(file.trimmed());
    session.npassokmark = session.hasDocument ? 2 : -2;
}

void MSFaxsend(Context& context, FaxSession& session, const QStringList& values) {
    // Failure is assumed from the start, so every early return leaves -3; only a job number turns
    // it into 3.
    session.npassokmark = -3;
    if (values.size() < 2) {
        context.say(msg::noFaxNumber);
        return;
    }
    if (!session.connected || !session.hasDocument)
        return;
    // The size check covers the first two values. `value` gives an empty string for a sender name
    // or fax number that was not passed.
    const FaxAddress address{values[0], values[1], values.value(2), values.value(3)};
    // Refused before any server sees it, whichever service sends it.
    if (faxValueBreaksALine({.recipientName = address.recipientName,
                             .faxNumber = address.faxNumber,
                             .senderName = address.senderName,
                             .senderFax = address.senderFax})) {
        context.say(msg::faxValueBreaksALine);
        return;
    }
    const auto job = session.service.send(address);
    if (job) {
        session.njobno = *job;
        session.npassokmark = 3;
    }
}

// The document is released before the connection it was made under. With both flags cleared, a
// second call does nothing; the mark and job number of the last step stay readable.
void MSFaxoff(FaxSession& session) {
    if (session.hasDocument)
        session.service.releaseDocument();
    if (session.connected)
        session.service.disconnect();
    session.hasDocument = session.connected = false;
}

} // namespace revoz
