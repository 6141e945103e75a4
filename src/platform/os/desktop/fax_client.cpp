#include "platform/os/desktop/fax_client.h"

#include "platform/os/desktop/programs.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"

#include <QRegularExpression>

#include <algorithm>

namespace revoz {
namespace {

using namespace std::chrono_literals;

/// The server's words of a failed request, for the message.
std::string said(const ProgramRun& run) {
    const QByteArray words = (run.errors + run.output).simplified();
    return words.isEmpty() ? std::string() : " " + words.toStdString();
}

} // namespace

bool faxValueBreaksALine(const FaxJob& job) {
    return std::ranges::any_of(QStringList{job.recipientName, job.faxNumber, job.senderName, job.senderFax},
                               holdsControlCharacter);
}

bool faxServerAnswers(const QString& server) {
    const auto client = installed("faxstat");
    if (!client || server.isEmpty())
        return false;
    // It answers 0 even when no server was reached; a server that answers reports its scheduler's state first.
    const ProgramRun run = runProgram(*client, {"-h", server}, 30s);
    return run.succeeded && run.output.startsWith("HylaFAX");
}

int sendFax(const FaxJob& job) {
    if (faxValueBreaksALine(job))
        throw Error("傳真的收件人、傳真號碼及發件人不可含有換行或控制字元");
    const QString client = firstInstalled({"sendfax"}, "本機未安裝傳真程式(sendfax)");
    // The destination is "name@number", split at its first "@": one in the name would move the rest into the number.
    QString name = job.recipientName.trimmed();
    name.replace('@', QChar(0xFF20));
    QStringList arguments{"-n", "-h", job.server};
    if (!job.senderFax.trimmed().isEmpty())
        arguments << "-S" << job.senderFax.trimmed();
    if (const QString sender = job.senderName.trimmed().remove(QRegularExpression("[<>\"]")); !sender.isEmpty())
        arguments << "-f" << sender + " <" + QString::fromStdString(osUserName()) + '>';
    // A job's options come before its destination.
    arguments << "-d" << (name.isEmpty() ? job.faxNumber : name + '@' + job.faxNumber);
    // Absolute, so that no document name can read as an option.
    arguments << QString::fromStdString(std::filesystem::absolute(job.document).string());
    const ProgramRun run = runProgram(client, arguments, 120s);
    const auto answer = QRegularExpression(R"(request id is (\d+))").match(QString::fromUtf8(run.output));
    if (!run.succeeded || !answer.hasMatch())
        throw Error("傳真傳送失敗" + said(run));
    return answer.captured(1).toInt();
}

} // namespace revoz
