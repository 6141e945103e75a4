// The choices of one dish while it is being ordered: its size, seasonings and set-meal parts, as the lists and texts
// that end up on the sale line.
//
// A list is a run of entries, each "," and a 30-byte code (the group number padded to 20, the item's serial
// right-aligned in 10); a set-meal entry adds its quantity right-aligned in 5. Entries are matched whole, never as a
// piece of another entry.
#pragma once

#include "platform/values/decimal.h"
#include "platform/values/text.h"
#include "pos/rules/row_source.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace revoz::pos {

/// The 30-byte code of an item of a group.
std::string selectionCode(const Text& group, std::int64_t serial);
/// A size's serial as the size list holds it.
std::string sizeCode(std::int64_t serial);

/// The options of the dish being ordered, handed to the option window and back.
struct OptionMemos {
    bool lRet = false; ///< the size and seasoning window was confirmed
    std::string lcSmemo;
    Text lcSmemon;
    Decimal lnSizeprice;
    std::string lcOmemo;
    Text lcOmemon;
    Decimal lnOaddprice;
    std::string lcPmemo;
    Text lcPmemon;
    Decimal lnPaddprice;

    bool hasSeasoning(const std::string& code) const;
    /// The quantity of a chosen part; none when it is not chosen.
    std::optional<int> partQuantity(const std::string& code) const;
    bool anyChoice() const { return !lcSmemo.empty() || !lcOmemo.empty() || !lcPmemo.empty(); }
};

/// One entry of a list.
struct MemoEntry {
    std::string code;
    int quantity = 0; ///< set-meal lists only
};
std::vector<MemoEntry> seasoningEntries(const std::string& memo);
std::vector<MemoEntry> partEntries(const std::string& memo);
std::string seasoningMemo(const std::vector<MemoEntry>& entries);
std::string partMemo(const std::vector<MemoEntry>& entries);

/// A seasoning or a set-meal part, as its group's list gives it.
struct OptionItem {
    std::int64_t serial = 0;
    Text name;
    Decimal addprice;
    int oneflag = 0;
    int maxflag = 0;
    int qtyflag = 0;
    Text goodno;
};

/// A seasoning or set-meal group of the dish, with its items in their order.
struct OptionGroup {
    Text gtstno;
    std::vector<OptionItem> items;
    int addmark = 0; ///< set meals: 0 an add price counts once, otherwise once per unit
    Decimal taddpri; ///< set meals: above 0, the group's whole add price
    const OptionItem* find(std::int64_t serial) const;
};

/// A size of the dish.
struct DishSize {
    std::int64_t serial = 0;
    Text name;
    Decimal price;
};

/// Where a dish is on its menu.
struct DishPlace {
    Text menu; ///< tsmno
    std::int64_t category = 0;
    std::int64_t dish = 0;
};

// What the option window lists, read from the menu tables in their order.
std::vector<DishSize> dishSizes(RowSource& source, const DishPlace& place);
/// The dish's own seasoning groups when `ownGroups`, else its category's.
std::vector<OptionGroup> seasoningGroups(RowSource& source, const DishPlace& place, bool ownGroups);
std::vector<OptionGroup> setMealGroups(RowSource& source, const DishPlace& place);

/// What a touch on an option did.
struct Touched {
    bool done = true;
    int limit = 0;        ///< refused: the group allows no more than this many choices
    bool tooMany = false; ///< refused: the quantity asked does not fit its five places in the list
};

/// The most of a set-meal part that its entry in the list can hold.
inline constexpr std::int64_t largestPartQuantity = 99999;

/// Ticks or unticks a size; at most one size is chosen.
void touchSize(OptionMemos& memos, const std::vector<DishSize>& sizes, std::int64_t serial);

/// Ticks or unticks a seasoning of a group. A one-choice item clears the group's other choices, and a group's
/// limit counts its choices on every page.
Touched touchSeasoning(OptionMemos& memos, const std::vector<OptionGroup>& groups, const Text& group,
                       std::int64_t serial);

/// The same for a set-meal part; `quantity` is asked only when the part wants it (0 counts as 1). A quantity above
/// `largestPartQuantity` is refused and changes nothing.
Touched touchPart(OptionMemos& memos, const std::vector<OptionGroup>& groups, const Text& group, std::int64_t serial,
                  const std::function<std::int64_t()>& quantity, int amountDecimals);

/// Rebuilds the seasoning names and surcharge from the list.
void rebuildSeasonings(OptionMemos& memos, const std::vector<OptionGroup>& groups);
/// Rebuilds the set-meal names and surcharge: each group by its own head, its fixed add price counted once when
/// something of it is chosen.
void rebuildParts(OptionMemos& memos, const std::vector<OptionGroup>& groups, int amountDecimals);

} // namespace revoz::pos
