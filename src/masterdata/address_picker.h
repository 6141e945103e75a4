// `seekcity1`: the list in which a county, a district or a road is picked.
#pragma once

#include "framework/windows/pick_window.h"

namespace revoz {

/// Answers the node's name, serial number and area number in one text, each as wide as its field.
class NodeWindow : public ResultWindow {
public:
    explicit NodeWindow(const Opening& opening);

private:
    void accept() override;
};

struct AddressNode {
    Text name;
    Text serno;
    Text areano;
};

/// Lets the user pick one of a node's children; with a blank parent, a county.
std::optional<AddressNode> pickChildOf(Workspace& app, const Text& parent);

} // namespace revoz
