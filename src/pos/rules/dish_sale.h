// Adding a dish to the sale: its price, its options, its set-meal parts and the promotions it meets.
#pragma once

#include "core/marks.h"
#include "core/messages.h"
#include "platform/os/file_system.h"
#include "platform/tables/data_folder.h"
#include "pos/rules/host_state.h"
#include "pos/rules/promotions.h"
#include "pos/rules/second_screen.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace revoz::pos {

/// The sale the ordering form is taking: its head and its lines, in the order shown.
struct Sale {
    Row head = outp_v.blankRow();
    std::vector<Row> lines;
};

/// The tile that was touched.
struct DishTouch {
    Text goodno, name;
    Decimal price;
    Text menu;
    std::int64_t category = 0, dish = 0;
    Text customer;
};

/// The settings the dish button reads.
struct DishSettings {
    bool standardCost = true;      ///< the line's cost is the goods' standard cost
    bool honourNoDiscount = false; ///< a dish's no-discount flag counts
    bool customerDiscount = false; ///< the customer's rate applies to each dish line
    bool timedSale = false, timedPromotion = false, quantityPromotion = false, amountPromotion = false,
         combinationPromotion = false;
    bool taxRateFromHead = false;
    /// The working folder, when the second screen lists the lines.
    std::optional<Path> secondScreen;
    /// Where the choice table of a combination promotion is made while its window is open.
    Path temporaryFolder;
};

/// The settings as the marks hold them. `costFlag` is where the host keeps the cost flag of the first string, which
/// this register's own texts also cover.
/// `workFolder` holds the second screen's tables.
DishSettings dishSettings(const Marks& marks, int costFlag = 328, const Path& workFolder = {});

/// The dish button's pole display: layout (7/367), language (8/396) and cells a line (8/397, 0 for 30).
struct DishPoleLayout;
DishPoleLayout dishPoleLayout(const Marks& marks);
/// Whether the customer display is the pole display (3/91 "1").
bool dishPoleOn(const Marks& marks);

/// What the add-on window of a quantity promotion is shown, and what it answers.
struct AddOnOffer {
    Text lcMgoodname2, lcRet_goodno, lcRet_goodname;
    Decimal lnRet_listprice, lnRet_gcost, lnPromprice, lnPromdis, lnSelqty, lnSelqty2, lnTot_tsqty, lnMaxqty;
    std::int64_t lnRet_kpkno = 0;
    Decimal lnRet_gqty = 1;
    int lnRet_ok = 0;
};

/// The choice table of a combination promotion: the promotion's rows with the companion's name, category and price,
/// a tick the window sets on each companion taken, and the quantity offered, which the window may change.
inline const NumberField chkmark("chkmark", 1);
inline const NumberField selqty("selqty", 14, 4);
Shape choiceTableShape();

/// What the combination window is shown besides its table.
struct CombinationOffer {
    Text lcMgoodname2;
    Decimal lnMqty, lnTot_tsqty;
};

/// The windows the dish button opens, which the ordering host supplies.
struct OrderingWindows {
    /// The size and seasoning window: fills the host's option memos and sets `lRet` when confirmed.
    std::function<void(HostState&, const DishPlace&, bool categorySeasonings)> sizesAndSeasonings;
    /// The set-meal window.
    std::function<void(HostState&, const DishPlace&)> setMeal;
    /// The add-on window of a quantity promotion.
    std::function<void(AddOnOffer&)> addOn;
    /// The combination window: ticks the companions taken in the table at `table` (a DBF file, open as `alias`).
    std::function<void(const Path& table, const Text& alias, const CombinationOffer&)> combination;
};

struct DishAdded {
    bool added = false;
    /// To be said once the data are let go.
    std::optional<Message> refusal;
    bool keypad = false;     ///< the dish wants its quantity pad
    std::size_t current = 0; ///< the line to make current
};

/// The server failed while the dish's own rows were read (its dish and category rows).
struct DishRowsUnread : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads through `read`; on the server path a failed statement throws RemoteError (DishRowsUnread for the dish's
/// own rows), and what was added so far stays. Whether `at` is a holiday is read when a promotion needs it.
/// The lines that the second screen is to show (DishSettings::secondScreen) go to `screen`, which the host writes with
/// the sale's head once it has taken the touch; a refused dish leaves nothing there.
DishAdded addDish(const ReadRows& read, HostState& state, Sale& sale, const DishTouch& touch,
                  const DishSettings& settings, const OrderingWindows& windows, const Moment& at,
                  SecondScreenWrites& screen);

} // namespace revoz::pos
