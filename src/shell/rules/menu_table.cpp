/*
 * Builds the menu by merging the bars that the screens declare with the fixed ones of this table.
 * Both kinds are sorted by position and then dealt out to the pads, whose order in the table gives
 * their numbers. The other lookups rest on the same positions, and a bar that fits nowhere or a
 * form without a bar is a programming error that throws std::logic_error.
 */
#include "shell/rules/menu_table.h"

#include <stdexcept>

namespace revoz {
namespace {

using Kind = MenuBar::Kind;

struct PadFrame {
    QString caption;
    std::vector<int> groups;
};

// A pad's number is its place here plus one, so a pad inserted in the middle would shift the
// positions of the bars behind it.
const std::vector<PadFrame>& padFrames() {
    static const std::vector<PadFrame> pads = {
        {"應收票據", {}}, {"應付票據", {}}, {"票據兌現", {}}, {"銀行資金", {}},
        {"匯入匯出", {}}, {"基本資料", {}}, {"選購精靈", {}}, {"系統維護", {1, 1, 1, 1, 1, 2, 1, 2, 2, 1}},
    };
    return pads;
}

/// A bar that opens no screen of its own, and the place among the screens' bars where it stands.
struct FixedBar {
    MenuPosition at;
    MenuBar bar;
};

const std::vector<FixedBar>& fixedBars() {
    // A module's submenu holds the bars after it that name a switch; the module keeps a row in the rights.
    static const std::vector<FixedBar> bars = {
        {{7, 2}, {"來電精靈模組", "advmark", {7, 2}, Kind::Module}},
        {{7, 6}, {"郵件精靈模組", "advmark", {7, 6}, Kind::Module}},
        {{7, 10}, {"簡訊精靈模組", "advmark", {7, 10}, Kind::Module}},
        {{7, 14}, {"待辦精靈模組", "advmark", {7, 14}, Kind::Module}},
        {{8, 11}, {"系統操作說明", {}, {}, Kind::Help}},
        {{8, 14}, {"結束系統作業", {}, {}, Kind::Exit}},
    };
    return bars;
}

} // namespace

std::vector<MenuPad> menuPads(const Screens& screens) {
    // Holds references, not copies: the screens must outlive the pads that are returned, while the
    // fixed bars are static.
    std::vector<std::pair<MenuPosition, std::reference_wrapper<const MenuBar>>> placed;
    for (const MenuBar& bar : screens.bars())
        placed.emplace_back(bar.position, bar);
    for (const FixedBar& fixed : fixedBars())
        placed.emplace_back(fixed.at, fixed.bar);
    // Stable, so that of two bars at the same position the screen's own stays before the fixed
    // one.
    std::ranges::stable_sort(placed, {}, [](const auto& one) { return one.first; });
    std::vector<MenuPad> pads;
    for (const PadFrame& frame : padFrames())
        pads.push_back({frame.caption, {}, frame.groups});
    for (const auto& [at, bar] : placed) {
        // Pads count from 1 and the vector from 0. With eight pads, 0 and 9 are refused before
        // they can index outside it.
        if (at.pad < 1 || at.pad > int(pads.size()))
            throw std::logic_error("no menu pad " + std::to_string(at.pad) + " for " + bar.get().form.toStdString());
        pads[at.pad - 1].bars.push_back(bar);
    }
    return pads;
}

MenuPad exchangePad(const Screens& screens) {
    return menuPads(screens)[barOf(screens, "inctm").position.pad - 1];
}

const MenuBar& barOf(const Screens& screens, const QString& form) {
    // The lowest position wins, whatever the order in which the screen declares its bars.
    if (const Screen* screen = screens.find(form); screen && !screen->bars.empty())
        return *std::ranges::min_element(screen->bars, {}, &MenuBar::position);
    throw std::logic_error("no menu bar opens " + form.toStdString());
}

} // namespace revoz
