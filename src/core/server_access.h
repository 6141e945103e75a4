// The procedures of the server path: connect, run a statement, look a value up by key, and switch between automatic
// and manual transactions. Failures are told in boxes and wait windows; nothing here throws.
#pragma once

#include "core/context.h"

namespace revoz {

/// What `getcnt` opens with: the driver, user and further keywords of the settings, and the run's password. Nothing,
/// after saying which, when a further keyword is not one of those that only tune the link and the session.
std::optional<ConnectionSettings> connectionSettings(Context& context, const QString& server, const QString& database);
/// A positive connection handle, or -1 when the server or the settings refuse.
int getcnt(Context& context, const QString& server, const QString& database);
/// The run's shared connection, made from the settings at first use; the password is asked then, once per run.
/// Null when it cannot be made.
RemoteConnection* sharedConnection(Context& context);
/// The connection `_xconnectionid` names; null when none is open.
RemoteConnection* currentConnection(const Context& context);

/// Runs a statement on `_xconnectionid`, made at first use, into `rows` when given. A failure says so, and gives false.
bool sqlrun(Context& context, const QString& statement, const std::vector<Value>& parameters = {},
            ResultSet* rows = nullptr);

/// A key field of a lookup and the value it must have.
struct KeyValue {
    QString field;
    Value value;
};
/// `result` of the row of `table` whose key fields have these values, through `selectList`; the blank of its column's
/// type when there is no row or the value is null. Tries as often as the try limit allows, or until Tab; then blank.
Value getsqlname(Context& context, const Value& key, const QString& table, const QString& keyField,
                 const QString& selectList, const QString& result);
Value get2sqlname(Context& context, const Value& key1, const Value& key2, const QString& table,
                  const QString& keyField1, const QString& keyField2, const QString& selectList, const QString& result);
Value get3sqlname(Context& context, const std::array<Value, 3>& keys, const QString& table,
                  const std::array<QString, 3>& keyFields, const QString& selectList, const QString& result);
Value lookUp(Context& context, const std::vector<KeyValue>& keys, const QString& table, const QString& selectList,
             const QString& result);

/// The least and the greatest text in a column of a server table, blank when there are none. Nothing when the server
/// cannot be reached, which is said.
std::optional<Range<Text>> serverExtent(Context& context, const QString& table, const QString& column);

enum class TransactionMode { Automatic = 1, Manual = 2 };
/// 1, or -1 after the set number of tries. Back to automatic rolls back what is still open.
int sqlsettrans(Context& context, int handle, TransactionMode mode);
/// 1, or -1 at once: a commit the server refused is not tried again, since the work is gone. It is rolled back.
int sqlsetcomi(Context& context, int handle);

/// Runs `work` in a manual transaction on the connection `handle`, which stands in for `_xconnectionid` meanwhile,
/// and commits when it gives true. Afterwards the connection is back to automatic transactions, with nothing left
/// open. True when it committed.
bool inServerTransaction(Context& context, int handle, const std::function<bool()>& work);

} // namespace revoz
