/*
 * Runs the option window's rows of sizes, groups and group items. loadSizes and loadGroups fill
 * the first two; a touched group tile stores its code in the host state and loads its items; a
 * touched option tile changes the memos in the host state under its group's rules and then
 * re-ticks its row from them. The memos are thus the record of what is chosen, and the tiles draw
 * it. Seasonings and set-meal parts share this code, with setMeal picking the containers and
 * counters. A group has to be loaded before its items are paged or touched, since both read
 * ptsgsno.
 */
#include "pos/option_tiles.h"

#include "pos/contracts.h"

#include "framework/workspace.h"
#include "pos/rules/messages.h"

#include <QVBoxLayout>

namespace revoz::pos {

namespace {

/// One row of the option window.
struct OptionRow {
    const char* container;
    const char* prefix;
    // Pointers to members rather than values, so one description serves any host and sees the
    // counts as they stand at the time of use.
    int HostState::*slots;
    // Both page counters are null for the size row, so code that can be handed sizesRow must read
    // nothing but its slots.
    int HostState::*pages;
    int HostState::*shown;
};

const OptionRow sizesRow{"menuctn", "gbtns", &HostState::pmtotbtns, nullptr, nullptr};

const OptionRow& groupRow(bool setMeal) {
    static const OptionRow seasoning{"menuctno", "gbtno", &HostState::pmtotbtno, &HostState::ptsmpageo,
                                     &HostState::ptsmpageon};
    static const OptionRow parts{"menuctnp", "gbtnp", &HostState::pmtotbtnp, &HostState::ptsmpagep,
                                 &HostState::ptsmpagepn};
    return setMeal ? parts : seasoning;
}

// Items have counters apart from those of the groups, so paging the items leaves the group page
// where it was.
const OptionRow& itemRow(bool setMeal) {
    static const OptionRow seasoning{"menuctnoi", "gbtnoi", &HostState::pmtotbtnoi, &HostState::ptsmpageoi,
                                     &HostState::ptsmpageoin};
    static const OptionRow parts{"menuctnpi", "gbtnpi", &HostState::pmtotbtnpi, &HostState::ptsmpagepi,
                                 &HostState::ptsmpagepin};
    return setMeal ? parts : seasoning;
}

OptionPager* pagerOf(Host& host, const OptionRow& row) {
    return host.slot<OptionPager>(row.container, "point", 1);
}

/// The item's own colours and font (6/55 "1"), else the defaults the clearing left.
void styleItem(Host& host, OptionTile& tile, const OptionEntry& entry) {
    if (host.app.marks.getNmark("6", 55, 1) != "1")
        return;
    // A stored colour of 0 counts as not set: the background then falls back to the default, and
    // the text colour below is left alone.
    tile.setBack(entry.backColour != 0 ? entry.backColour : host.state.lnTsmbtn_default_color);
    // Text that does not parse leaves the font as it is, and one without a size changes the family
    // only.
    if (std::optional<FontString> parsed = parseFontString(entry.font)) {
        QFont chosen = tile.gname->font();
        chosen.setFamily(parsed->name);
        if (parsed->size)
            chosen.setPointSizeF(*parsed->size);
        tile.gname->setFont(chosen);
    }
    if (entry.colour != 0)
        tile.setTextColour(entry.colour);
}

/// Whether an item is in the dish's list, and with which quantity.
void markChosen(const OptionMemos& memos, OptionTile& tile, const Text& group) {
    // Reads the tile's serial and mode, so both must be set before the call.
    const std::string code = selectionCode(group, tile.ppkno);
    // A part carries a quantity, a seasoning does not: a part listed with 3 gives pselect true and
    // pqty 3, an unlisted one false and 0.
    if (tile.pmode == 2) {
        const std::optional<int> quantity = memos.lcPmemo.empty() ? std::nullopt : memos.partQuantity(code);
        tile.pselect = quantity.has_value();
        tile.pqty = quantity.value_or(0);
    } else {
        tile.pselect = !memos.lcOmemo.empty() && memos.hasSeasoning(code);
    }
}

/// Clears every slot of a row through `clear`, then fills the first ones with the entries through `fill`; the
/// pager shows when `paged`.
template <class TileKind>
void fillOptionRow(Host& host, const OptionRow& row, const std::vector<OptionEntry>& entries, bool paged,
                   const std::function<void(TileKind&)>& clear,
                   const std::function<void(TileKind&, const OptionEntry&)>& fill) {
    OptionPager* pager = pagerOf(host, row);
    // Hidden up front and shown again only when a tile is filled, so an empty page has no pager
    // even if `paged` is set.
    if (pager)
        pager->hide();
    const int slots = host.state.*row.slots;
    for (int i = 1; i <= slots; ++i)
        if (TileKind* tile = host.slot<TileKind>(row.container, row.prefix, i))
            clear(*tile);
    // Entries beyond the slots are dropped, and a slot without a tile is passed over together with
    // its entry.
    for (int i = 0; i < int(entries.size()) && i < slots; ++i)
        if (TileKind* tile = host.slot<TileKind>(row.container, row.prefix, i + 1)) {
            if (paged && pager)
                pager->show();
            fill(*tile, entries[std::size_t(i)]);
            tile->show();
        }
}

/// Clears the item row and shows these items, the pager too when `paged`.
void fillItems(Host& host, bool setMeal, const std::vector<OptionEntry>& entries, bool paged) {
    HostState& state = host.state;
    // OptionPager::step pages nothing unless its mode is 2 or 3, so the item pager gets its mode
    // before it can be shown.
    if (OptionPager* pager = pagerOf(host, itemRow(setMeal)); pager && paged)
        pager->ppmode = 3;
    fillOptionRow<OptionTile>(
        host, itemRow(setMeal), entries, paged, [&](OptionTile& tile) { tile.clear(state.lnTsmbtn_default_color); },
        [&](OptionTile& tile, const OptionEntry& entry) {
            tile.ppkno = entry.serial;
            styleItem(host, tile, entry);
            tile.gname->setText(entry.caption.trimmed().str());
            tile.pprice = entry.price;
            tile.pmode = setMeal ? 2 : 1;
            // Relies on the serial and mode set above and on ptsgsno naming the group these items
            // belong to; refresh follows to draw the result.
            markChosen(state.memos, tile, state.ptsgsno);
            tile.refresh();
        });
}

/// Clears the group row and shows these groups. `resetLook` gives the tiles the default look again.
void fillGroups(Host& host, bool setMeal, const std::vector<OptionEntry>& entries, bool paged, bool resetLook) {
    HostState& state = host.state;
    fillOptionRow<GroupTile>(
        host, groupRow(setMeal), entries, paged,
        [&](GroupTile& tile) {
            if (resetLook)
                tile.clear(state.lnTkbtn_default_color);
            tile.hide();
            tile.gname->clear();
            tile.ptsmenuno = Text();
            tile.ptskno = 0;
        },
        [&](GroupTile& tile, const OptionEntry& entry) {
            tile.gname->setText(entry.caption.trimmed().str());
            // GroupTile::load passes this code to the state, which is what ties the tile to its
            // items.
            tile.ptsgsno = entry.group.trimmed();
            tile.pprice = 0;
        });
}

std::vector<OptionEntry> groupsOf(RowSource& source, const HostState& state, bool setMeal) {
    // OptionWindow leaves "0" in podatatype when no other source of seasonings is asked for, and
    // "1" when the category's are. The test on "0" must stay the same as in OptionTile::touch, or
    // an item would be checked against other groups than the row shows.
    const DishPlace place = optionDish(state);
    return setMeal ? setMealGroupEntries(source, place)
                   : seasoningGroupEntries(source, place, state.podatatype.trimmed() == Text("0"));
}

} // namespace

DishPlace optionDish(const HostState& state) {
    // The order is menu, category, dish: ptskno holds the category and ptsgno the dish, as
    // OptionWindow stores them.
    return {menuKey(state.ptsmenuno), state.ptskno, state.ptsgno};
}

OptionTile::OptionTile(Host& host, const QString& name, QWidget* parent)
    : Tile(host, name, "Shape3", parent), Chkbox1(new QCheckBox(this)), gnote(new QLabel(this)),
      gprice(new QLabel(this)) {
    Chkbox1->setObjectName("Chkbox1");
    gnote->setObjectName("gnote");
    gprice->setObjectName("gprice");
    gprice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Needs Tile's layout to be a QVBoxLayout, as the cast is unchecked. The check box goes on
    // top; quantity and price share a line at the bottom, with the spare width going to the price.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(0, Chkbox1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(gnote);
    foot->addWidget(gprice, 1);
    layout->addLayout(foot);
    // Otherwise a click on the check box would tick it directly, past the group's rules. This way
    // the click falls through and touch decides.
    for (QWidget* shown : std::initializer_list<QWidget*>{Chkbox1, gnote, gprice})
        shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->onClick = [this] { touch(); };
}

// pmode is kept, so whoever refills the tile must set it before calling refresh, which formats the
// price by it.
void OptionTile::clear(std::int64_t defaultBack) {
    Tile::clear(defaultBack);
    ppkno = 0;
    pprice = 0;
    pqty = 0;
    pselect = false;
    if (gprice)
        refresh();
}

void OptionTile::refresh() {
    if (!gprice)
        return;
    const Decimals& decimals = host_.state.decimals;
    const QString price = QString::fromStdString(pprice.fixed(decimals.price));
    // With 0 decimals, a size of 30 reads as the price word and "$30", while a seasoning or part
    // of 5 reads "+5".
    gprice->setText(pprice.isZero() ? QString() : pmode == 0 ? priceWord(host_.app.marks) + "$" + price : "+" + price);
    gnote->setText(pqty == 0 ? QString() : "X" + QString::fromStdString(Decimal(pqty).fixed(decimals.quantity)));
    Chkbox1->setChecked(pselect);
}

// Reads the sizes or groups afresh, changes the memos, then redraws the visible tiles and the text
// boxes from them. A failed read returns before the memos are touched.
bool OptionTile::touch() {
    HostState& state = host_.state;
    OptionMemos& memos = state.memos;
    const DishPlace place = optionDish(state);
    auto show = [&](const char* box, const QString& text) {
        // A name that belongs to no label is passed over without effect.
        if (auto* label = dynamic_cast<QLabel*>(host_.container(box)))
            label->setText(text);
    };
    auto amount = [&](Decimal value) { return QString::fromStdString(value.fixed(state.decimals.price)); };
    const OptionRow& row = pmode == 0 ? sizesRow : itemRow(pmode == 2);
    auto tickRow = [&](const std::function<void(OptionTile&)>& tick) {
        for (int i = 1; i <= state.*row.slots; ++i)
            if (OptionTile* tile = host_.slot<OptionTile>(row.container, row.prefix, i); tile && !tile->isHidden()) {
                tick(*tile);
                tile->refresh();
            }
    };
    if (pmode == 0) {
        const auto sizes = readOnHost(host_, [&](RowSource& source) { return dishSizes(source, place); });
        if (!sizes)
            return false;
        touchSize(memos, *sizes, ppkno);
        // The whole row is compared again because picking one size can untick another; an empty
        // lcSmemo leaves none ticked.
        tickRow(
            [&](OptionTile& tile) { tile.pselect = !memos.lcSmemo.empty() && memos.lcSmemo == sizeCode(tile.ppkno); });
        show("stextbox1", memos.lcSmemon.str());
        show("stextbox3", amount(memos.lnSizeprice));
        return true;
    }
    const Text group = state.ptsgsno.trimmed();
    const bool setMeal = pmode == 2;
    const auto groups = readOnHost(host_, [&](RowSource& source) {
        return setMeal ? setMealGroups(source, place)
                       : seasoningGroups(source, place, state.podatatype.trimmed() == Text("0"));
    });
    if (!groups)
        return false;
    Touched touched;
    if (setMeal) {
        // Given to touchPart as a callback for the quantity. A window closed without an answer, or
        // text that does not parse, keeps the present one: with pqty 2, no answer gives 2 and "3"
        // gives 3.
        auto ask = [&] {
            const std::optional<Text> answer = state._xMobilemark != 0
                                                   ? host_.app.open(mobileQuantityWindow, {{}, Decimal(pqty)})
                                                   : host_.app.open(quantityWindow, {{113, 447}, Decimal(pqty)});
            return answer ? Decimal::parse(answer->trimmed().bytes()).value_or(Decimal(pqty)).toInt()
                          : std::int64_t(pqty);
        };
        touched = touchPart(memos, *groups, group, ppkno, ask, state.decimals.amount);
    } else {
        touched = touchSeasoning(memos, *groups, group, ppkno);
    }
    // A refusal is explained either by the largest part quantity or by the group's limit on
    // choices. The row is not redrawn, so its ticks stay as they were.
    if (!touched.done) {
        if (touched.tooMany)
            host_.app.say(msg::partQuantityTooLarge, largestPartQuantity);
        else
            host_.app.say(msg::choiceLimit, touched.limit);
        return false;
    }
    // Marks the whole row, not just this tile, since the group's rules may have changed other
    // choices as well.
    tickRow([&](OptionTile& tile) { markChosen(memos, tile, group); });
    if (setMeal) {
        show("stextbox1", memos.lcPmemon.str());
        show("stextbox3", amount(memos.lnPaddprice));
    } else {
        show("stextbox2", memos.lcOmemon.str());
        show("stextbox4", amount(memos.lnOaddprice));
    }
    return true;
}

GroupTile::GroupTile(Host& host, const QString& name, bool setMeal, QWidget* parent)
    : Tile(host, name, "Shape1", parent), setMeal(setMeal) {
    surface->onClick = [this] { load(); };
}

bool GroupTile::load() {
    HostState& state = host_.state;
    const OptionRow& row = itemRow(setMeal);
    // Stored first, because the item query, markChosen, the pager and a later touch take the group
    // from the state.
    state.ptsgsno = ptsgsno.trimmed();
    // Cleared before the read, so that a failure cannot leave the former group's items under the
    // new group.
    fillItems(host_, setMeal, {}, false);
    const auto items =
        readOnHost(host_, [&](RowSource& source) { return optionItemEntries(source, setMeal, state.ptsgsno); });
    if (!items)
        return false;
    const int slots = state.*row.slots;
    const int pages = pageCount(int(items->size()), slots);
    state.*row.pages = pages;
    state.*row.shown = 1;
    // With 12 slots, a single page may use all 12, but once there are more pages each holds 11.
    // OptionPager::step cuts by the same size; if the two differed, entries would be skipped or
    // repeated between pages.
    const std::vector<OptionEntry> first = pageSlice(*items, 1, pages > 1 ? slots - 1 : slots);
    // The first item's serial becomes the current one; an empty group leaves the former value.
    if (!first.empty())
        state.ptsgxno = first.front().serial;
    fillItems(host_, setMeal, first, pages > 1);
    if (parentWidget())
        parentWidget()->update();
    return true;
}

OptionPager::OptionPager(Host& host, bool setMeal, QWidget* parent)
    : PagerFrame(host, parent), setMeal(setMeal), host_(host) {
    if (!setMeal)
        setFrameStyle(QFrame::Box | QFrame::Plain);
}

bool OptionPager::back() {
    return step(false);
}

bool OptionPager::next() {
    return step(true);
}

bool OptionPager::step(bool forward) {
    if (ppmode != 2 && ppmode != 3) {
        window()->update();
        return true;
    }
    HostState& state = host_.state;
    const bool groups = ppmode == 2;
    const OptionRow& row = groups ? groupRow(setMeal) : itemRow(setMeal);
    // Turning forward gives the group tiles their default look again, while turning back just
    // empties and hides them.
    if (groups)
        fillGroups(host_, setMeal, {}, false, forward);
    else
        fillItems(host_, setMeal, {}, false);
    int& shown = state.*row.shown;
    // The number stops at both ends: forward on page 3 of 3 stays on 3, back on page 1 stays on 1.
    // The page is read and shown again all the same.
    if (forward && shown < state.*row.pages)
        ++shown;
    else if (!forward && shown > 1)
        --shown;
    // A counter still at 0 is read as page 1, without being changed in the state.
    const int page = std::max(shown, 1);
    const auto entries = readOnHost(host_, [&](RowSource& source) {
        // Items belong to the group last loaded; paging the groups does not alter ptsgsno, so it
        // does not change which items are paged.
        return groups ? groupsOf(source, state, setMeal) : optionItemEntries(source, setMeal, state.ptsgsno);
    });
    if (!entries)
        return false;
    const std::vector<OptionEntry> slice = pageSlice(*entries, page, state.*row.slots - 1);
    if (groups)
        fillGroups(host_, setMeal, slice, !slice.empty(), false);
    else
        fillItems(host_, setMeal, slice, !slice.empty());
    window()->update();
    return true;
}

bool loadGroups(Host& host, bool setMeal) {
    HostState& state = host.state;
    const OptionRow& row = groupRow(setMeal);
    fillGroups(host, setMeal, {}, false, true);
    const auto entries = readOnHost(host, [&](RowSource& source) { return groupsOf(source, state, setMeal); });
    if (!entries)
        return false;
    const int slots = state.*row.slots;
    const int pages = pageCount(int(entries->size()), slots);
    state.*row.pages = pages;
    state.*row.shown = 1;
    // fillGroups sets no mode, unlike fillItems, so the group pager has to get it here.
    if (OptionPager* pager = pagerOf(host, row))
        pager->ppmode = 2;
    // Cut as in GroupTile::load. No group is chosen here, so the items wait for a group tile's own
    // load.
    fillGroups(host, setMeal, pageSlice(*entries, 1, pages > 1 ? slots - 1 : slots), pages > 1, true);
    return true;
}

bool loadSizes(Host& host) {
    HostState& state = host.state;
    for (int i = 1; i <= state.pmtotbtns; ++i)
        if (OptionTile* tile = host.slot<OptionTile>(sizesRow.container, sizesRow.prefix, i))
            tile->clear(state.lnTsmbtn_default_color);
    const auto sizes = readOnHost(host, [&](RowSource& source) { return dishSizes(source, optionDish(state)); });
    if (!sizes)
        return false;
    // Sizes beyond the slots are not shown: with 6 slots, a seventh is left out.
    for (int i = 0; i < int(sizes->size()) && i < state.pmtotbtns; ++i) {
        OptionTile* tile = host.slot<OptionTile>(sizesRow.container, sizesRow.prefix, i + 1);
        if (!tile)
            continue;
        const DishSize& size = (*sizes)[std::size_t(i)];
        // Set before refresh, which would otherwise format the price as a surcharge if the tile
        // held another mode.
        tile->pmode = 0;
        tile->ppkno = size.serial;
        tile->pprice = size.price;
        // Ticks the size already in the memos, so a window opened again shows the earlier choice.
        tile->pselect = !state.memos.lcSmemo.empty() && state.memos.lcSmemo == sizeCode(size.serial);
        tile->gname->setText(size.name.trimmed().str());
        tile->refresh();
        tile->show();
    }
    return true;
}

} // namespace revoz::pos
