// The database servers that the ODBC drivers can find on the network.
#pragma once

#include <QStringList>

namespace revoz {

/// Adds the server names of one browse answer: those between its first "{" and the next "}", split at commas and
/// trimmed, with "(local)" standing for this computer, each once whatever its letter case.
void addBrowsedServers(QStringList& servers, const QString& answer, const QString& computer);

/// Asks each driver in turn, as a browse connect does. Errors are not reported: they only find nothing. The list is
/// sorted, and starts as one empty name, which the first name found takes.
QStringList browseServers(const QStringList& driverStrings, const QString& computer);

} // namespace revoz
