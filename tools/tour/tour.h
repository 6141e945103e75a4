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

/// Rows for the tables of a development host, table by table.
using AddRows = std::function<void(const Table& table, const std::vector<Row>& rows)>;

/// A development host that `tour --till` opens at the real screen: its databases and the rows it starts with.
struct Till {
    std::vector<const Database*> databases;
    std::function<void(const AddRows& add, Marks& marks)> fill;
};

std::map<QString, Till>& tills();

struct AddTill {
    AddTill(const QString& form, Till till) { tills()[form] = std::move(till); }
};

struct AddStop {
    AddStop(const QString& form, Stop stop) { stops()[form] = std::move(stop); }
};

struct AddScene {
    AddScene(const QString& name, Scene scene) { scenes()[name] = std::move(scene); }
};

} // namespace revoz
