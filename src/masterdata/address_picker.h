// `seekcity1`: the list in which a county, a district or a road is picked.
#pragma once

#include "framework/workspace.h"

namespace revoz {

struct AddressNode {
    Text name;
    Text serno;
    Text areano;
};

/// Lets the user pick one of a node's children; with a blank parent, a county.
std::optional<AddressNode> pickChildOf(Workspace& app, const Text& parent);

} // namespace revoz
