// The goods tiles: one touch field per goods, showing its picture or name and perhaps its price. The host places
// and fills them; a touch adds the goods to the sale. `thobj` reads the data folder, `thobjs` the server, and the
// compact `thobjp` either, by the host's data path.
#pragma once

#include "pos/host.h"
#include "pos/rules/goods_sale.h"
#include "pos/tiles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace revoz::pos {

/// `thobj`.
class GoodsTile : public QFrame {
public:
    GoodsTile(Host& host, const QString& name, QWidget* parent, GoodsTileKind kind = GoodsTileKind::Full);

    Text pgoodno, pgoodname;
    Decimal pprice;
    Text ppath;
    bool pshowpic = false, pshowpri = false, pshowname = false;

    QLabel* Image1;
    QLabel* Slabel1;
    QFrame* Shape1;
    QLineEdit* Stextbox1;
    QFrame* Shape2;
    QLineEdit* Stextbox2;
    TouchLayer* Shape3;

    const GoodsTileKind kind;
    /// Redraws the tile from its properties and the host's display switches.
    void refresh();
    /// Adds the goods to the sale; set by the host, which owns the sale. False when a server statement failed.
    std::function<bool(GoodsTile&)> onTouch;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Host& host_;
};

/// `thobjs`: the same tile on the server's tables.
class ServerGoodsTile : public GoodsTile {
public:
    ServerGoodsTile(Host& host, const QString& name, QWidget* parent)
        : GoodsTile(host, name, parent, GoodsTileKind::Server) {}
};

/// `thobjp`: the compact tile.
class CompactGoodsTile : public GoodsTile {
public:
    CompactGoodsTile(Host& host, const QString& name, QWidget* parent)
        : GoodsTile(host, name, parent, GoodsTileKind::Compact) {}
};

} // namespace revoz::pos
