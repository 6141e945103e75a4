// What the list bar does, without its buttons: a whole table is edited in one grid and saved at once.
#pragma once

#include "core/context.h"
#include "framework/rules/form_state.h"
#include "platform/remote/remote_view.h"
#include "platform/tables/view_buffer.h"

namespace revoz {

class ListLogic {
public:
    /// `pdelkey` tells the rows that are left blank, which a save drops.
    ListLogic(Context& context, FormState& state, ViewBuffer& rows, std::function<bool(const Row&)> pdelkey)
        : context_(context), state_(state), rows_(rows), pdelkey_(std::move(pdelkey)) {}

    void edit() { state_ = FormState::Edit; }
    /// Writes, with force, only the rows that were touched here.
    void save();
    void undo();

private:
    Context& context_;
    FormState& state_;
    ViewBuffer& rows_;
    std::function<bool(const Row&)> pdelkey_;
};

/// The list bar's save over a table on the server: on the connection `handle` of the list's own view, with force, in
/// one transaction. Either way the list then shows what is stored, in browse.
void saveServerList(Context& context, FormState& state, RemoteView& rows, int handle,
                    const std::function<bool(const Row&)>& pdelkey);

} // namespace revoz
