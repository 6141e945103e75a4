// A table map host for trying the table buttons out: the floor map of one area, the commands above it, and the
// layout set-up's boxes. The light edition's map is the same form on the light tables. It ships to nobody; the tests
// and the tour open it.
#pragma once

#include "framework/form.h"
#include "pos/table_buttons.h"

#include <QComboBox>
#include <QLineEdit>

namespace revoz::pos {

class TableMapHost : public Form {
public:
    enum Kind { Map, Setup, LightMap };
    TableMapHost(const Opening& opening, Kind kind);

    const Kind kind;
    HostState state;
    TableMapState map;
    QTimer timer1;
    MapHost host;
    /// Tables of an area on the light map.
    int lightTables = 12;

    /// Shows the tables of an area afresh: a button for each.
    void loadArea(const Text& area);
    /// Each button shows its row again, as `timer1` does.
    void refreshTables();
    /// Gives the command to the buttons, and drops what a former one chose.
    void command(int command);
    TableButton* table(std::int64_t key) const { return host.button<TableButton>(key); }
    LightTableButton* lightTable(std::int64_t key) const { return host.button<LightTableButton>(key); }

protected:
    void opened() override;

private:
    QWidget* commands();
    QWidget* setupPanel();
    /// The floor as large as its tables, so that it scrolls to all of them.
    void fitFloor();
    QWidget* tablectn_;
    QComboBox* areas_;
};

/// Registers the table map as "postable", its layout set-up as "postableset" and the light map as "posltable".
void registerTableMapHost(FormRegistry& forms);

} // namespace revoz::pos
