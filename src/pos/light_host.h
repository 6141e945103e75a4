// A development host for the light edition: the menus in the category row, the goods of a menu in the goods row and
// the tastes in the menu row, beside the sale's boxes and grid. It ships to nobody; the tests and the tour open it
// on a folder of the light edition's tables.
#pragma once

#include "framework/form.h"
#include "platform/serial/serial_port.h"
#include "pos/light_tiles.h"
#include "pos/rules/dish_sale.h"

namespace revoz::pos {

class LightHost : public Form {
public:
    /// `menus`, `goods`, `tastes`: the slot counts of the three rows.
    LightHost(const Opening& opening, int menus = 6, int goods = 12, int tastes = 8);

    HostState state;
    Host host;
    Sale sale;
    std::unique_ptr<SerialPort> pole = openSerialDevice();
    /// Where the first string keeps the pole display flag.
    int poleFlag = 300;

    void touchGoods(DishButton& tile);
    void touchTaste(TasteButton& tile);
    /// The line shown as current in the grid; none when the sale has no line.
    std::optional<std::size_t> currentLine() const;
    /// Makes a line current: its tastes go to `lcGnow_omemo` and to the taste buttons.
    void makeCurrent(std::size_t line);

protected:
    void opened() override;

private:
    bool english() const;
    LineWords words() const;
    void showSale();
    QWidget* row(const QString& container, const QString& prefix, int slots, LightRow kind, int columns);
};

/// Registers the light edition's development host as "poslight".
void registerLightHost(FormRegistry& forms);

} // namespace revoz::pos
