// A connection to a database server through ODBC. Every value travels as a parameter, and every value of the
// connection string is escaped, so that nothing a user types can change what a statement or a connection does.
#pragma once

#include "platform/tables/result_set.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

namespace revoz {

/// What a connection string is made of. The password lives here, in memory only.
struct ConnectionSettings {
    QString driver;
    QString server;
    QString database;
    QString user;
    QString password;
    /// Further keywords, such as PORT.
    std::vector<std::pair<QString, QString>> extra;
};

/// A value with anything but letters, digits, blanks inside, points and dashes goes in braces, with each closing
/// brace doubled, so that `;`, `=` and `}` are only characters of the value.
QString escapedValue(const QString& value);
QString connectionString(const ConnectionSettings& settings);

/// A statement that the server or the link refused.
class RemoteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RemoteConnection {
public:
    /// Never throws: a connection that could not be made is closed, and says why.
    explicit RemoteConnection(const ConnectionSettings& settings);
    RemoteConnection(const RemoteConnection&) = delete;
    ~RemoteConnection();

    bool isOpen() const;
    /// The last failure, for logs of the developer; it never holds the password.
    const QString& lastError() const { return lastError_; }
    void close();

    /// Rows with the server's column names in lower case. A null becomes the blank of its column. Throws RemoteError.
    ResultSet select(const QString& sql, const std::vector<Value>& parameters = {});
    /// The first column of the first row; nothing when there is no row or the value is null, as an aggregate over
    /// no rows gives. Throws RemoteError.
    std::optional<Value> scalar(const QString& sql, const std::vector<Value>& parameters = {});
    /// A statement without rows; the number of rows it touched. Throws RemoteError.
    int execute(const QString& sql, const std::vector<Value>& parameters = {});
    /// As execute(), false instead of the exception.
    bool attempt(const QString& sql, const std::vector<Value>& parameters = {});

    bool autoCommit() const { return autoCommit_; }
    /// Switching to automatic first rolls back what is still open: turning automatic commits on would commit it.
    bool setAutoCommit(bool on);
    /// A failed commit leaves nothing open: the server has given the work up, and it is rolled back here too.
    bool commit();
    bool rollback();

private:
    QSqlDatabase database() const;
    QSqlQuery run(const QString& sql, const std::vector<Value>& parameters, bool reading);
    bool fail(const QString& message);

    QString name_;
    bool autoCommit_ = true;
    QString lastError_;
};

} // namespace revoz

namespace revoz {

/// The open connections of a run, by the handles that procedures pass around. Handles are never reused.
class RemoteConnections {
public:
    /// A positive handle, or -1 when the connection could not be made.
    int open(const ConnectionSettings& settings);
    /// Null for a handle that is not open.
    RemoteConnection* find(int handle) const;
    void close(int handle) { open_.erase(handle); }

private:
    std::map<int, std::unique_ptr<RemoteConnection>> open_;
    int last_ = 0;
};

} // namespace revoz
