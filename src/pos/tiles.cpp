/*
 * Shows menus, categories and dishes as three rows of tiles and lets a touch on one row load the
 * next. `loadMenus` fills the first row, a menu tile loads its categories and then the dishes of
 * the first, and a category tile loads its dishes. The selection and the page counts live in
 * `HostState`, which must be set before `entriesOf` reads, since the queries take their keys from
 * it. `fillRow` is the common last step: it empties a row, then styles, fills and shows its tiles.
 * A pager reads its row's entries again and shows another slice of them.
 */
#include "pos/tiles.h"

#include "core/server_access.h"
#include "framework/workspace.h"
#include "platform/remote/remote_connection.h"
#include "platform/tables/data_folder.h"
#include "pos/rules/messages.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace revoz::pos {

namespace {

// Keeps the low 24 bits, so higher bits in a stored number do not matter: 0xFF8000 gives
// "#ff8000".
QString rgbName(std::int64_t rgb) {
    return QColor::fromRgb(QRgb(rgb & 0xFFFFFF)).name();
}

// Mode 1 needs no key, mode 2 needs the menu, and mode 3 needs both the menu and the category in
// `state`.
std::vector<TileEntry> select(RowSource& source, const HostState& state, int mode) {
    switch (mode) {
    case 1: return menuEntries(source);
    case 2: return categoryEntries(source, state.ptsmenuno);
    default: return dishEntries(source, state.ptsmenuno, state.ptskno);
    }
}

/// The entries of a row as the host's current menu and category select them, from the data folder or the server.
/// Nothing when the server fails, which is said.
std::optional<std::vector<TileEntry>> entriesOf(Host& host, int mode) {
    // An empty list is a successful read that found nothing. The callers stop only on a missing
    // result, which arises when there is no connection or when the server throws.
    if (!host.state.psqlquery)
        return host.data().read([&](Reader& reader) {
            FileSource source(reader);
            return select(source, host.state, mode);
        });
    std::optional<std::vector<TileEntry>> entries;
    if (RemoteConnection* connection = sharedConnection(host.app)) {
        try {
            ServerSource source(*connection);
            entries = select(source, host.state, mode);
        } catch (const RemoteError&) {
        }
    }
    if (!entries)
        host.app.say(msg::noChannel);
    return entries;
}

// The tile's own type decides which keys it receives, and these are what its later click works
// with. A tile of another type gets the caption alone.
void fill(Tile& tile, int mode, const TileEntry& entry) {
    tile.gname->setText(entry.caption.trimmed().str());
    if (auto* menu = dynamic_cast<MenuButton*>(&tile)) {
        menu->ptsmenuno = entry.menu;
    } else if (auto* category = dynamic_cast<CategoryButton*>(&tile)) {
        category->ptsmenuno = entry.menu;
        category->ptskno = entry.category;
    } else if (auto* dish = dynamic_cast<DishButton*>(&tile)) {
        dish->ptsmenuno = entry.menu;
        dish->ptskno = entry.category;
        dish->ptsgno = entry.dish;
        dish->pgoodno = entry.goodno;
        dish->pgoodname = entry.caption;
        dish->pprice = entry.price;
        dish->refresh();
    }
    (void)mode;
    // Showing comes last, so that the tile appears with its texts and keys in place; `clear` had
    // hidden it.
    tile.show();
}

} // namespace

// Gives the names and the `HostState` fields of a row, so that the paging code serves all three
// rows alike. The fields are pointers to members, to be applied to the host's own state. The mode
// is clamped: 0 gives the menu row and 4 the dish row.
const RowPlace& rowOf(int mode) {
    static const RowPlace rows[] = {
        {"menuctn", "mbtn", &HostState::pmtotbtn, &HostState::ptsmpage, &HostState::ptsmpagen,
         &HostState::lnTmbtn_default_color},
        {"kindctn", "kbtn", &HostState::pktotbtn, &HostState::ptskpage, &HostState::ptskpagen,
         &HostState::lnTkbtn_default_color},
        {"goodctn", "gbtn", &HostState::pgtotbtn, &HostState::ptsgpage, &HostState::ptsgpagen,
         &HostState::lnTgbtn_default_color},
    };
    return rows[std::clamp(mode, 1, 3) - 1];
}

TouchLayer::TouchLayer(const QString& name, QWidget* parent, Context* guard) : QWidget(parent), guard(guard) {
    setObjectName(name);
    // The layer paints no background of its own, so the tile beneath stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TouchLayer::click() {
    // A surface without a handler ignores the click. With a guard the handler runs through
    // `attempt`; without one, whatever it throws goes on to the caller.
    if (!onClick)
        return;
    if (guard)
        guard->attempt(onClick);
    else
        onClick();
}

void TouchLayer::mouseReleaseEvent(QMouseEvent* event) {
    // The click counts on release and inside the layer, so a finger that slides off before lifting
    // cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

Caption::Caption(QWidget* parent) : QLabel(parent) {
    setObjectName("gname");
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
}

void Caption::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

Tile::Tile(Host& host, const QString& name, const QString& surfaceName, QWidget* parent)
    : QFrame(parent), gname(new Caption(this)), surface(new TouchLayer(surfaceName, this, &host.app)), host_(host) {
    // The name must be set before `clear`, because `setBack` writes it into the style sheet's
    // selector.
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    setMinimumSize(96, 64);
    // An empty slot keeps its place, so that a row does not stretch its few tiles.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(gname, 1);
    gname->onClick = [this] {
        // The sunken look lasts until `clear` raises the frame again.
        setFrameShadow(QFrame::Sunken);
        update();
    };
    // The caption has to be in this list before `clear` sets the text colour. Called from this
    // constructor, `clear` is the tile's own, even when a derived tile is being built.
    coloured_.push_back(gname);
    clear(0xFFFFFF);
}

void Tile::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The surface is not in the layout, so it is stretched over the tile by hand after each change
    // of size.
    surface->setGeometry(rect());
    surface->raise();
}

void Tile::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    surface->raise();
}

void Tile::childEvent(QChildEvent* event) {
    QFrame::childEvent(event);
    // The boxes a kind of tile adds after its base stack above the surface; it goes back on top of them.
    if (event->type() == QEvent::ChildPolished && event->child() != surface)
        surface->raise();
}

void Tile::textsLikeCaption(std::initializer_list<QWidget*> texts) {
    // Texts added here take the colour at the next `setTextColour`, not at once.
    coloured_.insert(coloured_.end(), texts);
}

void Tile::setBack(std::int64_t rgb) {
    back_ = rgbName(rgb);
    // The selector names the tile because a `QLabel` is a `QFrame` too: a rule for plain `QFrame`
    // would paint the labels inside as well.
    setStyleSheet(QString("QFrame#%1 { background: %2; }").arg(objectName(), back_));
}

void Tile::setTextColour(std::int64_t rgb) {
    const QColor colour = QColor::fromRgb(QRgb(rgb & 0xFFFFFF));
    for (QWidget* text : coloured_) {
        QPalette palette = text->palette();
        // The colour goes into all three groups, so that the text looks the same when the window
        // is inactive or the tile disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
                palette.setColor(group, role, colour);
        text->setPalette(palette);
    }
}

void Tile::clear(std::int64_t defaultBack) {
    // Takes the slot back to its empty look. The keys of the last entry are not touched here;
    // `DishButton` drops its own in its version.
    hide();
    gname->clear();
    setTextColour(0);
    gname->setFont(QFont(host_.state.lcFont_Default_name.str(), host_.state.lnFont_Default_size));
    setBack(defaultBack);
    setFrameShadow(QFrame::Raised);
}

void Tile::style(const TileEntry& entry, std::int64_t defaultBack) {
    const HostState& state = host_.state;
    // Unless the mark is "1", the entry's own colours and font are left out and the tile keeps the
    // default look.
    if (state.lcFont_Default_mark.trimmed() != Text("1")) {
        gname->setFont(QFont(state.lcFont_Default_name.str(), state.lnFont_Default_size));
        return;
    }
    // The back colour first: its style sheet polishes the texts anew, which would drop a colour given before.
    setBack(entry.backColour != 0 ? entry.backColour : defaultBack);
    if (entry.colour != 0)
        setTextColour(entry.colour);
    const Text font = entry.font.trimmed().empty() ? state.lcFont_Default_String : entry.font;
    // A font text that cannot be read leaves the font as it was, and one without a size changes
    // the family alone.
    if (std::optional<FontString> parsed = parseFontString(font)) {
        QFont chosen = gname->font();
        chosen.setFamily(parsed->name);
        if (parsed->size)
            chosen.setPointSizeF(*parsed->size);
        gname->setFont(chosen);
    }
}

MenuButton::MenuButton(Host& host, const QString& name, QWidget* parent) : Tile(host, name, "Shape1", parent) {
    surface->onClick = [this] { load(); };
}

bool MenuButton::load() {
    HostState& state = host_.state;
    state.ptsmenuno = menuKey(ptsmenuno);
    // Both dependent rows are emptied before the read, so a failure leaves them blank instead of
    // showing another menu's entries.
    fillRow(host_, 2, {}, 0);
    fillRow(host_, 3, {}, 0);
    const std::optional<std::vector<TileEntry>> found = entriesOf(host_, 2);
    if (!found)
        return false;
    const std::vector<TileEntry>& categories = *found;
    state.ptskpage = pageCount(int(categories.size()), state.pktotbtn);
    state.ptskpagen = 1;
    const std::vector<TileEntry> first = pageOf(categories, 1, state.pktotbtn);
    if (!first.empty())
        state.ptskno = first.front().category;
    fillRow(host_, 2, first, state.ptskpage);
    return loadDishes(host_);
}

CategoryButton::CategoryButton(Host& host, const QString& name, QWidget* parent) : Tile(host, name, "Shape1", parent) {
    surface->onClick = [this] { load(); };
}

bool CategoryButton::load() {
    // The menu is set along with the category, since the dish query needs the two together.
    host_.state.ptsmenuno = menuKey(ptsmenuno);
    host_.state.ptskno = ptskno;
    return loadDishes(host_);
}

DishButton::DishButton(Host& host, const QString& name, QWidget* parent)
    : Tile(host, name, "Shape3", parent), gnote(new QLabel(this)), gprice(new QLabel(this)) {
    gnote->setObjectName("gnote");
    gprice->setObjectName("gprice");
    gprice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The cast relies on the vertical layout that the `Tile` constructor installed.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(gnote);
    layout->addWidget(gprice);
    gnote->setAttribute(Qt::WA_TransparentForMouseEvents);
    gprice->setAttribute(Qt::WA_TransparentForMouseEvents);
    textsLikeCaption({gnote, gprice});
    // The base constructor coloured its texts before these two labels existed, so the colour is
    // set once more for them.
    setTextColour(0);
    surface->onClick = [this] {
        // A slot without a goods name, as `clear` leaves it, does not answer a touch.
        if (onTouch && !pgoodname.trimmed().empty())
            onTouch(*this);
    };
}

void DishButton::clear(std::int64_t defaultBack) {
    Tile::clear(defaultBack);
    pgoodno = pgoodname = ptsmenuno = Text();
    ptskno = ptsgno = 0;
    pprice = 0;
    if (gprice)
        refresh();
}

void DishButton::refresh() {
    if (!gprice)
        return;
    // A price of zero shows nothing. Otherwise the price word comes first, then "$" and the amount
    // in the host's price decimals; 35 with no decimals ends in "$35".
    gprice->setText(pprice.isZero() ? QString()
                                    : priceWord(host_.app.marks) + "$" +
                                          QString::fromStdString(pprice.fixed(host_.state.decimals.price)));
}

PagerFrame::PagerFrame(Host& host, QWidget* parent)
    : QFrame(parent), backbtn(new QPushButton(host.app.icon("qzback.bmp"), "上頁", this)),
      nextbtn(new QPushButton(host.app.icon("qznext.bmp"), "下頁", this)) {
    setObjectName("point1");
    backbtn->setObjectName("backbtn");
    nextbtn->setObjectName("nextbtn");
    for (QPushButton* button : {backbtn, nextbtn}) {
        button->setIconSize(QSize(20, 20));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(backbtn);
    layout->addWidget(nextbtn);
    // The handlers call `back` and `next` at the time of the click, when the derived pager is
    // complete.
    connect(backbtn, &QPushButton::clicked, this, [this] { back(); });
    connect(nextbtn, &QPushButton::clicked, this, [this] { next(); });
    // The pager stays hidden until `fillRow` has more than one page to show.
    hide();
}

Pager::Pager(Host& host, QWidget* parent) : PagerFrame(host, parent), host_(host) {}

bool Pager::back() {
    const RowPlace& row = rowOf(ppmode);
    // A reference into the host's state, so the step is kept for the next click. On page 1 the
    // number stays, and the page is read and shown afresh.
    int& shown = host_.state.*row.shown;
    if (shown > 1)
        --shown;
    return showPage(std::max(shown, 1));
}

bool Pager::next() {
    const RowPlace& row = rowOf(ppmode);
    int& shown = host_.state.*row.shown;
    // The page count was set when the row was loaded, so the number stops at the last page known
    // then.
    if (shown < host_.state.*row.pages)
        ++shown;
    return showPage(shown);
}

bool Pager::showPage(int page) {
    const RowPlace& row = rowOf(ppmode);
    fillRow(host_, ppmode, {}, 0);
    const std::optional<std::vector<TileEntry>> found = entriesOf(host_, ppmode);
    if (!found)
        return false;
    // A page the pager turns to always leaves the last slot to the pager.
    const std::vector<TileEntry> shown = pageSlice(*found, page, host_.state.*row.slots - 1);
    // `fillRow` asks only whether there is more than one page, so 2 stands for any such number.
    fillRow(host_, ppmode, shown, shown.empty() ? 0 : 2);
    return true;
}

// Called with no entries, it just empties the row. The pager is hidden and the tiles cleared
// first, so a shorter list leaves nothing of a longer one behind. Entries beyond the number of
// slots are dropped, and a slot the host does not have is passed over.
void fillRow(Host& host, int mode, const std::vector<TileEntry>& entries, int pages) {
    const RowPlace& row = rowOf(mode);
    const int slots = host.state.*row.slots;
    const std::int64_t back = host.state.*row.defaultBack;
    Pager* pager = host.pager(row.container);
    if (pager)
        pager->hide();
    for (int i = 1; i <= slots; ++i)
        if (Tile* tile = host.slot<Tile>(row.container, row.prefix, i))
            tile->clear(back);
    for (int i = 0; i < int(entries.size()) && i < slots; ++i) {
        if (pages > 1 && pager) {
            // One pager class serves the three rows; `ppmode` tells it which row its next click
            // turns.
            pager->ppmode = mode;
            pager->show();
        }
        // Entries count from 0 and slots from 1, so the first dish goes to `gbtn1`. `style` comes
        // before `fill`, which shows the tile.
        if (Tile* tile = host.slot<Tile>(row.container, row.prefix, i + 1)) {
            tile->style(entries[i], back);
            fill(*tile, mode, entries[i]);
        }
    }
    if (QWidget* container = host.container(row.container))
        container->update();
}

// Needs `ptsmenuno` and `ptskno` set by the caller. The row is emptied first, so after a failed
// read it is blank and the result is false. Otherwise it starts at page 1, and the first dish
// becomes the current one in `ptsgno`; an empty category leaves `ptsgno` as it was.
bool loadDishes(Host& host) {
    HostState& state = host.state;
    fillRow(host, 3, {}, 0);
    const std::optional<std::vector<TileEntry>> found = entriesOf(host, 3);
    if (!found)
        return false;
    const std::vector<TileEntry>& dishes = *found;
    state.ptsgpage = pageCount(int(dishes.size()), state.pgtotbtn);
    state.ptsgpagen = 1;
    const std::vector<TileEntry> first = pageOf(dishes, 1, state.pgtotbtn);
    if (!first.empty())
        state.ptsgno = first.front().dish;
    fillRow(host, 3, first, state.ptsgpage);
    return true;
}

// Fills the menu row alone: no menu is chosen and the other rows stay as they are until a menu
// tile's `load` runs. Here the read comes before the row is emptied, so a failure leaves the
// former menus standing.
bool loadMenus(Host& host) {
    HostState& state = host.state;
    const std::optional<std::vector<TileEntry>> found = entriesOf(host, 1);
    if (!found)
        return false;
    const std::vector<TileEntry>& menus = *found;
    state.ptsmpage = pageCount(int(menus.size()), state.pmtotbtn);
    state.ptsmpagen = 1;
    fillRow(host, 1, pageOf(menus, 1, state.pmtotbtn), state.ptsmpage);
    return true;
}

} // namespace revoz::pos
