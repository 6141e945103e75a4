/*
 * Asks ODBC drivers for the servers they can see and gathers the names into one sorted list
 * without duplicates. browseServers() makes the ODBC calls, and addBrowsedServers() takes the
 * names out of each answer's text.
 */
#include "platform/remote/server_browse.h"

#include <sql.h>
#include <sqlext.h>

namespace revoz {

void addBrowsedServers(QStringList& servers, const QString& answer, const QString& computer) {
    const qsizetype open = answer.indexOf('{');
    if (open < 0)
        return;
    const qsizetype close = answer.indexOf('}', open + 1);
    // Without a closing brace the rest of the answer is taken, as -1 means "to the end" for mid().
    const QString names = answer.mid(open + 1, close < 0 ? -1 : close - open - 1);
    for (QString name : names.split(',')) {
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        // Replaced before the duplicate test, so this computer is listed once even if it also
        // answers by name.
        if (name.compare("(local)", Qt::CaseInsensitive) == 0)
            name = computer;
        if (servers.contains(name, Qt::CaseInsensitive))
            continue;
        // The first name takes the place of the empty entry that the list starts with.
        if (servers.size() == 1 && servers.front().isEmpty())
            servers.front() = name;
        else
            servers << name;
    }
}

QStringList browseServers(const QStringList& driverStrings, const QString& computer) {
    QStringList servers{QString()};
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    // The ODBC version must be set before a connection handle can be allocated.
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)) &&
        SQL_SUCCEEDED(SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, SQLPOINTER(SQL_OV_ODBC3), 0)) &&
        SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection))) {
        for (const QString& driver : driverStrings) {
            QByteArray in = driver.toUtf8();
            SQLCHAR out[2048] = {};
            SQLSMALLINT length = 0;
            const SQLRETURN result = SQLBrowseConnect(connection, reinterpret_cast<SQLCHAR*>(in.data()),
                                                      SQLSMALLINT(in.size()), out, SQLSMALLINT(sizeof out), &length);
            // "Need data" is the browse's normal answer: the text lists what is still to be
            // chosen, servers included.
            if (result == SQL_NEED_DATA)
                addBrowsedServers(servers, QString::fromUtf8(reinterpret_cast<const char*>(out)), computer);
        }
    }
    // ODBC requires the connection to be freed before its environment.
    if (connection != SQL_NULL_HDBC)
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    if (environment != SQL_NULL_HENV)
        SQLFreeHandle(SQL_HANDLE_ENV, environment);
    servers.sort();
    return servers;
}

} // namespace revoz
