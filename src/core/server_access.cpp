/*
 * Connects to the database server from the settings and the run's password, and runs statements,
 * key lookups and transactions there. The open connection is remembered as a handle in
 * `context._xconnectionid`; `sharedConnection` reuses it or makes it, and `sqlrun`, `lookUp` and
 * `serverExtent` all go through it. A `RemoteError` from their statements is caught in these
 * functions and becomes a message and a return value. `inServerTransaction` exchanges the handle
 * for a while, so that statements run by its work land in its transaction.
 */
#include "core/server_access.h"

namespace revoz {
namespace {

/// A count of three digits at a place of the first mark string; 0 when blank.
int countAt(const Marks& marks, Mark place) {
    // Text that is no number also gives 0. The callers read 0 as not set: `lookUp` then has no
    // limit, `sqlsettrans` takes 20.
    return marks.text(place).str().trimmed().toInt();
}

} // namespace

std::optional<ConnectionSettings> connectionSettings(Context& context, const QString& server, const QString& database) {
    const Settings& settings = context.settings;
    ConnectionSettings connection{settings._xsqldriver.trimmed(), server.trimmed(), database.trimmed(),
                                  settings._xsqluser.trimmed(), context._xnowpwd.trimmed()};
    if (connection.user.isEmpty())
        connection.user = context._xnowuser.str().trimmed();
    // Further keywords only tune the link and the session. Each driver has its own names for the login, the server
    // and the database (Password, Username, Servername, Address, DSN, …), and a password never comes from a file; so
    // a keyword is taken only when it is known to be none of them.
    static const QStringList tuning =
        QString("PORT SSLMODE ENCRYPT TRUSTSERVERCERTIFICATE PROTOCOL NETWORK MULTISUBNETFAILOVER APPLICATIONINTENT "
                "CONNECTRETRYCOUNT CONNECTRETRYINTERVAL APP WSID LANGUAGE READONLY AUTOTRANSLATE REGIONAL QUOTEDID "
                "ANSINPW MARS_CONNECTION BOOLSASCHAR TEXTASLONGVARCHAR UNKNOWNSASLONGVARCHAR MAXVARCHARSIZE "
                "MAXLONGVARCHARSIZE USEDECLAREFETCH FETCH BYTEAASLONGVARBINARY LFCONVERSION USESERVERSIDEPREPARE")
            .split(' ');
    // "PORT=1433;;Encrypt = yes" gives the pairs (PORT, 1433) and (Encrypt, yes); empty parts are
    // passed over, and blanks round keyword and value are dropped.
    for (const QString& pair : settings._xsqlkeys.split(';', Qt::SkipEmptyParts)) {
        if (pair.trimmed().isEmpty())
            continue;
        // Only the first equals sign divides the pair, so a value may hold further ones.
        const qsizetype equals = pair.indexOf('=');
        const QString keyword = pair.left(equals).trimmed();
        // The position is -1 without an equals sign and 0 with no keyword before it; both are
        // refused like an unknown keyword. One refusal gives up the whole connection rather than
        // dropping the keyword, so nobody works under settings that were silently ignored.
        if (equals <= 0 || !tuning.contains(keyword, Qt::CaseInsensitive)) {
            context.say(msg::keywordRefused, keyword);
            return std::nullopt;
        }
        connection.extra.emplace_back(keyword, pair.mid(equals + 1).trimmed());
    }
    return connection;
}

int getcnt(Context& context, const QString& server, const QString& database) {
    const auto settings = connectionSettings(context, server, database);
    return settings ? context.connections.open(*settings) : -1;
}

RemoteConnection* currentConnection(const Context& context) {
    return context.connections.find(context._xconnectionid);
}

RemoteConnection* sharedConnection(Context& context) {
    // The handle alone is not enough: a connection that has been closed is made again, with the
    // password already held in the context if there is one.
    if (RemoteConnection* open = currentConnection(context); open && open->isOpen())
        return open;
    if (context._xnowpwd.isEmpty()) {
        const auto typed = context.dialogs.askPassword(context.pick(words::passwordPrompt));
        if (!typed)
            return nullptr;
        context._xnowpwd = *typed;
    }
    const int handle = getcnt(context, context.settings._xservername, context.settings._xdbcname);
    // -1 also stands for a refused keyword, since `getcnt` folds both cases into one.
    if (handle < 0) {
        // A wrong password is asked again next time.
        context._xnowpwd.clear();
        return nullptr;
    }
    // From here on `currentConnection` finds this connection, and later calls return it without
    // connecting again.
    context._xconnectionid = handle;
    return currentConnection(context);
}

bool sqlrun(Context& context, const QString& statement, const std::vector<Value>& parameters, ResultSet* rows) {
    RemoteConnection* connection = sharedConnection(context);
    try {
        // Thrown inside the try block so that a missing connection and a failed statement end in
        // the same message and the same false.
        if (!connection)
            throw RemoteError("no connection");
        // `rows` decides between a query and a plain statement. It is assigned only after the
        // query has succeeded, so on failure it keeps what it held.
        if (rows)
            *rows = connection->select(statement, parameters);
        else
            connection->execute(statement, parameters);
        return true;
    } catch (const RemoteError&) {
        context.say(msg::channelFailed);
        return false;
    }
}

Value lookUp(Context& context, const std::vector<KeyValue>& keys, const QString& table, const QString& selectList,
             const QString& result) {
    // Keys a and b give "a = ? and b = ?", with the values in the same order as the question
    // marks. At least one key is needed, as the "where" is written in any case.
    QStringList tests;
    std::vector<Value> parameters;
    for (const KeyValue& key : keys) {
        tests << key.field.trimmed() + " = ?";
        parameters.push_back(key.value);
    }
    // Only the key values go as parameters; the table, the select list and the field names become
    // part of the statement and must be valid SQL. Giving `arg` all three strings at once keeps a
    // percent sign in one of them from being taken for a placeholder.
    const QString query = QString("select %1 from %2 where %3").arg(selectList, table, tests.join(" and "));
    const std::string wanted = result.trimmed().toLower().toStdString();
    const int limit = countAt(context.marks, mark::lookupTries);
    // Tells the kind of failure, 3 for the server and 1 for a result column not found, and gives
    // true to go on.
    const auto retry = [&context](int kind) {
        context.say(msg::remoteAccess, kind);
        return !context.dialogs.tabPressed();
    };
    // With a limit of 3 the tries run at `failed` 0, 1 and 2. With 0 or less only success or Tab
    // ends the loop, also when the column is not in the result.
    for (int failed = 0; limit <= 0 || failed < limit; ++failed) {
        ResultSet rows;
        try {
            RemoteConnection* connection = sharedConnection(context);
            if (!connection)
                throw RemoteError("no connection");
            rows = connection->select(query, parameters);
        } catch (const RemoteError&) {
            if (!retry(3))
                break;
            continue;
        }
        const Column* column = rows.shape().find(wanted);
        if (!column) {
            if (!retry(1))
                break;
            continue;
        }
        // The blank of the column's type, also for a null value, which the rows hold as blank.
        return rows.empty() ? column->blank() : rows.rows().front().valueAt(*column);
    }
    // No column was found, so its type is unknown and the blank is a text.
    return Text();
}

Value getsqlname(Context& context, const Value& key, const QString& table, const QString& keyField,
                 const QString& selectList, const QString& result) {
    return lookUp(context, {{keyField, key}}, table, selectList, result);
}

Value get2sqlname(Context& context, const Value& key1, const Value& key2, const QString& table,
                  const QString& keyField1, const QString& keyField2, const QString& selectList,
                  const QString& result) {
    return lookUp(context, {{keyField1, key1}, {keyField2, key2}}, table, selectList, result);
}

Value get3sqlname(Context& context, const std::array<Value, 3>& keys, const QString& table,
                  const std::array<QString, 3>& keyFields, const QString& selectList, const QString& result) {
    // Fields and values are paired by position, the first field with the first value.
    return lookUp(context, {{keyFields[0], keys[0]}, {keyFields[1], keys[1]}, {keyFields[2], keys[2]}}, table,
                  selectList, result);
}

std::optional<Range<Text>> serverExtent(Context& context, const QString& table, const QString& column) {
    RemoteConnection* connection = sharedConnection(context);
    try {
        if (!connection)
            throw RemoteError("no connection");
        // Runs one query for each end. A null, as from an empty table, and a result that is not
        // text both become blank text.
        const auto end = [&](const char* aggregate) {
            const auto found = connection->scalar(QString("select %1(%2) from %3").arg(aggregate, column, table));
            return found && found->is<Text>() ? found->as<Text>() : Text();
        };
        return Range<Text>{end("min"), end("max")};
    } catch (const RemoteError&) {
        context.say(msg::formChannelFailed);
        return std::nullopt;
    }
}

int sqlsettrans(Context& context, int handle, TransactionMode mode) {
    int tries = countAt(context.marks, mark::transactionTries);
    if (tries <= 0)
        tries = 20;
    // The count starts at 1, so with 3 tries the retry message comes twice, naming try 2 and then
    // try 3, before the failure is told.
    for (int failed = 1;; ++failed) {
        // Looked up anew at each turn; a handle that names no connection counts as a failed try.
        RemoteConnection* connection = context.connections.find(handle);
        if (connection && connection->setAutoCommit(mode == TransactionMode::Automatic))
            return 1;
        if (failed >= tries) {
            context.say(msg::transactionFailed);
            return -1;
        }
        context.say(msg::transactionRetry, QString::number(failed + 1).rightJustified(5));
    }
}

int sqlsetcomi(Context& context, int handle) {
    RemoteConnection* connection = context.connections.find(handle);
    if (connection && connection->commit())
        return 1;
    context.say(msg::commitFailed);
    return -1;
}

bool inServerTransaction(Context& context, int handle, const std::function<bool()>& work) {
    // `sqlrun` inside `work` finds its connection through this field, so the exchange must come
    // before `work` runs.
    const int own = std::exchange(context._xconnectionid, handle);
    bool committed = false;
    // When manual mode cannot be set, `work` is not run at all, as its statements would be
    // committed one by one. When `work` gives false, the commit is skipped.
    if (sqlsettrans(context, handle, TransactionMode::Manual) == 1 && work())
        committed = sqlsetcomi(context, handle) == 1;
    // Back to automatic commits: whatever is still open is rolled back, never committed.
    sqlsettrans(context, handle, TransactionMode::Automatic);
    context._xconnectionid = own;
    return committed;
}

} // namespace revoz
