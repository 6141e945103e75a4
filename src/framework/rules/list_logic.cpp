#include "framework/rules/list_logic.h"

#include "framework/rules/messages.h"
#include "framework/rules/record_logic.h"

namespace revoz {

void ListLogic::save() {
    rows_.removeIf(pdelkey_);
    try {
        context_.data.write([&](Transaction& db) { rows_.store(db, Force::Yes); });
        context_.say(msg::saved);
    } catch (const FileError& error) {
        context_.say(context_.failedSave(msg::listSaveFailed, error));
    }
    undo(); // either way, the list shows what is stored
}

void ListLogic::undo() {
    state_ = FormState::Browse;
    rows_.revert();
    rows_.requery();
}

} // namespace revoz
