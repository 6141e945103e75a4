/*
 * Lets the user pick one child of an address node. pickChildOf hands the children to the window
 * seekcity1, which answers a single text with three fields side by side at fixed widths.
 * pickChildOf then cuts that text apart again, so both sides must keep the same field order and
 * widths.
 */
#include "masterdata/address_picker.h"

#include "framework/windows/pick_window.h"
#include "masterdata/forms.h"
#include "masterdata/rules/address_tree.h"

namespace revoz {
namespace {

PickList nodeList() {
    const auto remark = [](const Row& node) { return node[addr.scoop].trimmed(); };
    return {"縣市資料瀏覽", addr.name, {{addr.name, "縣市名稱"}, {"備註", 36, remark}}};
}

/// Answers the node's name, serial number and area number in one text, each as wide as its field.
class NodeWindow : public ResultWindow {
public:
    explicit NodeWindow(const Opening& opening) : ResultWindow(opening, nodeList()) {}

private:
    void accept() override {
        if (rows->pastEnd())
            return quit();
        std::string answer;
        for (const TextField& field : {addr.name, addr.serno, addr.areano})
            answer += (*rows)[field].padded(field.width);
        finish(Text::fromBytes(answer));
    }
};

} // namespace

std::optional<AddressNode> pickChildOf(Workspace& app, const Text& parent) {
    const auto answer =
        app.open("seekcity1", {.given = Listing{std::make_shared<ResultSet>(childrenOf(app.data, parent))}});
    if (!answer)
        return std::nullopt;
    // A shorter answer is filled up first, so each part is cut at its full width.
    std::string rest = answer->padded(addr.name.width + addr.serno.width + addr.areano.width);
    const auto take = [&rest](const TextField& field) {
        const Text part = Text::fromBytes(rest.substr(0, field.width));
        rest.erase(0, field.width);
        return part;
    };
    // Braces evaluate the three calls from left to right, which matters because each take removes
    // its part from the front of rest. Only the name is trimmed.
    return AddressNode{take(addr.name).trimmed(), take(addr.serno), take(addr.areano)};
}

void registerAddressPicker(FormRegistry& forms) {
    forms.add<NodeWindow>({"seekcity1", opened});
}

} // namespace revoz
