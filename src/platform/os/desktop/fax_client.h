// Faxes through a HylaFAX server, by its client programs: the server may be this workstation or another.
#pragma once

#include "platform/os/file_system.h"

#include <QString>

namespace revoz {

struct FaxJob {
    /// As HylaFAX's clients name it: a host, with ":port" or "modem@" when needed.
    QString server;
    Path document;
    QString recipientName, faxNumber;
    QString senderName, senderFax; ///< either may be empty
};

/// The client passes the names and numbers into its protocol, where a line break would start a command of the
/// writer's choosing: a job whose names or numbers hold a control character is refused.
bool faxValueBreaksALine(const FaxJob& job);

/// Whether the server answers its status request.
bool faxServerAnswers(const QString& server);
/// Hands the document to the server, without a cover page, and returns the job number it answered. The recipient's
/// name goes with the job, the sender's fax number is the identity the receiving machine is offered, and the sender's
/// name is the job's sender, while notices of a failed job still go to this login. Throws Error when the client is
/// missing, a value breaks a line, or the server refuses the job.
int sendFax(const FaxJob& job);

} // namespace revoz
