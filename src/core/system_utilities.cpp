/*
 * Answers small questions about the machine and about delimited text. Where nothing is found,
 * getOS and GetLoIp give a marker text and getMarkStr an empty one.
 */
#include "core/system_utilities.h"

#include "platform/os/machine.h"
#include "platform/remote/server_browse.h"

namespace revoz {

QString getOS(const std::optional<QString>& version, bool workstation, int bits) {
    struct Known {
        QStringList parts;
        bool workstationOnly;
        const char* name;
    };
    // The first row that fits wins, so the order matters: "5.01" also contains "5.0" and "3.95"
    // contains "3.", and the longer versions have to be tried first. A "6.01" that is no
    // workstation passes over WIN7 and stops at WIN2008R2.
    static const std::vector<Known> known{
        {{"6.02"}, true, "WIN8"},         {{"6.01"}, true, "WIN7"},     {{"6.01"}, false, "WIN2008R2"},
        {{"6.00"}, true, "VISTA"},        {{"6.00"}, false, "WIN2008"}, {{"5.02"}, false, "WIN2003"},
        {{"5.01"}, false, "WINXP"},       {{"5.0"}, false, "WIN2000"},  {{"NT"}, false, "WINNT"},
        {{"4.0", "3.9"}, false, "WIN95"}, {{"4.1"}, false, "WIN98"},    {{"4.9"}, false, "WINME"},
        {{"3."}, false, "WIN31"}};
    // Without the version there is no Windows either, and its bitness cannot be asked.
    if (!version)
        return "(Unknown)";
    QString name = "(Unknown)";
    for (const Known& row : known) {
        const bool matches = std::ranges::any_of(
            row.parts, [&](const QString& part) { return version->contains(part, Qt::CaseInsensitive); });
        if (matches && (workstation || !row.workstationOnly)) {
            name = row.name;
            break;
        }
    }
    return name + QString(" (%1-bit)").arg(bits);
}

QString getOS() {
    const auto version = windowsVersion();
    return getOS(version ? std::optional(QString::fromStdString(*version)) : std::nullopt, isWorkstation(),
                 int(sizeof(void*) * 8));
}

QString getMarkStr(const QString& text, const QString& separator, int n) {
    // Fields count from 1, so a smaller n would index before the list.
    if (separator.isEmpty() || n < 1)
        return {};
    // "a;b" and "a;b;" thus give the same fields. For "a;b" the split has three pieces, so n = 2
    // gives "b" and n = 3 gives nothing.
    const QString closed = text.endsWith(separator) ? text : text + separator;
    const QStringList fields = closed.split(separator);
    // The text ends with the separator, so the last piece of the split is not a field.
    return n < fields.size() ? fields[n - 1] : QString();
}

QString GetLoIp() {
    const auto address = firstIpv4Address();
    return address ? QString::fromStdString(*address) : "!!!!";
}

QStringList GetSQLServersList(Context& context) {
    // The host name stands in where the environment variable is unset or empty.
    QString computer = qEnvironmentVariable("COMPUTERNAME");
    if (computer.isEmpty())
        computer = QString::fromStdString(hostName());
    context.say(msg::findingServers);
    const QStringList servers = browseServers({"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"}, computer);
    context.dialogs.clearWait();
    return servers;
}

} // namespace revoz
