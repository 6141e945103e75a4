/*
 * Opens ODBC connections through Qt's SQL classes, runs parameterised statements on them and turns
 * the answers into typed result sets. Each RemoteConnection keeps only the name under which Qt
 * holds its connection, and looks it up again for each call. Statements go through run(), which
 * binds with bound() and throws RemoteError, while opening and transaction calls report through
 * fail() and lastError(). In autoCommit_ the connection remembers whether a transaction is open;
 * commit() and rollback() return to automatic commits, so the next transaction needs
 * setAutoCommit(false) again. RemoteConnections owns connections by handle.
 */
#include "platform/remote/remote_connection.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace revoz {
namespace {

// Qt's registry of connections is shared by the whole process, and adding a name twice would
// replace the earlier connection. The atomic counter keeps names apart even between threads; the
// first is "remote-1".
QString newConnectionName() {
    static std::atomic<int> count = 0;
    return QString("remote-%1").arg(++count);
}

QVariant bound(const Value& value) {
    if (value.is<Text>())
        return value.as<Text>().str();
    if (value.is<Decimal>()) {
        const Decimal number = value.as<Decimal>();
        // A number that survives the round trip through toInt() is bound as an integer. Any other
        // goes as fixed-point text, so that it never passes through a binary double and its
        // rounding.
        if (number == Decimal(number.toInt()))
            return qlonglong(number.toInt());
        return QString::fromStdString(number.fixed(Decimal::places));
    }
    if (value.is<Date>()) {
        const Date date = value.as<Date>();
        // An empty date is bound as a null that still has the date type, so the driver knows what
        // kind of parameter it is.
        return date.empty() ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(QDate::fromJulianDay(date.julian()));
    }
    return value.as<bool>();
}

FieldType typeOf(const QSqlField& field) {
    // ODBC's bit, which the driver hands over as a small unsigned number.
    constexpr int odbcBit = -7;
    // Tested before the Qt type, because an unsigned number would otherwise be taken for
    // FieldType::Number below.
    if (field.typeID() == odbcBit)
        return FieldType::Flag;
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return FieldType::Number;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return FieldType::Date;
    case QMetaType::Bool: return FieldType::Flag;
    default: return FieldType::Text;
    }
}

// Nulls become the blank of the type, and so do a number that does not parse and an invalid date.
// Numbers are parsed from their text, which keeps the digits that a double could lose.
Value valueOf(FieldType type, const QVariant& value) {
    switch (type) {
    case FieldType::Number:
        return value.isNull() ? Decimal() : Decimal::parse(value.toString().toStdString()).value_or(Decimal());
    case FieldType::Date: {
        const QDate date = value.toDate();
        return value.isNull() || !date.isValid() ? Date() : Date::fromJulian(date.toJulianDay());
    }
    case FieldType::Flag: return !value.isNull() && value.toBool();
    default: return value.isNull() ? Text() : Text(value.toString());
    }
}

// Counts the decimals that a number really uses, without trailing zeros. In "12.50" the point is
// at 2 and the last other digit at 3, which gives 1; in "12.00" the last character that is not a
// zero is the point itself, which gives 0.
int decimalsOf(const Value& number) {
    const std::string fixed = number.as<Decimal>().fixed(Decimal::places);
    const auto point = fixed.find('.');
    if (point == std::string::npos)
        return 0;
    const auto last = fixed.find_last_not_of('0');
    return last > point ? int(last - point) : 0;
}

} // namespace

QString escapedValue(const QString& value) {
    // Some drivers hand a braced value on to the server as it stands, braces and all: a port in braces is no number.
    // So only a value that needs them gets them.
    static const QRegularExpression plain("^[A-Za-z0-9._ -]*$");
    // The trimmed comparison sends values with blanks at either end into braces, although the
    // pattern lets blanks through. An empty value matches and stays without braces.
    if (plain.match(value).hasMatch() && value.trimmed() == value)
        return value;
    QString escaped = value;
    // Doubling comes before the outer braces are added, or the closing one would be doubled too:
    // `a;b}c` becomes `{a;b}}c}`.
    escaped.replace("}", "}}");
    return "{" + escaped + "}";
}

QString connectionString(const ConnectionSettings& settings) {
    std::vector<std::pair<QString, QString>> pairs{{"DRIVER", settings.driver},
                                                   {"SERVER", settings.server},
                                                   {"DATABASE", settings.database},
                                                   {"UID", settings.user},
                                                   {"PWD", settings.password}};
    // Only values are escaped. The keywords of `extra` go in as they stand, so they must be
    // well-formed ODBC keywords.
    pairs.insert(pairs.end(), settings.extra.begin(), settings.extra.end());
    QStringList parts;
    for (const auto& [keyword, value] : pairs)
        parts << keyword + "=" + escapedValue(value);
    return parts.join(";") + ";";
}

// A failed open leaves the object usable but closed: isOpen() is false, lastError() has the
// driver's text, and run() will throw.
RemoteConnection::RemoteConnection(const ConnectionSettings& settings) : name_(newConnectionName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", name_);
    db.setDatabaseName(connectionString(settings));
    if (!db.open())
        fail(db.lastError().text());
    // The string holds the password; the driver has it now.
    db.setDatabaseName({});
}

RemoteConnection::~RemoteConnection() {
    close();
    // Qt wants no QSqlDatabase copy alive when a connection is removed. The copy that close() used
    // has ended with that call, so the removal has to stay outside it.
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase RemoteConnection::database() const {
    // The false keeps Qt from opening a closed connection during the lookup. The constructor has
    // emptied the connection string, so such an attempt would have nothing to connect with.
    return QSqlDatabase::database(name_, false);
}

bool RemoteConnection::isOpen() const {
    return database().isOpen();
}

void RemoteConnection::close() {
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
    autoCommit_ = true;
}

bool RemoteConnection::fail(const QString& message) {
    lastError_ = message;
    return false;
}

// The one way to the server for all statements. Parameters are bound by position, so their order
// must be that of the question marks in the text.
QSqlQuery RemoteConnection::run(const QString& sql, const std::vector<Value>& parameters, bool reading) {
    if (!isOpen())
        throw RemoteError("no connection");
    QSqlQuery query(database());
    if (reading) {
        // Forward-only must be set before the statement is executed. It spares the driver a
        // scrollable cursor, and suits select() and scalar(), which read the rows once from front
        // to back.
        query.setForwardOnly(true);
        // High precision asks for numbers as text where the driver can give it, which valueOf()
        // then parses.
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    }
    if (!query.prepare(sql))
        throw RemoteError(query.lastError().text().toStdString());
    for (const Value& parameter : parameters)
        query.addBindValue(bound(parameter));
    if (!query.exec())
        throw RemoteError(query.lastError().text().toStdString());
    return query;
}

ResultSet RemoteConnection::select(const QString& sql, const std::vector<Value>& parameters) {
    QSqlQuery query = run(sql, parameters, true);
    // The statement has already run by now, so an update passed here has taken effect before this
    // throws.
    if (!query.isSelect())
        throw RemoteError("the statement gave no rows");

    const QSqlRecord record = query.record();
    std::vector<FieldType> types;
    for (int i = 0; i < record.count(); ++i)
        types.push_back(typeOf(record.field(i)));
    std::vector<std::vector<Value>> rows;
    while (query.next()) {
        std::vector<Value>& row = rows.emplace_back();
        for (int i = 0; i < record.count(); ++i)
            row.push_back(valueOf(types[std::size_t(i)], query.value(i)));
    }

    // The columns are as wide as their widest value, since servers count widths in characters.
    std::vector<AnyField> fields;
    for (int i = 0; i < record.count(); ++i) {
        // Text columns start at width 1, so a column without rows or with only empty text still
        // has a width.
        int width = 1, decimals = 0;
        for (const auto& row : rows) {
            const Value& value = row[std::size_t(i)];
            if (value.is<Text>())
                width = std::max(width, value.as<Text>().width());
            else if (value.is<Decimal>())
                decimals = std::max(decimals, decimalsOf(value));
        }
        const FieldType type = types[std::size_t(i)];
        if (type == FieldType::Number)
            width = 20 + decimals;
        else if (type == FieldType::Date)
            width = 8;
        fields.emplace_back(record.fieldName(i).toLower().toStdString(), type, width, decimals);
    }
    // The shape needs the final widths and decimals, which is why all rows are collected first and
    // copied in only here.
    ResultSet result((Shape(fields)));
    for (const auto& values : rows) {
        Row& row = result.add();
        for (std::size_t i = 0; i < values.size(); ++i)
            row.setAt(result.shape().columns()[i], values[i]);
    }
    result.first();
    return result;
}

std::optional<Value> RemoteConnection::scalar(const QString& sql, const std::vector<Value>& parameters) {
    QSqlQuery query = run(sql, parameters, true);
    // Unlike select(), this keeps a null apart from a blank, so a caller can tell "no value" from
    // zero.
    if (!query.next() || query.isNull(0))
        return std::nullopt;
    return valueOf(typeOf(query.record().field(0)), query.value(0));
}

int RemoteConnection::execute(const QString& sql, const std::vector<Value>& parameters) {
    // Qt gives -1 when the driver cannot tell the number of rows, so callers should test for 0 and
    // not for "less than 1".
    return run(sql, parameters, false).numRowsAffected();
}

bool RemoteConnection::attempt(const QString& sql, const std::vector<Value>& parameters) {
    try {
        execute(sql, parameters);
        return true;
    } catch (const RemoteError& error) {
        // Only RemoteError becomes false; other exceptions pass through. This is also where a
        // statement's error reaches lastError(), since run() only throws.
        return fail(error.what());
    }
}

bool RemoteConnection::setAutoCommit(bool on) {
    QSqlDatabase db = database();
    if (!db.isOpen())
        return fail("no connection");
    if (on == autoCommit_)
        return true;
    // The driver turns automatic commits back on as it rolls back.
    if (!(on ? db.rollback() : db.transaction()))
        return fail(db.lastError().text());
    // Set only after the driver agreed, so a refused switch leaves the flag as it was.
    autoCommit_ = on;
    return true;
}

bool RemoteConnection::commit() {
    QSqlDatabase db = database();
    if (!db.isOpen())
        return fail("no connection");
    if (autoCommit_)
        return true;
    if (db.commit()) {
        autoCommit_ = true;
        return true;
    }
    // The error is kept before the rollback, which could replace the driver's last error with its
    // own.
    fail(db.lastError().text());
    db.rollback();
    autoCommit_ = true;
    return false;
}

bool RemoteConnection::rollback() {
    QSqlDatabase db = database();
    if (!db.isOpen())
        return fail("no connection");
    if (autoCommit_)
        return true;
    const bool done = db.rollback();
    // The flag goes back to automatic even when the rollback fails, so the next
    // setAutoCommit(false) starts a new transaction.
    autoCommit_ = true;
    return done || fail(db.lastError().text());
}

} // namespace revoz

namespace revoz {

int RemoteConnections::open(const ConnectionSettings& settings) {
    auto connection = std::make_unique<RemoteConnection>(settings);
    if (!connection->isOpen())
        return -1;
    // The counter moves only on success, so handles start at 1 and a failed attempt uses none up.
    open_[++last_] = std::move(connection);
    return last_;
}

// The map keeps ownership: the pointer is valid until the handle is closed or the
// RemoteConnections object ends.
RemoteConnection* RemoteConnections::find(int handle) const {
    const auto found = open_.find(handle);
    return found == open_.end() ? nullptr : found->second.get();
}

} // namespace revoz
