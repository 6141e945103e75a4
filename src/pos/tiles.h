// The touch-screen tiles of the ordering form: menu, category and dish buttons, and the pager of a row.
#pragma once

#include "pos/host.h"
#include "pos/rules/menu_rows.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace revoz {
class Context;
}

namespace revoz::pos {

/// A surface that takes a touch, drawn by nothing but its tile.
class TouchLayer : public QWidget {
public:
    TouchLayer(const QString& name, QWidget* parent, Context* guard = nullptr);
    std::function<void()> onClick;
    /// A touch, as the host or a test makes it. A failure inside it ends the touch there: with a `guard`, it is said
    /// in one message and the program goes on.
    void click();
    Context* guard;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// A caption that takes the touch for itself.
class Caption : public QLabel {
public:
    Caption(QWidget* parent);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// What every tile has: a word-wrapped caption and the touch surface that lies over all the tile, so that a touch
/// anywhere on it, its name included, is the tile's touch.
class Tile : public QFrame {
public:
    Tile(Host& host, const QString& name, const QString& surfaceName, QWidget* parent);

    Caption* gname;
    TouchLayer* surface;

    /// Hidden, blank, black, in the default font on the row's default colour.
    virtual void clear(std::int64_t defaultBack);
    /// The style of an entry when the host lets the tables choose it; else the default font.
    void style(const TileEntry& entry, std::int64_t defaultBack);
    void setBack(std::int64_t rgb);
    /// The caption's colour, and that of the texts the tile shows with it (`textsLikeCaption`), enabled or not.
    void setTextColour(std::int64_t rgb);
    QString backName() const { return back_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void childEvent(QChildEvent* event) override;
    /// Texts that take the caption's colour.
    void textsLikeCaption(std::initializer_list<QWidget*> texts);
    Host& host_;
    QString back_;

private:
    std::vector<QWidget*> coloured_;
};

/// `mmenubtn`: loads its menu's categories and the first category's dishes.
class MenuButton : public Tile {
public:
    MenuButton(Host& host, const QString& name, QWidget* parent);
    Text ptsmenuno;
    bool load();
};

/// `kmenubtn`: loads its category's dishes.
class CategoryButton : public Tile {
public:
    CategoryButton(Host& host, const QString& name, QWidget* parent);
    Text ptsmenuno;
    std::int64_t ptskno = 0;
    bool load();
};

/// `gmenubtn`: one dish.
class DishButton : public Tile {
public:
    DishButton(Host& host, const QString& name, QWidget* parent);
    Text pgoodno, pgoodname, ptsmenuno;
    Decimal pprice;
    std::int64_t ptskno = 0, ptsgno = 0;
    bool pshowname = false, pshowpic = false, pshowpri = false;
    Text ppath;
    QLabel* gnote;
    QLabel* gprice;

    void clear(std::int64_t defaultBack) override;
    /// The price text: blank at 0, else "NT$" and the price.
    void refresh();
    /// Adds the dish to the sale; set by the ordering host, which owns the sale.
    std::function<void(DishButton&)> onTouch;
};

/// The back and next buttons of a row's pager, standing in the row's last slot as `point1`, one above the other with
/// their pictures `qzback` and `qznext` (a picture of that name in the program's picture folder wins).
class PagerFrame : public QFrame {
public:
    QPushButton* backbtn;
    QPushButton* nextbtn;
    virtual bool back() = 0;
    virtual bool next() = 0;

protected:
    PagerFrame(Host& host, QWidget* parent);
};

/// `pointbtn`: the back and next buttons of a row; `ppmode` 1 the menus, 2 the categories, 3 the dishes.
class Pager : public PagerFrame {
public:
    Pager(Host& host, QWidget* parent);
    int ppmode = 0;
    bool back() override;
    bool next() override;

private:
    bool showPage(int page);
    Host& host_;
};

/// One of the three ordering rows: its container, slots, counts and default colour.
struct RowPlace {
    const char* container;
    const char* prefix;
    int HostState::*slots;
    int HostState::*pages;
    int HostState::*shown;
    std::int64_t HostState::*defaultBack;
};
/// 1 the menu row, 2 the category row, 3 the dish row.
const RowPlace& rowOf(int mode);

// The row loaders the tiles share.
/// Clears the row of `mode` and shows these entries, with the pager when the row has more than one page.
void fillRow(Host& host, int mode, const std::vector<TileEntry>& entries, int pages);
/// Loads the dishes of the host's current category, page 1.
bool loadDishes(Host& host);
/// Loads the menus, page 1 (the host does this when it opens).
bool loadMenus(Host& host);

} // namespace revoz::pos
