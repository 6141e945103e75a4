/*
 * Holds the edited layout with its undo history and the selection. Edits are functions passed to
 * change, which applies them to a copy and stores it as a new state; now_ is the index of the
 * state in use. The selection consists of indices, not pointers, so it outlives the copying, but
 * an index can lie out of range after an undo, which band() and item() check. Views learn of
 * changes through onChanged.
 */
#include "reports/designer/draft.h"

namespace revoz {

using namespace banded;

namespace {

/// Group headers go from the outermost in, and footers from the innermost out.
std::pair<Band::Kind, int> rankOf(const Band& band) {
    // Kinds are compared first, so the order of the Band::Kind values decides the order on the
    // sheet. With two groups the footers rank -2 and -1, which puts footer 2 before footer 1.
    return {band.kind, band.kind == Band::Kind::GroupFooter ? -band.group : band.group};
}

// Goes in front of the first band of a higher rank, and so behind its equals: a second detail band
// follows the first.
int insertBand(Layout& layout, const Band& band) {
    const auto place =
        std::ranges::find_if(layout.bands, [&](const Band& other) { return rankOf(other) > rankOf(band); });
    // Worked out before the insertion, which makes the iterator invalid.
    const int index = int(place - layout.bands.begin());
    layout.bands.insert(place, band);
    return index;
}

/// The nearest place for a box that lies off its band or the paper: inside the margins where it fits there, else on
/// the paper; a box larger than the band or the paper is cut to it.
QRectF broughtInto(const Layout& layout, const Band& band, QRectF box) {
    const QRectF paper = roomOf(layout, band);
    const QRectF inside = paper.adjusted(layout.margins.left(), 0, -layout.margins.right(), 0);
    const QRectF room(std::abs(box.width()) <= inside.width() ? inside.left() : paper.left(), paper.top(),
                      std::abs(box.width()) <= inside.width() ? inside.width() : paper.width(), paper.height());
    // copysign keeps the direction of a box with a negative width while its length is cut.
    if (std::abs(box.width()) > room.width())
        box.setWidth(std::copysign(room.width(), box.width()));
    if (std::abs(box.height()) > room.height())
        box.setHeight(std::copysign(room.height(), box.height()));
    const QRectF edges = box.normalized();
    // In a room from 10 to 200, a box from 190 to 220 moves by max(-180, -20) = -20, and one from
    // -5 to 25 by max(15, 0) = 15. A box that already fits moves by 0.
    box.translate(std::max(room.left() - edges.left(), std::min(0.0, room.right() - edges.right())),
                  std::max(room.top() - edges.top(), std::min(0.0, room.bottom() - edges.bottom())));
    return box;
}

} // namespace

QString captionOf(const Band& band) {
    // The names stand in the order of Band::Kind, so a new kind needs its entry at the same
    // position.
    const QString kind = std::array{"標題", "頁首", "群組首", "明細", "群組尾", "頁尾", "總結"}[int(band.kind)];
    return band.group ? kind + ' ' + QString::number(band.group) : kind;
}

// Null when no band is chosen or the index is out of range. The pointer leads into the current
// layout and must not be kept across a change.
const Band* Draft::band() const {
    return band_ >= 0 && band_ < int(layout().bands.size()) ? &layout().bands[band_] : nullptr;
}

const LayoutItem* Draft::item() const {
    return band() && item_ >= 0 && item_ < int(band()->items.size()) ? &band()->items[item_] : nullptr;
}

void Draft::select(int band, int item) {
    band_ = band;
    item_ = item;
    selection_.clear();
    if (this->item())
        selection_.emplace_back(band, item);
    changed();
}

void Draft::selectAll() {
    std::vector<Place> all;
    for (int b = 0; b < int(layout().bands.size()); ++b) {
        for (int i = 0; i < int(layout().bands[b].items.size()); ++i)
            all.emplace_back(b, i);
    }
    // A layout without items keeps the selection it had. Otherwise the first item becomes the
    // current one.
    if (all.empty())
        return;
    std::tie(band_, item_) = all.front();
    selection_ = std::move(all);
    changed();
}

void Draft::changed() {
    if (onChanged)
        onChanged();
}

void Draft::change(const std::function<void(Layout&)>& edit, bool continues) {
    Layout changed = layout();
    edit(changed);
    // An edit without effect leaves no state behind, so undo has no empty steps.
    if (changed == layout())
        return;
    // A new step at now_ = 2 makes it 3, cuts the history to states 0 to 2 and appends state 3,
    // which drops what could be redone. A continuing one keeps 2, cuts to states 0 and 1 and puts
    // the new state in place of the old. State 0 is never replaced.
    history_.resize(continues && now_ > 0 ? now_ : ++now_);
    history_.push_back(std::move(changed));
    this->changed();
}

void Draft::changeBand(const std::function<void(Band&)>& edit, bool continues) {
    if (band())
        change([&](Layout& layout) { edit(layout.bands[band_]); }, continues);
}

void Draft::changeItem(const std::function<void(LayoutItem&)>& edit, bool continues) {
    if (item())
        changeBand([&](Band& band) { edit(band.items[item_]); }, continues);
}

// Edits the selected items in one step, in the order of selection_, on which the canvas relies
// when it moves several.
void Draft::changeSelected(const std::function<void(LayoutItem&)>& edit, bool continues) {
    change(
        [&](Layout& layout) {
            for (const auto& [band, item] : selection_)
                edit(layout.bands[band].items[item]);
        },
        continues);
}

void Draft::undo() {
    // Subtracts nothing at the first state. select then narrows the selection to the current item,
    // as the other places may not exist in the restored layout.
    now_ -= now_ > 0;
    select(band_, item_);
}

void Draft::redo() {
    now_ += now_ + 1 < history_.size();
    select(band_, item_);
}

void Draft::addItem(LayoutItem item) {
    // The band made here is a step of its own, so undoing such an addition takes two steps.
    if (layout().bands.empty())
        addBand(Band::Kind::Detail);
    if (!band())
        band_ = 0;
    // Read before the item is appended, when the count equals the new item's index.
    const int added = int(band()->items.size());
    changeBand([&](Band& band) { band.items.push_back(item); });
    select(band_, added);
}

void Draft::addBand(Band::Kind kind, int group) {
    // change calls onChanged with band_ already on the new band, where the old item index would
    // mean something else.
    item_ = -1;
    change([&](Layout& layout) { band_ = insertBand(layout, {kind, group, 8}); });
    select(band_);
}

// The new group gets the highest number and is the innermost: header 2 goes behind header 1, and
// footer 2 before footer 1. The header becomes the current band.
void Draft::addGroup(const QString& expression) {
    item_ = -1;
    change([&](Layout& layout) {
        layout.groups.push_back(expression);
        insertBand(layout, {Band::Kind::GroupFooter, int(layout.groups.size()), 8});
        band_ = insertBand(layout, {Band::Kind::GroupHeader, int(layout.groups.size()), 8});
    });
    select(band_);
}

void Draft::removeSelected() {
    if (!selection_.empty()) {
        // Emptied before the change, so that onChanged does not meet places that are gone.
        std::vector<Place> gone = std::exchange(selection_, {});
        // Erased from the back, as an erased item shifts those behind it: with items 1 and 3,
        // erasing 1 first would turn 3 into 2.
        std::ranges::sort(gone, std::greater());
        item_ = -1;
        return change([&](Layout& layout) {
            for (const auto& [band, item] : gone)
                layout.bands[band].items.erase(layout.bands[band].items.begin() + item);
        });
    }
    if (!band())
        return;
    // The group is read beforehand, because the band is gone when it is needed.
    change([&, group = band()->group](Layout& layout) {
        layout.bands.erase(layout.bands.begin() + std::exchange(band_, -1));
        // While another band has the same group number, the group's expression stays.
        if (group == 0 || std::ranges::count(layout.bands, group, &Band::group))
            return;
        layout.groups.erase(layout.groups.begin() + group - 1);
        // Closes the gap in the numbering: without group 1, the bands of group 2 become group 1
        // and match the shortened list.
        for (Band& other : layout.bands)
            other.group -= other.group > group;
    });
}

// Moves the items in one undoable step and returns their places. When everything fits, change
// finds no difference and adds no state.
std::vector<Draft::Place> Draft::bringInside() {
    std::vector<Place> brought;
    change([&](Layout& layout) {
        for (int b = 0; b < int(layout.bands.size()); ++b) {
            Band& band = layout.bands[b];
            for (int i = 0; i < int(band.items.size()); ++i) {
                LayoutItem& item = band.items[i];
                if (liesWithin(layout, band, item))
                    continue;
                item.box = broughtInto(layout, band, item.box);
                item.marked = true;
                brought.emplace_back(b, i);
            }
        }
    });
    return brought;
}

// Goes through the whole history rather than through change, so that it adds no step and undo does
// not bring the marks back.
void Draft::unmark() {
    for (Layout& layout : history_) {
        for (Band& band : layout.bands) {
            for (LayoutItem& item : band.items)
                item.marked = false;
        }
    }
    changed();
}

QString placeOf(const Band& band, const LayoutItem& item) {
    const QString kind = std::array{"文字", "欄位", "線條", "方框", "圖片"}[int(item.kind)];
    const QString what = item.kind == LayoutItem::Kind::Text ? "「" + item.source + "」"
                         : item.source.isEmpty()             ? QString()
                                                             : ' ' + item.source;
    // One call with all the arguments leaves a %1 inside the item's own text alone. A new field in
    // a detail band gives 明細 欄位 recno(0, 0).
    return QString("%1 %2%3(%4, %5)")
        .arg(captionOf(band), kind, what, QString::number(item.box.left()), QString::number(item.box.top()));
}

} // namespace revoz
