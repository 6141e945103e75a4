// The light edition's tiles: menu buttons in the category row, goods buttons in the goods row, taste buttons in the
// menu row, and their pagers.
#pragma once

#include "pos/rules/light_sale.h"
#include "pos/tiles.h"

namespace revoz::pos {

/// `tmenubtn`: fills the goods row with its menu's goods.
class LightMenuButton : public Tile {
public:
    LightMenuButton(Host& host, const QString& name, QWidget* parent);
    Text ptsmenuno;
    bool load();
};

/// `tgmenubtn`: one goods of a menu; a touch adds it, with its set-meal components.
class LightGoodsButton : public DishButton {
public:
    LightGoodsButton(Host& host, const QString& name, QWidget* parent);
    /// The price text: blank at 0, else "NT$" (or "$") and the price.
    void refresh();
};

/// `tamenubtn`: one taste, on or off for the current line.
class TasteButton : public Tile {
public:
    TasteButton(Host& host, const QString& name, QWidget* parent);
    Text ptasteno, pshowname;
    Decimal paddprice;
    bool pselect = false;
    QLabel* gprice;

    void clear(std::int64_t defaultBack) override;
    void refresh();
    /// Switches the taste for the host's current line; set by the host, which owns the sale.
    std::function<void(TasteButton&)> onTouch;
};

/// `pointbtnt` (menus in mode 1, goods in mode 2) and `tapointbtn` (tastes).
class LightPager : public PagerFrame {
public:
    /// `tastes` makes it the taste pager.
    LightPager(Host& host, QWidget* parent, bool tastes = false);
    int ppmode = 0;
    bool back() override;
    bool next() override;
    void refresh();

private:
    bool step(int by);
    Host& host_;
    bool tastes_;
};

/// The rows of the light edition: 1 the menus, 2 the goods, 3 the tastes.
enum class LightRow { Menus = 1, Goods = 2, Tastes = 3 };
/// Clears the row and shows these entries, with its pager when `pages` is above 1 (any page after the first).
void fillLightRow(Host& host, LightRow row, const std::vector<TileEntry>& entries, bool withPager);
/// Reads the row's entries on the host's data path; none when the server fails, which is said.
std::optional<std::vector<TileEntry>> lightEntries(Host& host, LightRow row);
/// Page 1 of a row, setting its page count.
bool loadLightRow(Host& host, LightRow row);

} // namespace revoz::pos
