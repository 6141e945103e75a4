// Sending a document through a fax server, in four steps that share one session: connect, set the document, send,
// disconnect. Each step leaves its status; a step after a failed one fails too, without calling the server.
#pragma once

#include "core/context.h"

namespace revoz {

struct FaxAddress {
    QString recipientName, faxNumber, senderName, senderFax;
};

/// What a fax server offers.
class FaxService {
public:
    virtual ~FaxService() = default;
    virtual bool connect(const QString& server) = 0;
    virtual bool createDocument(const QString& file) = 0;
    /// Without a cover page. The job number, or nothing when the server refuses.
    virtual std::optional<int> send(const FaxAddress& address) = 0;
    virtual void releaseDocument() = 0;
    virtual void disconnect() = 0;
};

/// A HylaFAX server, named as its clients name it ("host", "host:port"); the job waits in the server's queue.
std::unique_ptr<FaxService> systemFaxService();

struct FaxSession {
    explicit FaxSession(FaxService& service) : service(service) {}

    FaxService& service;
    bool connected = false;
    bool hasDocument = false;
    int npassokmark = 0; ///< 1, 2, 3 for the steps done; -1, -2, -3 for the step that failed
    int njobno = 0;
};

/// To the server named by the first word; this workstation's when none is named.
void MSFaxon(FaxSession& session, const QString& server = {});
void MSFaxSetdoc(Context& context, FaxSession& session, const QString& file);
/// Needs the recipient's name and fax number; the sender's may be left out.
void MSFaxsend(Context& context, FaxSession& session, const QStringList& values);
void MSFaxoff(FaxSession& session);

} // namespace revoz
