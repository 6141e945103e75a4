// A band made ready for one run: its expressions compiled and its totals running. For the paginator only.
#pragma once

#include "platform/banded/paginator.h"
#include "platform/values/picture.h"

namespace revoz::banded {

/// Stands for the number of pages until that is known.
constexpr QChar pageTotalMark(0xFFF9);

class CompiledItem {
public:
    CompiledItem(const LayoutItem& item, const Band& band, int style, Expressions& expressions,
                 const Surroundings& surroundings);

    /// Takes the current row into the total.
    void accumulate();
    /// A group's level from 1; 0 for a page.
    void restart(int level);

    bool printed() const { return !when_ || !when_().blank(); }
    /// The item with its text, at its place in the band.
    PlacedItem evaluate() const;

    const LayoutItem& item;

private:
    QString format(const Value& value) const;
    void compileText(Expressions& expressions);

    const Surroundings& surroundings_;
    Band::Kind band_;
    int style_;
    int restartLevel_ = -1; ///< never
    std::optional<Picture> picture_;
    Expressions::Compiled value_, when_, counting_;
    std::vector<std::variant<QString, Expressions::Compiled>> parts_;
    Value total_ = Decimal();
};

struct CompiledBand {
    const Band* band;
    Expressions::Compiled when;
    std::vector<CompiledItem> items;
};

} // namespace revoz::banded
