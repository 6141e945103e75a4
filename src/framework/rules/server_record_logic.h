// The record bar and the navigation bar of a form whose head and lines are tables on a database server: the head
// view holds the one row whose key is `pDispkey`, and every move finds its key with one query.
#pragma once

#include "core/context.h"
#include "framework/rules/form_state.h"
#include "framework/rules/record_logic.h"
#include "platform/remote/remote_view.h"

namespace revoz {

/// Where a server form's keys come from.
struct ServerKeys {
    QString psqlmaindbf = "outp";
    QString pmainfield = "tradeno";
    /// A condition the form adds to every key query, such as "delmark <> '1'". It is the form's code, never input.
    QString psqlwhere;
    /// Whether a delete may only mark the head, when the settings ask for that.
    bool pkillmark = true;
};

class ServerRecordLogic {
public:
    using Saved = RecordLogic::Saved;

    /// Works on the connection `handle`, which the head view uses.
    ServerRecordLogic(Context& context, FormState& state, RemoteView& head, const TextField& key, ServerKeys keys,
                      int handle);

    void addLines(RemoteView& lines);

    Text pDispkey;

    /// Shows the largest key. False when the server cannot be reached, and the form should close.
    bool firstLoad();
    void add();
    bool edit();
    Saved save();
    bool wantsToContinue();
    void browse();
    bool remove();
    void undo();

    void first();
    void previous();
    void next();
    void last();
    /// Goes to the record with this key, when there is one.
    void show(const Text& key);

    bool mayMoveBack() const { return !isEditing(state_) && end_ != End::First; }
    bool mayMoveOn() const { return !isEditing(state_) && end_ != End::Last; }

private:
    enum class End { None, First, Last };
    using Seek = KeySeek;

    /// The key that the query finds; nothing when there is none. Throws RemoteError.
    std::optional<Value> findKey(Seek seek);
    /// Reads the largest key into `pDispkey` and shows its record, or says there is none. False when the server
    /// cannot be reached, which it says too.
    bool showLargest();
    /// To the key the query finds, or, when there is none, to the end that was met.
    void move(Seek seek, End end);
    void reload();
    void arrive(End end);
    bool channelFailed();
    void keepInput(const ResultSet& head, const std::vector<ResultSet>& lines);

    Context& context_;
    FormState& state_;
    RemoteView& head_;
    TextField key_;
    ServerKeys keys_;
    int handle_;
    std::vector<RemoteView*> lines_;
    End end_ = End::None;
};

} // namespace revoz
