#include "core/fax.h"

#include "platform/os/machine.h"

namespace revoz {
namespace {

class NoFaxServer : public FaxService {
public:
    bool connect(const QString&) override { return false; }
    bool createDocument(const QString&) override { return false; }
    std::optional<int> send(const FaxAddress&) override { return std::nullopt; }
    void releaseDocument() override {}
    void disconnect() override {}
};

} // namespace

std::unique_ptr<FaxService> systemFaxService() {
    return std::make_unique<NoFaxServer>();
}

void MSFaxon(FaxSession& session, const QString& server) {
    const QString named = server.trimmed().isEmpty() ? QString::fromStdString(hostName()) : server.trimmed();
    session.connected = session.service.connect(named.section(' ', 0, 0));
    session.npassokmark = session.connected ? 1 : -1;
}

void MSFaxSetdoc(Context& context, FaxSession& session, const QString& file) {
    session.hasDocument = false;
    if (file.trimmed().isEmpty())
        context.say(msg::noFaxDocument);
    else
        session.hasDocument = session.connected && session.service.createDocument(file.trimmed());
    session.npassokmark = session.hasDocument ? 2 : -2;
}

void MSFaxsend(Context& context, FaxSession& session, const QStringList& values) {
    session.npassokmark = -3;
    if (values.size() < 2) {
        context.say(msg::noFaxNumber);
        return;
    }
    if (!session.connected || !session.hasDocument)
        return;
    const auto job = session.service.send({values[0], values[1], values.value(2), values.value(3)});
    if (job) {
        session.njobno = *job;
        session.npassokmark = 3;
    }
}

void MSFaxoff(FaxSession& session) {
    if (session.hasDocument)
        session.service.releaseDocument();
    if (session.connected)
        session.service.disconnect();
    session.hasDocument = session.connected = false;
}

} // namespace revoz
