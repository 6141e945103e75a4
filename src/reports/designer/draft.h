// A layout being edited: what is selected, and the way back and forth through its changes.
#pragma once

#include "platform/banded/layout.h"

#include <algorithm>
#include <functional>

namespace revoz {

class Draft {
public:
    /// An item by its band and its place in the band.
    using Place = std::pair<int, int>;

    explicit Draft(banded::Layout layout) : history_{std::move(layout)} {}

    const banded::Layout& layout() const { return history_[now_]; }
    /// Null when there is none.
    const banded::Band* band() const;
    /// The current item, whose properties are shown: the one last touched.
    const banded::LayoutItem* item() const;
    int bandIndex() const { return band_; }
    int itemIndex() const { return item_; }
    /// The current item with the others selected beside it.
    const std::vector<Place>& selection() const { return selection_; }
    bool selected(int band, int item) const { return std::ranges::count(selection_, Place(band, item)) > 0; }
    void select(int band, int item = -1);
    /// Every item of every band; the first is the current one.
    void selectAll();

    /// One step that can be undone. A step that `continues` the last, as a drag does, is undone with it.
    void change(const std::function<void(banded::Layout&)>& edit, bool continues = false);
    void changeBand(const std::function<void(banded::Band&)>& edit, bool continues = false);
    void changeItem(const std::function<void(banded::LayoutItem&)>& edit, bool continues = false);
    /// Each selected item, in one step.
    void changeSelected(const std::function<void(banded::LayoutItem&)>& edit, bool continues = false);
    void undo();
    void redo();

    void addItem(banded::LayoutItem item);
    void addBand(banded::Band::Kind kind, int group = 0);
    /// An innermost group, with its header and footer.
    void addGroup(const QString& expression);
    /// The selected items, or else the selected band. A group goes with the last of its bands.
    void removeSelected();

    /// Brings each item that lies off its band or the paper, where it cannot print, to the nearest place inside, and
    /// marks it; one step, so that it can be undone. Answers the items brought in.
    std::vector<Place> bringInside();
    /// The layout is saved: no item is marked any longer.
    void unmark();

    std::function<void()> onChanged;

private:
    void changed();

    std::vector<banded::Layout> history_;
    std::size_t now_ = 0;
    int band_ = -1;
    int item_ = -1;
    std::vector<Place> selection_;
};

/// Where an item lies, for the clerk: "明細 欄位 amount(300, 0)".
QString placeOf(const banded::Band& band, const banded::LayoutItem& item);

/// "頁首", "群組首 1" and so on.
QString captionOf(const banded::Band& band);

} // namespace revoz
