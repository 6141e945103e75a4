// A layout being edited: what is selected, and the way back and forth through its changes.
#pragma once

#include "platform/banded/layout.h"

#include <functional>

namespace revoz {

class Draft {
public:
    explicit Draft(banded::Layout layout) : history_{std::move(layout)} {}

    const banded::Layout& layout() const { return history_[now_]; }
    /// Null when there is none.
    const banded::Band* band() const;
    const banded::LayoutItem* item() const;
    int bandIndex() const { return band_; }
    int itemIndex() const { return item_; }
    void select(int band, int item = -1);

    /// One step that can be undone. A step that `continues` the last, as a drag does, is undone with it.
    void change(const std::function<void(banded::Layout&)>& edit, bool continues = false);
    void changeBand(const std::function<void(banded::Band&)>& edit, bool continues = false);
    void changeItem(const std::function<void(banded::LayoutItem&)>& edit, bool continues = false);
    void undo();
    void redo();

    void addItem(banded::LayoutItem item);
    void addBand(banded::Band::Kind kind, int group = 0);
    /// An innermost group, with its header and footer.
    void addGroup(const QString& expression);
    /// The selected item, or else the selected band. A group goes with the last of its bands.
    void removeSelected();

    std::function<void()> onChanged;

private:
    std::vector<banded::Layout> history_;
    std::size_t now_ = 0;
    int band_ = -1;
    int item_ = -1;
};

/// "頁首", "群組首 1" and so on.
QString captionOf(const banded::Band& band);

} // namespace revoz
