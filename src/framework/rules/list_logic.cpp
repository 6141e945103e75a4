/*
 * Saves an edited list, locally or on the server, then returns to browsing and reads the rows
 * again. Rows that pdelkey matches are dropped before anything is written.
 */
#include "framework/rules/list_logic.h"

#include "core/server_access.h"
#include "framework/rules/messages.h"
#include "framework/rules/record_logic.h"

namespace revoz {

void ListLogic::save() {
    rows_.removeIf(pdelkey_);
    try {
        context_.data.write([&](Transaction& db) { rows_.store(db, Force::Yes); });
        context_.say(msg::saved);
    } catch (const LockWaitEnded&) {
        return; // the user stopped waiting for another workstation: the list stays as it was typed
    } catch (const FileError& error) {
        context_.say(context_.failedSave(msg::listSaveFailed, error));
    }
    // Also reached after a failed save, once the message is given, so typed changes that were not
    // stored are discarded.
    undo(); // either way, the list shows what is stored
}

void ListLogic::undo() {
    state_ = FormState::Browse;
    // Pending changes go first, so the fresh read starts from a list without edits.
    rows_.revert();
    rows_.requery();
}

void saveServerList(Context& context, FormState& state, RemoteView& rows, int handle,
                    const std::function<bool(const Row&)>& pdelkey) {
    rows.removeIf(pdelkey);
    const bool saved = inServerTransaction(context, handle, [&] {
        try {
            rows.send();
            return true;
        } catch (const RemoteError&) {
            // The failure becomes a result, so that one message is given after the transaction has
            // ended.
            return false;
        }
    });
    context.say(saved ? msg::saved : msg::listSaveFailed);
    state = FormState::Browse;
    rows.revert();
    // The state and the rows are already reset here, so a failed read only adds a message.
    try {
        rows.requery();
    } catch (const RemoteError&) {
        context.say(msg::formChannelFailed);
    }
}

} // namespace revoz
