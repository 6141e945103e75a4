// The rows of one server table that have one value in one field: a document's head by its key, or its lines by the
// head's key. Edits stay in memory until send(), which writes them by key inside the connection's transaction.
#pragma once

#include "platform/remote/remote_connection.h"
#include "platform/tables/view_buffer.h"

namespace revoz {

/// A table on the server as this program declares it. Its names are ours, never a user's.
struct RemoteTable {
    QString name;
    Shape shape;
    /// What tells one row from another.
    std::vector<AnyField> key;
};

/// A row that was read and changed here is no longer on the server: somebody else deleted it meanwhile.
class RemoteRowGone : public RemoteError {
public:
    using RemoteError::RemoteError;
};

class RemoteView : public ResultSet {
public:
    /// Over the rows whose `filter` field equals the parameter, in the order of the key. It reads nothing until
    /// requery().
    RemoteView(RemoteConnection& connection, RemoteTable table, AnyField filter, ViewParameter parameter);

    const RemoteTable& table() const { return table_; }
    RemoteConnection& connection() { return connection_; }

    /// Whether the current row was added here, and is not stored yet.
    bool adding() const { return !pastEnd() && !row().id(); }
    bool changed() const override;
    void revert() override;
    /// Throws RemoteError.
    void requery() override;
    /// Sends the changes, then counts them as stored when the transaction commits.
    void store(Transaction& transaction, Force force) override;

    /// Deletes, updates and inserts by key, with every value a parameter. Throws RemoteError; the connection's
    /// transaction decides whether any of it stays.
    /// Throws RemoteRowGone when a row changed here is gone, so that it is not brought back without a word.
    void send();
    /// Before send(), inside its transaction: the rows added here are numbered in `number` beside what the server
    /// holds now (numbersBeside), so that a number that another workstation stored meanwhile is not taken again.
    /// Throws RemoteError.
    void numberAdded(const NumberField& number);
    /// After the commit: the rows as they are now are the stored ones.
    void markStored();
    /// For a new head, whose lines are not read.
    void startEmpty();
    /// Deletes every row that the view would list now.
    void removeStored();

private:
    QString whereKey(std::vector<Value>& parameters, const Row& row) const;

    RemoteConnection& connection_;
    RemoteTable table_;
    AnyField filter_;
    ViewParameter parameter_;
    ResultSet asRead_;
};

} // namespace revoz
