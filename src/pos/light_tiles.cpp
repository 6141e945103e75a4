/*
 * Fills, pages and redraws the light edition's three tile rows. A touched menu tile stores its key
 * in the host state and loads the goods row: loadLightRow clears a row, reads its entries from
 * files or server through lightEntries, stores the page count and shows page 1 through
 * fillLightRow. The pager's step clears, reads and fills in the same way for other pages, so a
 * list is read anew at each turn. Slots, counters and colours are reached through the RowPlace
 * that placeOf returns, and the host state is where tiles and pagers meet.
 */
#include "pos/light_tiles.h"

#include "core/server_access.h"
#include "framework/workspace.h"
#include "platform/remote/remote_connection.h"
#include "pos/rules/messages.h"

#include <QVBoxLayout>

namespace revoz::pos {

namespace {

/// The light edition's rows are the full layout's containers: the menus in the category row, the goods in the dish
/// row, the tastes in the menu row.
const RowPlace& placeOf(LightRow row) {
    return rowOf(row == LightRow::Menus ? 2 : row == LightRow::Goods ? 3 : 1);
}

bool english(const Host& host) {
    return host.app.marks.english();
}

void arial(QWidget* widget, const Host& host) {
    if (english(host)) {
        QFont font = widget->font();
        font.setFamily("Arial");
        widget->setFont(font);
    }
}

// May be null, in which case fillLightRow fills the tiles alone.
LightPager* pagerOf(Host& host, LightRow row) {
    return host.slot<LightPager>(placeOf(row).container, "point", 1);
}

} // namespace

LightMenuButton::LightMenuButton(Host& host, const QString& name, QWidget* parent)
    : Tile(host, name, "Shape1", parent) {
    surface->onClick = [this] { load(); };
    arial(gname, host);
}

bool LightMenuButton::load() {
    // The key goes into the state before the load because lightEntries takes the goods' menu from
    // there, as it does again whenever the pager re-reads the row.
    host_.state.ptsmenuno = menuKey(ptsmenuno);
    return loadLightRow(host_, LightRow::Goods);
}

LightGoodsButton::LightGoodsButton(Host& host, const QString& name, QWidget* parent) : DishButton(host, name, parent) {
    // A braced list in a range-for needs one element type, hence the casts to QWidget.
    for (QWidget* part : {static_cast<QWidget*>(gname), static_cast<QWidget*>(gnote), static_cast<QWidget*>(gprice)})
        arial(part, host);
}

void LightGoodsButton::refresh() {
    // A "!" in this mark drops the "NT": a price of 35 with 0 decimals reads "$35" instead of
    // "NT$35".
    const bool bare = host_.app.marks.getNmark("0", 95, 1) == "!";
    gprice->setText(pprice.isZero()
                        ? QString()
                        : (bare ? "$" : "NT$") + QString::fromStdString(pprice.fixed(host_.state.decimals.price)));
}

TasteButton::TasteButton(Host& host, const QString& name, QWidget* parent)
    : Tile(host, name, "Shape1", parent), gprice(new QLabel(this)) {
    gprice->setObjectName("gprice");
    gprice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets a click on the price fall through to the widget beneath instead of stopping at the
    // label.
    gprice->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The cast is unchecked, so Tile must already have set a QVBoxLayout; index 0 puts the price
    // at its top.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, gprice);
    arial(gname, host);
    arial(gprice, host);
    gname->onClick = [this] { refresh(); };
    surface->onClick = [this] {
        // Calling an empty std::function throws, so a tile without a handler ignores the touch.
        if (onTouch)
            onTouch(*this);
    };
}

void TasteButton::clear(std::int64_t defaultBack) {
    Tile::clear(defaultBack);
    ptasteno = pshowname = Text();
    paddprice = 0;
    pselect = false;
    if (gprice)
        gprice->clear();
}

// A change of pselect or paddprice shows only after this runs. Frame and background are written
// for both cases, so an unticked taste loses its highlight. A surcharge of 5 with 0 decimals reads
// "+5".
void TasteButton::refresh() {
    gprice->setText(paddprice.isZero() ? QString()
                                       : "+" + QString::fromStdString(paddprice.fixed(host_.state.decimals.price)));
    gname->setText(pshowname.trimmed().str());
    setFrameShadow(pselect ? QFrame::Sunken : QFrame::Raised);
    setBack(pselect ? 0xFFE6A8 : host_.state.lnTmbtn_default_color);
}

LightPager::LightPager(Host& host, QWidget* parent, bool tastes)
    : PagerFrame(host, parent), host_(host), tastes_(tastes) {
    refresh();
}

void LightPager::refresh() {
    if (!english(host_))
        return;
    backbtn->setText("PgUp");
    nextbtn->setText("PgDn");
    for (QPushButton* button : {backbtn, nextbtn}) {
        QFont font("Arial");
        font.setBold(true);
        button->setFont(font);
    }
}

bool LightPager::back() {
    return step(-1);
}

bool LightPager::next() {
    return step(+1);
}

bool LightPager::step(int by) {
    const LightRow row = tastes_ ? LightRow::Tastes : ppmode == 1 ? LightRow::Menus : LightRow::Goods;
    // The taste pager ignores ppmode.
    if (!tastes_ && ppmode != 1 && ppmode != 2) {
        update(); // a pager whose mode is not set pages nothing
        return true;
    }
    const RowPlace& place = placeOf(row);
    HostState& state = host_.state;
    fillLightRow(host_, row, {}, false);
    int& shown = state.*place.shown;
    // On page 3 of 3, +1 stays on 3; on page 1, -1 stays on 1. A page count of 0 is raised to 1,
    // since std::clamp needs an upper bound not below the lower one.
    shown = std::clamp(shown + by, 1, std::max(state.*place.pages, 1));
    const std::optional<std::vector<TileEntry>> found = lightEntries(host_, row);
    if (!found)
        return false;
    // A page turned here holds one entry less than the row has slots: 11 entries for 12 slots.
    const std::vector<TileEntry> page = pageSlice(*found, shown, state.*place.slots - 1);
    fillLightRow(host_, row, page, !page.empty());
    return true;
}

void fillLightRow(Host& host, LightRow row, const std::vector<TileEntry>& entries, bool withPager) {
    const RowPlace& place = placeOf(row);
    HostState& state = host.state;
    const int slots = state.*place.slots;
    const std::int64_t back = state.*place.defaultBack;
    LightPager* pager = pagerOf(host, row);
    // Hidden first and shown again only in the fill loop, so a row without entries keeps no pager
    // from its last filling.
    if (pager)
        pager->hide();
    for (int i = 1; i <= slots; ++i)
        if (Tile* tile = host.slot<Tile>(place.container, place.prefix, i))
            tile->clear(back);
    for (int i = 0; i < int(entries.size()) && i < slots; ++i) {
        Tile* tile = host.slot<Tile>(place.container, place.prefix, i + 1);
        if (!tile)
            continue;
        const TileEntry& entry = entries[std::size_t(i)];
        tile->gname->setFont(QFont(state.lcFont_Default_name.str(), state.lnFont_Default_size));
        // The tile's class, not `row`, decides which fields are filled.
        if (auto* menu = dynamic_cast<LightMenuButton*>(tile)) {
            menu->gname->setText(entry.caption.trimmed().str());
            menu->ptsmenuno = entry.menu;
        } else if (auto* goodsButton = dynamic_cast<LightGoodsButton*>(tile)) {
            goodsButton->gname->setText(entry.caption.trimmed().str());
            goodsButton->pgoodname = entry.caption;
            goodsButton->ptsmenuno = entry.menu;
            goodsButton->ptsgno = entry.dish;
            goodsButton->pprice = entry.price;
            goodsButton->refresh();
        } else if (auto* tasteButton = dynamic_cast<TasteButton*>(tile)) {
            tasteButton->pshowname = entry.caption;
            tasteButton->ptasteno = entry.goodno;
            tasteButton->paddprice = entry.price;
            // The tick comes from the taste memo in the state, not from the tile's former look; a
            // blank memo ticks nothing.
            tasteButton->pselect =
                !state.lcGnow_omemo.trimmed().empty() && hasTaste(state.lcGnow_omemo.bytes(), entry.goodno);
            tasteButton->refresh();
        }
        tile->show();
        if (withPager && pager) {
            // A pager starts in mode 0, in which step pages nothing, so the goods row sets the
            // mode when its pager shows.
            if (row == LightRow::Goods)
                pager->ppmode = 2;
            pager->show();
        }
    }
    if (QWidget* container = host.container(place.container))
        container->update();
}

std::optional<std::vector<TileEntry>> lightEntries(Host& host, LightRow row) {
    auto select = [&](RowSource& source) {
        switch (row) {
        case LightRow::Menus: return lightMenuEntries(source);
        case LightRow::Goods: return lightGoodsEntries(source, host.state.ptsmenuno);
        default: return tasteEntries(source);
        }
    };
    if (!host.state.psqlquery)
        return readWith(fileRows(host.data()), select);
    // A null connection and a RemoteError end alike, with the message and no list. An empty list,
    // by contrast, is a good read of a row with nothing in it.
    if (RemoteConnection* connection = sharedConnection(host.app))
        try {
            return readWith(serverRows(*connection), select);
        } catch (const RemoteError&) {
        }
    host.app.say(msg::noChannel);
    return std::nullopt;
}

bool loadLightRow(Host& host, LightRow row) {
    const RowPlace& place = placeOf(row);
    HostState& state = host.state;
    fillLightRow(host, row, {}, false);
    const std::optional<std::vector<TileEntry>> found = lightEntries(host, row);
    if (!found)
        return false;
    // Reached only after a good read, so a failure leaves the former page count and number in
    // place.
    state.*place.pages = pageCount(int(found->size()), state.*place.slots);
    state.*place.shown = 1;
    const std::vector<TileEntry> first = pageOf(*found, 1, state.*place.slots);
    // The first goods becomes the current dish; an empty row leaves ptsgno as it was.
    if (row == LightRow::Goods && !first.empty())
        state.ptsgno = first.front().dish;
    fillLightRow(host, row, first, state.*place.pages > 1);
    return true;
}

} // namespace revoz::pos
