// A development host for the goods tiles: the sale's boxes and grid beside a wall of tiles, with the photo box and
// the host's two hooks the tiles trigger (the quantity and price edit, the goods options). It ships to nobody; the
// tests and the tour open it.
#pragma once

#include "framework/form.h"
#include "platform/serial/serial_port.h"
#include "pos/goods_tiles.h"
#include "pos/rules/dish_sale.h"

namespace revoz::pos {

class GoodsHost : public Form {
public:
    GoodsHost(const Opening& opening, int tiles = 20);

    HostState state;
    Host host;
    Sale sale;
    /// The add-on window of a quantity promotion (`getitemg`), which tests and the tour script.
    AddOnWindow getitemg;
    std::unique_ptr<SerialPort> pole = openSerialDevice();
    HostFlags flags;
    /// How often the host's quantity and price edit (shape9) and goods options (shape48) were opened.
    int edits = 0, options = 0;

    /// Places tiles of this kind, filled with these goods (code, name, price, picture), in tile order.
    void placeTiles(GoodsTileKind kind, const std::vector<Row>& goodsRows);
    /// The goods tile of a slot, from 1.
    GoodsTile* tile(int slot) const;
    bool touchGoods(GoodsTile& tile);

protected:
    void opened() override;

private:
    QWidget* wall_;
    int tiles_;
};

/// Registers the goods tiles' development host as "posgoods".
void registerGoodsHost(FormRegistry& forms);

} // namespace revoz::pos
