#pragma once

namespace revoz {

/// `pCondflag`. Boxes can be entered only in Add and Edit; Delete, which stays after a delete, acts as Browse.
enum class FormState { Add = 1, Browse = 2, Edit = 3, Delete = 4, Undo = 7 };

constexpr bool isEditing(FormState state) {
    return state == FormState::Add || state == FormState::Edit;
}

} // namespace revoz
