// The tiles of the option window: the size, seasoning and set-meal part tiles that are ticked, the group tiles that
// load a group's items, and the pagers of the group and item rows.
#pragma once

#include "pos/rules/option_rows.h"
#include "pos/tiles.h"

#include <QCheckBox>

namespace revoz::pos {

/// `gmenubtns`: a size (`pmode` 0), a seasoning (1) or a set-meal part (2), ticked or not.
class OptionTile : public Tile {
public:
    OptionTile(Host& host, const QString& name, QWidget* parent);
    int pmode = 0;
    std::int64_t ppkno = 0;
    Decimal pprice;
    bool pselect = false;
    int pqty = 0;
    Text pgoodno, pgoodname;
    QCheckBox* Chkbox1;
    QLabel* gnote;
    QLabel* gprice;

    void clear(std::int64_t defaultBack) override;
    /// The price, quantity and tick as the properties hold them.
    void refresh();
    /// Ticks or unticks the item under its group's rules and rebuilds the dish's option memos; false when refused.
    bool touch();
};

/// `gmenubtno` (seasoning groups) and `gmenubtnp` (set-meal groups): loads the group's items into the item row.
class GroupTile : public Tile {
public:
    GroupTile(Host& host, const QString& name, bool setMeal, QWidget* parent);
    const bool setMeal;
    Text ptsgsno;
    Decimal pprice;
    Text pgoodname, pgoodno, ppath, ptsmenuno;
    std::int64_t ptskno = 0, ptsgno = 0, ptsgpno = 0;
    bool load();
};

/// `pointbtns` (seasoning rows) and `pointbtnp` (set-meal rows): `ppmode` 2 pages the group row, 3 the item row;
/// anything else only redraws.
class OptionPager : public PagerFrame {
public:
    OptionPager(Host& host, bool setMeal, QWidget* parent);
    const bool setMeal;
    int ppmode = 0;
    bool back() override;
    bool next() override;

private:
    bool step(bool forward);
    Host& host_;
};

/// The dish whose options the window shows.
DishPlace optionDish(const HostState& state);
/// Fills the group row with its first page and sets its page count.
bool loadGroups(Host& host, bool setMeal);
/// Fills the size row (no pager) with the dish's sizes, ticked as the size list says.
bool loadSizes(Host& host);

} // namespace revoz::pos
