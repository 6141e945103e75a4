// The contracts between the ordering host and the outside windows it opens by name (framework/form_registry.h,
// Contract): the option windows, the quantity pad, the add-on window and the combination window. A window that a
// mobile host opens under its own name takes the same struct.
#pragma once

#include "framework/form_registry.h"
#include "platform/os/file_system.h"
#include "pos/rules/dish_sale.h"
#include "pos/rules/host_state.h"

#include <memory>

namespace revoz::pos {

/// Where a window of the counter stands, left and top; a mobile host's windows stand at 0, 0.
struct WindowAt {
    int left = 0, top = 0;
};

/// The dish whose options are chosen, the ordering host's looks and decimals, and the memos chosen so far. The
/// window answers the memos: with `lRet` set when it was confirmed, emptied when it was quit.
struct OptionsAsked {
    WindowAt at;
    std::int64_t category = 0, dish = 0;
    Text menu;
    /// Sizes and seasonings only: "0" the dish's own seasonings, "1" its category's.
    Text seasoningsFrom;
    HostState looks;
};
inline constexpr Contract<OptionsAsked, OptionMemos> sizeWindow{"tsbomadd1"};
inline constexpr Contract<OptionsAsked, OptionMemos> mobileSizeWindow{"mtsbomadd1"};
inline constexpr Contract<OptionsAsked, OptionMemos> setMealWindow{"tsbomadd2"};
inline constexpr Contract<OptionsAsked, OptionMemos> mobileSetMealWindow{"mtsbomadd2"};

/// The quantity to start from; the pad answers the quantity typed.
struct QuantityAsked {
    WindowAt at;
    Decimal quantity;
};
inline constexpr Contract<QuantityAsked> quantityWindow{"tqtyadd"};
inline constexpr Contract<QuantityAsked> mobileQuantityWindow{"mtqtyadd"};

/// The offer of a quantity promotion, whose answer fields (`lnRet_ok`, `lnRet_gqty`) the window sets.
struct AddOnAsked {
    std::shared_ptr<AddOnOffer> offer;
};
inline constexpr Contract<AddOnAsked> addOnWindow{"getitemg"};

/// The choice table of a combination promotion, a DBF file open as `alias`, in which the window ticks the companions
/// taken.
struct CombinationAsked {
    Path table;
    Text alias;
    CombinationOffer offer;
};
inline constexpr Contract<CombinationAsked> combinationWindow{"gettsmenui2"};

} // namespace revoz::pos
