/*
 * Runs a record form whose head and lines are views over a remote connection, holding one record
 * at a time. A move asks the server for a key with a single query, puts it in pDispkey and then
 * reloads the head and its lines, so pDispkey has to be set before the reload. Saves and deletes
 * send their changes inside inServerTransaction, whose callback returns false to refuse the
 * commit. A RemoteError during a move is reported by channelFailed instead of reaching the caller.
 */
#include "framework/rules/server_record_logic.h"

#include "core/server_access.h"
#include "framework/rules/messages.h"

namespace revoz {
namespace {

/// The head and ten sets of lines.
constexpr int resultDigits = 11;

const NumberField lineNumber{"line_no", 3};

// The parameters match the question marks in sql by order: one value for a step, none for first
// and last.
struct KeyQuery {
    QString sql;
    std::vector<Value> parameters;
};

/// The one query that finds the key a move goes to; no row, or a null, means there is none. First and last ask for
/// the least and the greatest key. Previous and next ask for the neighbouring row in key order, or, with
/// `aggregatesOnly` (mark 21 "2", for servers that cannot limit the rows of a result), for the greatest key below or
/// the least key above the current one. The current key is a parameter.
KeyQuery serverKeyQuery(const ServerKeys& keys, KeySeek seek, const Value& current, bool aggregatesOnly) {
    const bool greatest = seek == KeySeek::Greatest || seek == KeySeek::Below;
    const bool stepping = seek == KeySeek::Below || seek == KeySeek::Above;
    KeyQuery query;
    QStringList conditions;
    if (stepping) {
        conditions << keys.pmainfield + (seek == KeySeek::Below ? " < ?" : " > ?");
        query.parameters.push_back(current);
    }
    // The parentheses keep an "or" inside the condition from loosening the key comparison joined
    // to it.
    if (!keys.psqlwhere.trimmed().isEmpty())
        conditions << "(" + keys.psqlwhere + ")";
    const QString where = conditions.isEmpty() ? QString() : " where " + conditions.join(" and ");
    if (stepping && !aggregatesOnly) {
        // The neighbouring row itself, through the standard row limit.
        query.sql = QString("select %1 as exp from %2%3 order by %1%4 offset 0 rows fetch next 1 rows only")
                        .arg(keys.pmainfield, keys.psqlmaindbf, where, greatest ? " desc" : "");
    } else {
        query.sql = QString("select %1(%2) as exp from %3%4")
                        .arg(greatest ? "max" : "min", keys.pmainfield, keys.psqlmaindbf, where);
    }
    return query;
}

} // namespace

ServerRecordLogic::ServerRecordLogic(Context& context, FormState& state, RemoteView& head, const TextField& key,
                                     ServerKeys keys, int handle)
    : context_(context), state_(state), head_(head), key_(key), keys_(std::move(keys)), handle_(handle) {}

// Keeps only the address, so the view must outlive this object. As the result string has eleven
// digits, one of them for the head, at most ten sets fit.
void ServerRecordLogic::addLines(RemoteView& lines) {
    lines_.push_back(&lines);
}

// Throws RemoteError when the handle has no connection, so callers treat that like a failed query.
std::optional<Value> ServerRecordLogic::findKey(Seek seek) {
    RemoteConnection* connection = context_.connections.find(handle_);
    if (!connection)
        throw RemoteError("no connection");
    const KeyQuery query = serverKeyQuery(keys_, seek, head_[key_], context_.marks.at(mark::serverNavigation) == '2');
    return connection->scalar(query.sql, query.parameters);
}

// Returns false so that a caller can report the failure and return in one statement.
bool ServerRecordLogic::channelFailed() {
    context_.say(msg::formChannelFailed);
    return false;
}

void ServerRecordLogic::reload() {
    head_.requery();
    head_.first();
    for (RemoteView* lines : lines_)
        lines->requery();
}

void ServerRecordLogic::arrive(End end) {
    end_ = end;
    reload();
}

// An empty table still counts as success: it is announced, pDispkey is blanked and the views are
// reloaded with it. False means that the query or the reload failed.
bool ServerRecordLogic::showLargest() {
    std::optional<Value> largest;
    try {
        largest = findKey(Seek::Greatest);
    } catch (const RemoteError&) {
        return channelFailed();
    }
    if (!largest) {
        context_.say(msg::fileEmptyWarning);
        pDispkey = Text();
    } else {
        pDispkey = largest->as<Text>();
    }
    try {
        arrive(End::None);
    } catch (const RemoteError&) {
        return channelFailed();
    }
    return true;
}

bool ServerRecordLogic::firstLoad() {
    return showLargest();
}

void ServerRecordLogic::add() {
    head_.append();
    for (RemoteView* lines : lines_)
        lines->startEmpty();
    state_ = FormState::Add;
}

// Nothing is read again here; editing starts from the row as last loaded.
bool ServerRecordLogic::edit() {
    if (head_.pastEnd()) {
        context_.say(msg::fileEmptyNotice(context_.marks.english()));
        return false;
    }
    state_ = FormState::Edit;
    return true;
}

void ServerRecordLogic::browse() {
    state_ = FormState::Browse;
    end_ = End::None;
}

bool ServerRecordLogic::wantsToContinue() {
    return context_.marks.asksAfterSave() && context_.say(msg::savedContinueRecord) == Answer::Yes;
}

// Puts the typed rows back after a revert; lines must hold one set for each entry of lines_, in
// the same order. Line numbers are given afresh from 1, so rows numbered 1, 2 and 5 come back as
// 1, 2 and 3.
void ServerRecordLogic::keepInput(const ResultSet& head, const std::vector<ResultSet>& lines) {
    head_.assign(head);
    head_.last();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        ResultSet renumbered = lines[i];
        if (renumbered.shape().find(lineNumber)) {
            int number = 0;
            renumbered.editAll([&](Row& row) { row.setValue(lineNumber, Decimal(++number)); });
        }
        lines_[i]->assign(std::move(renumbered));
    }
}

ServerRecordLogic::Saved ServerRecordLogic::save() {
    const bool keeping = context_.marks.isOn(mark::keepInputOnFailure);
    // Copied before anything is sent, because numbering the added lines changes the views and a
    // failure reverts them.
    const ResultSet headAsTyped = head_;
    std::vector<ResultSet> linesAsTyped;
    for (RemoteView* lines : lines_)
        linesAsTyped.push_back(*lines);

    QString results(resultDigits, '1');
    bool sent = false, gone = false;
    const bool committed = inServerTransaction(context_, handle_, [&] {
        // A failing part does not stop the others, so the message can name all that failed. Slot 0
        // is the head and slot n is lines_[n - 1]: a failure in the first set of lines alone gives
        // 10111111111.
        for (std::size_t slot = 0; slot <= lines_.size(); ++slot) {
            try {
                if (slot == 0) {
                    head_.send();
                } else {
                    RemoteView& lines = *lines_[slot - 1];
                    if (lines.shape().find(lineNumber))
                        lines.numberAdded(lineNumber);
                    lines.send();
                }
            } catch (const RemoteRowGone&) {
                results[qsizetype(slot)] = '0';
                gone = true;
            } catch (const RemoteError&) {
                results[qsizetype(slot)] = '0';
            }
        }
        // Kept outside the callback as well, to tell a refused part from a commit that failed
        // after all parts went through.
        sent = !results.contains('0');
        return sent;
    });
    if (committed) {
        pDispkey = head_[key_];
        // Only a finished commit marks the rows as stored; before that they must still count as
        // changes for another try. The new key is taken from the head before the reload replaces
        // its row.
        head_.markStored();
        for (RemoteView* lines : lines_)
            lines->markStored();
        reload();
        return Saved::Yes;
    }
    if (sent)
        return Saved::Refused; // the commit failed and said so; the input stays for another try
    // One vanished row decides the message, even if other parts failed for other reasons.
    gone ? context_.say(msg::changedElsewhere) : context_.say(msg::saveFailedRecordNotice, results);
    head_.revert();
    for (RemoteView* lines : lines_)
        lines->revert();
    // The state is left alone here, so the clerk goes on adding or editing with the restored
    // input.
    if (keeping) {
        keepInput(headAsTyped, linesAsTyped);
        return Saved::Refused;
    }
    browse();
    showLargest();
    return Saved::Failed;
}

bool ServerRecordLogic::remove() {
    if (head_.pastEnd()) {
        context_.say(msg::fileEmptyNotice(context_.marks.english()));
        return false;
    }
    state_ = FormState::Delete;
    const MessageBox question =
        MessageBox::cautious(context_.pick(msg::confirmDelete.words), context_.pick(words::messageWindow));
    if (context_.dialogs.ask(question) != Answer::Yes)
        return false;
    // Marking needs both the setting and the form's own pkillmark. The head row then stays in the
    // table, and its lines are not touched.
    const bool marking = context_.marks.isOn(mark::softDelete) && keys_.pkillmark;
    const bool deleted = inServerTransaction(context_, handle_, [&] {
        try {
            if (marking) {
                head_.edit([&](Row& row) {
                    // The values follow the column type: delmark becomes the number 1 or the text
                    // "1", and deldate a date or its digits as text. A table with only one of
                    // these columns gets only that one set.
                    for (const Column& column : row.shape().columns()) {
                        if (column.name() == "delmark")
                            row.setAt(column, column.type == FieldType::Number ? Value(Decimal(1)) : Value("1"));
                        else if (column.name() == "deldate")
                            row.setAt(column, column.type == FieldType::Date
                                                  ? Value(context_._xtoday)
                                                  : Value(Text::fromBytes(context_._xtoday.digits())));
                    }
                });
                head_.send();
            } else {
                // The lines go first, while the head still says whose they are.
                for (RemoteView* lines : lines_)
                    lines->removeStored();
                head_.remove();
                head_.send();
            }
            return true;
        } catch (const RemoteError&) {
            return false;
        }
    });
    if (!deleted) {
        context_.say(msg::deleteFailedNotice);
        head_.revert();
    } else {
        head_.markStored();
    }
    showLargest();
    // Set after showLargest, which resets the end to None. The largest key is on show, so moving
    // on is disabled whether or not the delete succeeded.
    end_ = End::Last;
    return deleted;
}

void ServerRecordLogic::undo() {
    // Read before the revert, which drops the new row. For an existing record pDispkey is
    // unchanged, so the reload below brings the same record back.
    const bool wasNew = head_.adding();
    state_ = FormState::Undo;
    head_.revert();
    for (RemoteView* lines : lines_)
        lines->revert();
    browse();
    if (wasNew) {
        showLargest();
    } else {
        head_.first();
        arrive(End::None);
    }
}

// First and last stop at an empty table without reloading. A step that finds nothing keeps
// pDispkey, reloads the same record and records the end; a step that finds a key clears it. So
// next on the last record shows that record again and turns End::Last on.
void ServerRecordLogic::move(Seek seek, End end) {
    const bool toEnd = seek == Seek::Least || seek == Seek::Greatest;
    try {
        const auto found = findKey(seek);
        if (!found && toEnd)
            return void(context_.say(msg::fileEmptyNotice(context_.marks.english())));
        if (!found)
            context_.say(end == End::First ? msg::emptyOrAtFirst : msg::emptyOrAtLast);
        else
            pDispkey = found->as<Text>();
        arrive(found && !toEnd ? End::None : end);
    } catch (const RemoteError&) {
        channelFailed();
    }
}

void ServerRecordLogic::first() {
    move(Seek::Least, End::First);
}

void ServerRecordLogic::last() {
    move(Seek::Greatest, End::Last);
}

void ServerRecordLogic::previous() {
    move(Seek::Below, End::First);
}

void ServerRecordLogic::next() {
    move(Seek::Above, End::Last);
}

// An empty key is ignored and leaves the current record on show.
void ServerRecordLogic::show(const Text& key) {
    if (key.empty())
        return;
    pDispkey = key;
    try {
        arrive(End::None);
    } catch (const RemoteError&) {
        channelFailed();
    }
}

} // namespace revoz
