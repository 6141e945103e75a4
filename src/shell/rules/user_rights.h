// A user's rights rows, and the template `menuitem` from which they are made.
#pragma once

#include "core/context.h"
#include "framework/rules/screens.h"
#include "platform/tables/result_set.h"

namespace revoz {

struct RightsFlag {
    FlagField field;
    const char* caption;
};

/// In the order of the rights string. The first opens the function.
const std::array<RightsFlag, 10>& rightsFlags();

/// "08-03".
Text functionCode(MenuPosition position);
/// Nothing for a code that names no place in the rights matrix.
std::optional<MenuPosition> positionOf(const Text& functionCode);

/// The template's rows as rights rows. A missing template is first made from the menu of these screens.
ResultSet rightsTemplate(const Context& context, const Screens& screens);
/// Whether each function of the template has a row of its code and name.
bool followsTemplate(const ResultSet& rights, const ResultSet& functions);
/// A row for each function, with the flags of the earlier row of its name, or else with all rights.
ResultSet rightsFor(ResultSet functions, const ResultSet& earlier = ResultSet());

/// After a click on "可用": without it no right is left, and with it alone all come back.
void followUsableFlag(Row& rights);
/// Makes a row ready to be stored for this user.
void completeRights(Row& rights, const Text& user);
/// By function code.
ResultSet storedRights(Reader& db, const Text& user);

} // namespace revoz
