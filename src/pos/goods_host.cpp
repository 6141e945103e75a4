/*
 * Builds a form with a wall of goods tiles and turns a touch on one of them into a changed sale.
 * The constructor places empty tiles, opened fills them from the goods table, and a tile's onTouch
 * leads to touchGoods. That method gathers its inputs from the form's boxes, lets addGoods change
 * the sale, then writes the result to the boxes and the grid. The boxes are input as well as
 * output: the tax shown after one touch is read by the next. Photo, hooks and pole display follow
 * once the sale is on screen.
 */
#include "pos/goods_host.h"

#include "pos/tile_classes.h"

#include "core/server_access.h"
#include "framework/layout.h"
#include "framework/workspace.h"
#include "platform/remote/remote_connection.h"
#include "pos/development_host.h"
#include "pos/rules/messages.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace revoz::pos {

GoodsHost::GoodsHost(const Opening& opening, int tiles)
    : Form(opening, "商品點選"), host(*this, state, opening.app), wall_(new QFrame), tiles_(tiles) {
    adjustable = false;
    // Set before placeTiles runs below, because a tile copies this switch from the state when it
    // refreshes.
    state.pshowpri = true;
    wall_->setObjectName("goodsctn");
    new QGridLayout(wall_);
    static_cast<QGridLayout*>(wall_->layout())->setSpacing(6);
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* photo = new QFrame;
    photo->setObjectName("gphoto");
    photo->setFixedHeight(130);
    auto* image = new QLabel(photo);
    image->setObjectName("image3");
    image->setGeometry(0, 0, 170, 128);
    image->setScaledContents(true);
    sideLayout->addWidget(wall_, 1);
    sideLayout->addWidget(photo);
    // The host's own hooks, which the tiles click.
    auto* edit = new TouchLayer("shape9", photo);
    edit->onClick = [this] { ++edits; };
    auto* choose = new TouchLayer("shape48", photo);
    choose->onClick = [this] { ++options; };
    side->setMinimumSize(860, 560);
    // The dish buttons' boxes: the goods tiles write neither.
    QWidget* panel = OrderingHost::salePanel({"stextbox4", "stextbox5"});
    setContent(Beside{custom(panel), custom(side)});
    // Empty tiles are placed at once, so that tile() finds its slots before opened has read any
    // goods.
    placeTiles(GoodsTileKind::Full, {});
}

// Can be called again at any time: a tile of the right kind is kept and refilled, one of another
// kind is replaced. Rows beyond the number of tiles are ignored, and tiles beyond the number of
// rows are emptied.
void GoodsHost::placeTiles(GoodsTileKind kind, const std::vector<Row>& goodsRows) {
    auto* grid = static_cast<QGridLayout*>(wall_->layout());
    const int columns = 5;
    for (int i = 1; i <= tiles_; ++i) {
        const QString name = "thobj" + QString::number(i);
        GoodsTile* made = wall_->findChild<GoodsTile*>(name);
        if (!made || made->kind != kind) {
            // Deleted at once rather than later, so that the old tile leaves the grid and its name
            // before the new one takes both.
            delete made;
            // The cast is unchecked, so these class names must be ones for which makeTile builds a
            // GoodsTile.
            made = static_cast<GoodsTile*>(makeTile(kind == GoodsTileKind::Server    ? "thobjs"
                                                    : kind == GoodsTileKind::Compact ? "thobjp"
                                                                                     : "thobj",
                                                    host, name, wall_));
            made->onTouch = [this](GoodsTile& touched) { return touchGoods(touched); };
            // Slots count from 1 and cells from 0: with five columns, slot 5 lands in row 0,
            // column 4 and slot 7 in row 1, column 1.
            grid->addWidget(made, (i - 1) / columns, (i - 1) % columns);
        }
        // Cleared first, so that a reused tile without a row doesn't keep its former goods. The
        // empty code also makes it ignore touches.
        made->pgoodno = made->pgoodname = made->ppath = Text();
        made->pprice = 0;
        if (std::size_t(i) <= goodsRows.size()) {
            const Row& row = goodsRows[std::size_t(i - 1)];
            made->pgoodno = row[goods.goodno].trimmed();
            made->pgoodname = row[goods.goodname].trimmed();
            made->pprice = row[goods.listprice];
            made->ppath = row[goods.photopath].trimmed();
        }
        made->refresh();
    }
}

GoodsTile* GoodsHost::tile(int slot) const {
    return wall_->findChild<GoodsTile*>("thobj" + QString::number(slot));
}

// Returns false when the connection is missing or addGoods fails, and true otherwise, also when
// the touch was stopped without a failure.
bool GoodsHost::touchGoods(GoodsTile& tile) {
    // The tile's kind decides the source: a Server tile uses the server and a Full tile the data
    // folder whatever psqlquery says; only a Compact tile follows that switch.
    const bool onServer =
        tile.kind == GoodsTileKind::Server || (tile.kind == GoodsTileKind::Compact && state.psqlquery);
    const Decimals& d = state.decimals;
    auto* taxBox = findChild<QLineEdit*>("getkey7");
    const Text invoice = Text::lossy(findChild<QLineEdit*>("getkey11")->text()).trimmed();
    const bool english = tile.kind == GoodsTileKind::Compact && app.marks.english();
    // Day and time come from one reading of the clock, so they can't fall on different sides of
    // midnight.
    const QDateTime at = app.clock();
    const Date day(at.date().year(), at.date().month(), at.date().day());
    // The date set in _xtoday takes precedence over the clock's day, which is still passed along
    // with the time. A tax box that doesn't parse as a number counts as 0.
    const GoodsTouch touch{tile.pgoodno,
                           Text::lossy(findChild<QLineEdit*>("fgetkey2")->text()),
                           app._xtoday.empty() ? day : app._xtoday,
                           {day, at.time().toString("HH:mm").toStdString()},
                           Decimal::parse(taxBox->text().toStdString()).value_or(0),
                           invoice == Text(words::plusTax.in(english))};
    const GoodsSettings settings =
        goodsSettings(app.marks, tile.kind, state._xSoftverno, flags, app.resolve("scr2_data.dbf").parent_path());
    // Must be constructed before addGoods, since it copies the state it would put back.
    const SaleKept kept(sale, *this, d);
    GoodsAdded added;
    try {
        RemoteConnection* server = onServer ? sharedConnection(app) : nullptr;
        // A missing connection is turned into the exception a failed statement raises, so both end
        // in the same message and return value.
        if (onServer && !server)
            throw RemoteError("no connection");
        added = addGoods(server ? serverRows(*server) : fileRows(app.data), sale, touch, settings, d, getitemg);
    } catch (const RemoteError&) {
        app.say(msg::noChannel);
        return false;
    }
    // Notices are said before failed and stopped are looked at, so they also appear for a touch
    // that adds nothing. Each arg call fills the lowest-numbered placeholder left, so the order of
    // the values matters.
    for (const GoodsNotice& notice : added.notices) {
        QString text = app.pick(notice.message.words);
        for (const QString& value : notice.values)
            text = text.arg(value);
        app.say(Said{notice.message.kind, text, notice.message.destroys, notice.message.failure});
    }
    if (added.failed) {
        app.say(*added.failed);
        return false;
    }
    // Leaves the boxes and the grid as they are, but doesn't report a failure to the tile.
    if (added.stopped)
        return true;

    auto number = [](Decimal value, int decimals) { return QString::fromStdString(value.fixed(decimals)); };
    findChild<QLabel*>("stextbox8")->setText(QString::number(added.lines));
    findChild<QLabel*>("stextbox9")->setText(number(added.quantity, d.quantity));
    findChild<QLineEdit*>("getkey6")->setText(number(added.amount, d.amount));
    taxBox->setText(number(added.tax, d.amount));
    findChild<QLabel*>("stextbox3")->setText(number(added.total, d.amount));
    // The grid is filled before a cell is made current below, because the row of added.current has
    // to exist by then.
    showLines(*findChild<QTableWidget*>("xbrowse1"), sale.lines, d);
    if (added.current) {
        const Row& line = sale.lines[*added.current];
        findChild<QLabel*>("stextbox1")->setText(added.name.cut(12).str());
        findChild<QLabel*>("stextbox2")->setText(QString::number(line[opitem_v.line_no].toInt()));
        findChild<QLabel*>("stextbox10")->setText(number(line[opitem_v.tradeqty], d.quantity));
        findChild<QTableWidget*>("xbrowse1")->setCurrentCell(int(*added.current), 0);
    }
    // Compact tiles leave the photo alone, as does a touch that added nothing. When the goods have
    // no picture file, the stock icon replaces the photo of the goods touched before.
    if (state.nPshowipicx == 1 && tile.kind != GoodsTileKind::Compact && added.added)
        if (auto* image = findChild<QLabel*>("image3")) {
            const QString photo = added.photo.str();
            image->setPixmap(!photo.isEmpty() && QFileInfo(photo).isFile()
                                 ? QPixmap(photo)
                                 : host.app.icon("emplogo.bmp").pixmap(160, 120));
        }
    // The hooks are clicked after the boxes and grid are written, so they open on the updated
    // sale; the options come before the edit.
    if (added.options)
        findChild<TouchLayer*>("shape48")->click();
    if (!added.pole.empty() && pole)
        showOnPole(*pole, state.pdispport, added.pole);
    if (settings.editAfter)
        findChild<TouchLayer*>("shape9")->click();
    return true;
}

void GoodsHost::opened() {
    Form::opened();
    // The rows are copied into a vector inside the read, because the tiles are filled only after
    // the reader is gone.
    const std::vector<Row> rows = app.data.read([](Reader& reader) {
        std::vector<Row> all;
        for (const Row& row : reader.all(goods))
            all.push_back(row);
        return all;
    });
    placeTiles(GoodsTileKind::Full, rows);
}

void registerGoodsHost(FormRegistry& forms) {
    forms.add<GoodsHost>({"posgoods", opened});
}

} // namespace revoz::pos
