#include "reports/designer/draft.h"

namespace revoz {

using namespace banded;

namespace {

/// Group headers go from the outermost in, and footers from the innermost out.
std::pair<Band::Kind, int> rankOf(const Band& band) {
    return {band.kind, band.kind == Band::Kind::GroupFooter ? -band.group : band.group};
}

int insertBand(Layout& layout, const Band& band) {
    const auto place =
        std::ranges::find_if(layout.bands, [&](const Band& other) { return rankOf(other) > rankOf(band); });
    const int index = int(place - layout.bands.begin());
    layout.bands.insert(place, band);
    return index;
}

} // namespace

QString captionOf(const Band& band) {
    const QString kind = std::array{"標題", "頁首", "群組首", "明細", "群組尾", "頁尾", "總結"}[int(band.kind)];
    return band.group ? kind + ' ' + QString::number(band.group) : kind;
}

const Band* Draft::band() const {
    return band_ >= 0 && band_ < int(layout().bands.size()) ? &layout().bands[band_] : nullptr;
}

const LayoutItem* Draft::item() const {
    return band() && item_ >= 0 && item_ < int(band()->items.size()) ? &band()->items[item_] : nullptr;
}

void Draft::select(int band, int item) {
    band_ = band;
    item_ = item;
    if (onChanged)
        onChanged();
}

void Draft::change(const std::function<void(Layout&)>& edit, bool continues) {
    Layout changed = layout();
    edit(changed);
    if (changed == layout())
        return;
    history_.resize(continues && now_ > 0 ? now_ : ++now_);
    history_.push_back(std::move(changed));
    select(band_, item_);
}

void Draft::changeBand(const std::function<void(Band&)>& edit, bool continues) {
    if (band())
        change([&](Layout& layout) { edit(layout.bands[band_]); }, continues);
}

void Draft::changeItem(const std::function<void(LayoutItem&)>& edit, bool continues) {
    if (item())
        changeBand([&](Band& band) { edit(band.items[item_]); }, continues);
}

void Draft::undo() {
    now_ -= now_ > 0;
    select(band_, item_);
}

void Draft::redo() {
    now_ += now_ + 1 < history_.size();
    select(band_, item_);
}

void Draft::addItem(LayoutItem item) {
    if (layout().bands.empty())
        addBand(Band::Kind::Detail);
    if (!band())
        band_ = 0;
    item_ = int(band()->items.size());
    changeBand([&](Band& band) { band.items.push_back(item); });
}

void Draft::addBand(Band::Kind kind, int group) {
    item_ = -1;
    change([&](Layout& layout) { band_ = insertBand(layout, {kind, group, 8}); });
}

void Draft::addGroup(const QString& expression) {
    item_ = -1;
    change([&](Layout& layout) {
        layout.groups.push_back(expression);
        insertBand(layout, {Band::Kind::GroupFooter, int(layout.groups.size()), 8});
        band_ = insertBand(layout, {Band::Kind::GroupHeader, int(layout.groups.size()), 8});
    });
}

void Draft::removeSelected() {
    if (item()) {
        const int index = std::exchange(item_, -1);
        return changeBand([&](Band& band) { band.items.erase(band.items.begin() + index); });
    }
    if (!band())
        return;
    change([&, group = band()->group](Layout& layout) {
        layout.bands.erase(layout.bands.begin() + std::exchange(band_, -1));
        if (group == 0 || std::ranges::count(layout.bands, group, &Band::group))
            return;
        layout.groups.erase(layout.groups.begin() + group - 1);
        for (Band& other : layout.bands)
            other.group -= other.group > group;
    });
}

} // namespace revoz
