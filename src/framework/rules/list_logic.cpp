#include "framework/rules/list_logic.h"

#include "framework/rules/record_logic.h"

namespace revoz {

void ListLogic::save() {
    rows_.removeIf(pdelkey_);
    try {
        context_.data.write([&](Transaction& db) { rows_.store(db, Force::Yes); });
        context_.msgbox(context_.pick("S存檔完畢!", "SSave completed!"));
    } catch (const FileError& error) {
        context_.msgbox(
            withCause(context_.pick("W存檔不成功!請重存!", "WSave unsuccessful,please check and re-save!"), error));
    }
    undo(); // either way, the list shows what is stored
}

void ListLogic::undo() {
    state_ = FormState::Browse;
    rows_.revert();
    rows_.requery();
}

} // namespace revoz
