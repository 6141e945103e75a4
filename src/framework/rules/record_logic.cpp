/*
 * Runs a record form over one head table and its sets of lines: it moves, adds, edits, saves,
 * deletes and undoes, and keeps the form's state in step. Moves follow the cursor's own order or,
 * when pcsview is set, a key that localKey finds by scanning the table. A move that succeeds
 * places the head first and then calls arrive, which reads the lines again and notes whether an
 * end was met. Saving runs write() inside a single data.write call, and save() turns what it
 * throws into a Saved result.
 */
#include "framework/rules/record_logic.h"

namespace revoz {
namespace {

/// The head and ten sets of lines.
constexpr int resultDigits = 11;

} // namespace

// One pass over the table keeps the best code so far: the largest for Greatest and Below, the
// smallest for Least and Above. With keys A01, A03 and A05 and current A03, Below gives A01 and
// Above gives A05; the comparison is strict, so current itself does not qualify. Least and
// Greatest ignore current.
std::optional<Text> localKey(const Context& context, Reader& db, const TextField& key, KeySeek seek,
                             const Text& current, const std::function<bool(const Row&)>& psqlwhere) {
    const bool byGroup = context.settings._xdtgmark == 1;
    const Text groups = Text::lossy(context.settings._xdtglist);
    std::optional<Text> found;
    for (const Row& row : db.all(*key.table)) {
        const Text code = row[key];
        if ((seek == KeySeek::Below && !(code < current)) || (seek == KeySeek::Above && !(code > current)))
            continue;
        if (psqlwhere && !psqlwhere(row))
            continue;
        if (byGroup) {
            const Column* group = row.shape().find("dtgno");
            // While groups are in force, a table without this column yields no key at all.
            if (!group || !groups.contains(row.valueAt(*group).as<Text>().trimmed()))
                continue;
        }
        const bool greatest = seek == KeySeek::Greatest || seek == KeySeek::Below;
        if (!found || (greatest ? code > *found : code < *found))
            found = code;
    }
    return found;
}

RecordLogic::RecordLogic(Context& context, FormState& state, TableCursor& head, const TextField& key)
    : context_(context), state_(state), head_(head), key_(key) {}

// The order of these calls fixes the digit of each set in the result string: the first set is slot
// 1, after the head. The string has eleven digits, so at most ten sets fit. Only the address is
// kept, so the buffer must outlive this object.
void RecordLogic::addLines(ViewBuffer& lines) {
    lines_.push_back(&lines);
    force = Force::Yes;
}

void RecordLogic::arrive(End end) {
    end_ = end;
    for (ViewBuffer* lines : lines_)
        lines->requery();
}

void RecordLogic::add() {
    head_.append();
    for (ViewBuffer* lines : lines_)
        lines->startEmpty();
    state_ = FormState::Add;
}

// When the row has vanished by the time it is read again, the form moves to the following row, or
// else to the last, and browses.
bool RecordLogic::edit() {
    head_.requery();
    if (head_.pastEnd()) {
        context_.say(msg::fileEmpty);
        if (!head_.next())
            head_.last();
        browse();
        arrive(End::None);
        return false;
    }
    arrive(End::None);
    state_ = FormState::Edit;
    return true;
}

void RecordLogic::browse() {
    state_ = FormState::Browse;
    end_ = End::None;
}

void RecordLogic::write(Transaction& db, QString& results) {
    if (writes) {
        const RowId stored = writes(db);
        // Put off until the commit, so that a write that fails does not move the head.
        db.afterCommit([this, stored] { head_.goTo(stored); });
        return;
    }
    // Tested only for a new record, since an edited one would find its own key. An empty key is
    // let through.
    if (head_.adding() && !head_[key_].empty() && db.find(key_, head_[key_]))
        throw DuplicateKey(context_);
    // Every part is tried, so that the message can tell which ones failed.
    results.fill('1', resultDigits);
    // Slot 0 is the head and slot n is lines_[n - 1]. If only the second set of lines conflicts,
    // results becomes 11011111111. An error other than Conflict ends the loop at once.
    for (std::size_t slot = 0; slot <= lines_.size(); ++slot) {
        try {
            if (slot == 0)
                head_.store(db, force);
            else
                lines_[slot - 1]->store(db, force);
        } catch (const Conflict&) {
            results[qsizetype(slot)] = '0';
        }
    }
    // The conflicts caught above must still leave as an exception, or save() would take the write
    // for a success.
    if (results.contains('0'))
        throw Conflict(head_.table());
}

RecordLogic::Saved RecordLogic::save() {
    QString results(resultDigits, '1');
    try {
        context_.data.write([&](Transaction& db) { write(db, results); });
    } catch (const DuplicateKey& refusal) {
        context_.say(msg::keyOnFile);
        return Saved::Refused;
    } catch (const LockWaitEnded&) {
        return Saved::Stopped; // the user stopped waiting for another workstation: all that was typed stays
    } catch (const FileError& error) {
        if (!lines_.empty() && dynamic_cast<const Conflict*>(&error)) {
            // The document stays in sight as it is stored now, so the clerk sees what the other one did.
            giveUp(context_.fill(msg::changedElsewhere), Stay::OnRecord);
            return Saved::Failed;
        }
        // No slot was marked, as when the error came from the writes hook or was not a Conflict,
        // so the failure is put down to the head: 01111111111.
        if (!results.contains('0'))
            results[0] = '0';
        giveUp(failureMessage ? context_.failedSave(*failureMessage, error)
                              : context_.failedSave(msg::saveFailedRecord, error, results));
        return Saved::Failed;
    }
    arrive(End::None);
    return Saved::Yes;
}

// The message comes before the revert, so the clerk reads it with the input still in sight.
// OnRecord keeps the current row unless the requery finds it gone; then the last one is shown, as
// with OnLast.
void RecordLogic::giveUp(const Said& failure, Stay stay) {
    context_.say(failure);
    head_.revert();
    if (isEditing(state_))
        browse();
    head_.requery();
    if (stay == Stay::OnLast || head_.pastEnd())
        head_.last();
    arrive(End::None);
}

bool RecordLogic::wantsToContinue() {
    return context_.marks.asksAfterSave() && context_.say(msg::savedContinueRecord) == Answer::Yes;
}

bool RecordLogic::remove() {
    if (head_.pastEnd()) {
        context_.say(msg::fileEmpty);
        return false;
    }
    state_ = FormState::Delete;
    const MessageBox question =
        MessageBox::cautious(context_.pick(msg::confirmDelete.words), context_.pick(words::messageWindow));
    if (pdelask && context_.dialogs.ask(question) != Answer::Yes)
        return false;
    // Marks the head in the cursor only; the store below carries the deletion to the table. Any
    // failure from here on must therefore revert the head, which giveUp or the last handler does.
    head_.remove();
    try {
        context_.data.write([&](Transaction& db) {
            if (removes)
                return removes(db);
            head_.store(db, Force::Yes);
            for (ViewBuffer* lines : lines_)
                lines->removeStored(db);
        });
    } catch (const FileError& error) {
        giveUp(context_.failedSave(failureMessage.value_or(msg::deleteFailed), error));
        return false;
    } catch (...) {
        head_.revert();
        throw;
    }
    // The record after the deleted one takes its place. If there is none, the last is shown and
    // the end counts as met.
    const bool followed = head_.next();
    if (!followed)
        head_.last();
    arrive(followed ? End::None : End::Last);
    return true;
}

void RecordLogic::undo() {
    // Must be read before the revert, which discards the new row.
    const bool wasNew = head_.adding();
    state_ = FormState::Undo;
    head_.revert();
    for (ViewBuffer* lines : lines_)
        lines->revert();
    browse();
    head_.requery();
    if (wasNew && pcsview) {
        const auto largest = context_.data.read(
            [&](Reader& db) { return localKey(context_, db, key_, KeySeek::Greatest, Text(), *pcsview); });
        // With no such record, none is shown.
        if (!largest || !head_.locate(key_, *largest))
            head_.moveTo(head_.count());
    } else if (wasNew || head_.pastEnd()) {
        head_.last();
    }
    arrive(End::None);
}

// Needs pcsview to be set, as it is dereferenced here. The current key is read before the head is
// requeried, so the step starts from the record in sight.
void RecordLogic::moveByKey(KeySeek seek) {
    const auto found =
        context_.data.read([&](Reader& db) { return localKey(context_, db, key_, seek, head_[key_], *pcsview); });
    head_.requery();
    if (found)
        head_.locate(key_, *found);
    switch (seek) {
    case KeySeek::Least:
    case KeySeek::Greatest:
        if (!found)
            return void(context_.say(msg::fileEmptyWarning));
        return arrive(seek == KeySeek::Least ? End::First : End::Last);
    case KeySeek::Below:
        if (!found)
            context_.say(msg::emptyOrAtFirst);
        // A step that finds nothing leaves the key as it was but records the end, which turns
        // mayMoveBack false. A step that lands on the first record still records no end; only the
        // next try meets it.
        return arrive(found ? End::None : End::First);
    case KeySeek::Above:
        if (!found)
            context_.say(msg::emptyOrAtLast);
        return arrive(found ? End::None : End::Last);
    }
}

void RecordLogic::goToEnd(End end) {
    head_.requery();
    if (end == End::First ? head_.first() : head_.last())
        arrive(end);
    else
        context_.say(msg::fileEmpty);
}

void RecordLogic::first() {
    pcsview ? moveByKey(KeySeek::Least) : goToEnd(End::First);
}

void RecordLogic::last() {
    pcsview ? moveByKey(KeySeek::Greatest) : goToEnd(End::Last);
}

void RecordLogic::previous() {
    if (pcsview)
        return moveByKey(KeySeek::Below);
    head_.requery();
    if (head_.previous())
        return arrive(End::None);
    // Stepping back failed, so the cursor is put on the first row again; if that fails too, the
    // table is empty.
    if (!head_.first())
        return void(context_.say(msg::fileEmpty));
    arrive(End::First);
    context_.dialogs.beep();
    context_.say(msg::atFirst);
}

void RecordLogic::next() {
    if (pcsview)
        return moveByKey(KeySeek::Above);
    head_.requery();
    if (head_.next())
        return arrive(End::None);
    context_.dialogs.beep();
    if (!head_.last())
        return void(context_.say(msg::fileEmpty));
    arrive(End::Last);
    context_.say(msg::atLast);
}

void RecordLogic::show(const Text& key, Otherwise otherwise) {
    head_.requery();
    if (!head_.locate(key_, key))
        otherwise == Otherwise::First ? head_.first() : head_.last();
    arrive(End::None);
}

} // namespace revoz
