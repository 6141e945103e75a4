// What the tour needs to know of a form that shows nothing by just being opened. Each folder's stops stand in a file
// of their own:
//
//     const AddStop lookctm("lookctm", {.arguments = [](Office& office) { return Arguments{...}; }});
#pragma once

#include "support/office.h"

namespace revoz {

struct Stop {
    std::function<Arguments(Office&)> arguments;
    /// Before the picture is taken. Without it, a button named "loadbtn" is pressed.
    std::function<void(Office&, Form&)> prepare;
};

/// A window that is no registered form: it shows the window, and hands it to `photograph`.
using Scene = std::function<void(Office&, const std::function<void(QWidget&)>& photograph)>;

std::map<QString, Stop>& stops();
std::map<QString, Scene>& scenes();

struct AddStop {
    AddStop(const QString& form, Stop stop) { stops()[form] = std::move(stop); }
};

struct AddScene {
    AddScene(const QString& name, Scene scene) { scenes()[name] = std::move(scene); }
};

} // namespace revoz
