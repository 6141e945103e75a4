/*
 * Keeps the screens a program declares, under their trimmed lower-case names, and gathers their
 * menu bars into one list ordered by position. Lookups fold the name in the same way, so case and
 * outer blanks do not matter.
 */
#include "framework/rules/screens.h"

#include <stdexcept>

namespace revoz {

void Screens::declare(Screen screen) {
    QString name = screen.name.trimmed().toLower();
    // Bars carry the name as declared, not the folded key.
    for (MenuBar& bar : screen.bars)
        bar.form = screen.name;
    screens_.insert_or_assign(std::move(name), std::move(screen));
}

const Screen* Screens::find(const QString& name) const {
    const auto found = screens_.find(name.trimmed().toLower());
    return found == screens_.end() ? nullptr : &found->second;
}

// The references point into the stored screens, so declaring a screen again invalidates those to
// its old bars. Sorting brings equal positions together, so comparing neighbours finds any
// duplicate.
std::vector<std::reference_wrapper<const MenuBar>> Screens::bars() const {
    std::vector<std::reference_wrapper<const MenuBar>> all;
    for (const auto& [name, screen] : screens_)
        all.insert(all.end(), screen.bars.begin(), screen.bars.end());
    std::ranges::sort(all, {}, [](const MenuBar& bar) { return bar.position; });
    const auto twice = std::ranges::adjacent_find(
        all, [](const MenuBar& one, const MenuBar& next) { return one.position == next.position; });
    if (twice != all.end())
        throw std::logic_error("two menu bars at " + std::to_string(twice->get().position.pad) + '-' +
                               std::to_string(twice->get().position.function));
    return all;
}

} // namespace revoz
