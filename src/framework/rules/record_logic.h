// What the record bar and the navigation bar do, without their buttons: the states of a record form, its moves, and
// its save, delete and undo over a head row and its lines.
#pragma once

#include "core/context.h"

#include "framework/rules/form_state.h"
#include "framework/rules/messages.h"
#include "platform/tables/table_cursor.h"

namespace revoz {

/// A new record's key is on file already.
class DuplicateKey : public Error {
public:
    explicit DuplicateKey(const Context& context) : Error(context.pick(msg::keyOnFile.words).toStdString()) {}
};

/// Which key a move of the local server mode (`pcsview`) asks for.
enum class KeySeek { Least, Greatest, Below, Above };

/// The key of `table` that the move finds among the rows that meet `psqlwhere` and, when `_xdtgmark` is 1, belong to
/// one of the user's data groups: their trimmed `dtgno` occurs in `_xdtglist`. Nothing when no row qualifies.
std::optional<Text> localKey(const Context& context, Reader& db, const TextField& key, KeySeek seek,
                             const Text& current, const std::function<bool(const Row&)>& psqlwhere);

class RecordLogic {
public:
    enum class Saved {
        Yes,
        Refused, ///< the input and the state are kept
        Stopped, ///< the clerk ended a wait for another workstation: as Refused, and the focus stays where it was
        Failed,  ///< the input is gone, and the form browses
    };

    RecordLogic(Context& context, FormState& state, TableCursor& head, const TextField& key);

    /// Lines that follow the head. With lines, a save is forced: the last workstation to save wins.
    void addLines(ViewBuffer& lines);

    // What a form can change.
    Force force = Force::No;
    bool pdelask = true;
    /// In place of the usual messages of a failed save and a failed delete.
    std::optional<Message> failureMessage;
    /// In place of the usual writes of a save, for a record whose save does more than store its rows: writes the head
    /// and its lines, and gives the head's stored row. It throws DuplicateKey to refuse a new key, and Conflict when
    /// the record is gone.
    std::function<RowId(Transaction&)> writes;
    /// In place of the usual deletes of the head and its lines. It throws Conflict when the record is gone.
    std::function<void(Transaction&)> removes;
    /// `pcsview`: the moves, and the undo of a new record, find their key by a query over the table, which can hold
    /// back rows by this condition and by the user's data groups.
    std::optional<std::function<bool(const Row&)>> pcsview;

    void add();
    /// Reads the record again, so a conflict counts from now. False when there is none.
    bool edit();
    /// After Yes the state is still Add or Edit: the form decides whether to go on or to browse.
    Saved save();
    /// "Continue?", unless the settings say not to ask.
    bool wantsToContinue();
    void browse();
    /// Asks first. True when the record was deleted.
    bool remove();
    void undo();

    void first();
    void previous();
    void next();
    void last();
    /// Goes to the record with this key; when there is none, to the first or the last.
    enum class Otherwise { First, Last };
    void show(const Text& key, Otherwise otherwise = Otherwise::First);

    // An end is known only after a move has met it.
    bool mayMoveBack() const { return !isEditing(state_) && end_ != End::First; }
    bool mayMoveOn() const { return !isEditing(state_) && end_ != End::Last; }

private:
    enum class End { None, First, Last };

    void write(Transaction& db, QString& results);
    /// Shows why, and throws away what was typed; then shows the last record, or the one that was current while it is
    /// still stored.
    enum class Stay { OnLast, OnRecord };
    void giveUp(const Said& failure, Stay stay = Stay::OnLast);
    void arrive(End end);
    void goToEnd(End end);
    /// The `pcsview` move.
    void moveByKey(KeySeek seek);

    Context& context_;
    FormState& state_;
    TableCursor& head_;
    TextField key_;
    std::vector<ViewBuffer*> lines_;
    End end_ = End::None;
};

/// The message of a failed save, with its cause when that is not simply another user's change.

} // namespace revoz
