// The contracts of the contact windows that later folders open (framework/form_registry.h, Contract). Those that a
// party's editor opens are master data's (masterdata/contracts.h).
#pragma once

#include "masterdata/contracts.h"

namespace revoz {

/// A call from a number that no customer or supplier has.
struct IncomingCall {
    Text number;
};
inline constexpr Contract<IncomingCall> unknownCallerWindow{"tunknow"};

/// The contact modules' settings, on the page of one module (1 to 4).
struct WizardPage {
    int page = 1;
};
inline constexpr Contract<WizardPage> wizardSettings{"advmark"};
/// The to-do form, modal and on a new item when it is opened to add one.
struct TodoOpening {
    bool toAdd = false;
};
inline constexpr Contract<TodoOpening> todoForm{"wkmsg"};

/// The one-record edit of a day list's current row, which it writes back into the list's rows as it saves.
struct RowToEdit {
    std::shared_ptr<ResultSet> rows;
};
inline constexpr Contract<RowToEdit> messageEdit{"newsvevent"};
inline constexpr Contract<RowToEdit> todoEdit{"newwkmsg"};

} // namespace revoz
