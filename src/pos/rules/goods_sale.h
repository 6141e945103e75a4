// Adding a goods from a goods tile: its price by the price policy, combined barcodes, accumulation onto its line,
// quantity breaks, bill-of-material parts, the timed and quantity promotions, and the sale's totals and tax. The
// full tile reads the data folder, the server tile the server; the compact tile either.
#pragma once

#include "core/marks.h"
#include "core/messages.h"
#include "platform/os/file_system.h"
#include "pos/rules/dish_sale.h"
#include "pos/rules/pole_display.h"

#include <functional>
#include <optional>
#include <vector>

namespace revoz::pos {

enum class GoodsTileKind {
    Full,    ///< `thobj`, the data folder's tables, every feature
    Server,  ///< `thobjs`, the server's tables, fewer features
    Compact, ///< `thobjp`, either path, English mode
};

/// Where a combined barcode keeps its parts: starts from 1.
struct BarcodeParts {
    int codeStart = 1, codeLength = 0, priceStart = 1, priceLength = 0, noteStart = 1, noteLength = 0;
};

/// The settings a goods tile reads.
struct GoodsSettings {
    GoodsTileKind kind = GoodsTileKind::Full;
    bool english = false;      ///< the compact tile's words
    bool dealerLevels = true;  ///< the customer's dealer level counts
    bool standardCost = false; ///< the line's cost is the goods' standard cost
    char pricePolicy = '0';    ///< "0" list, "1" dealer, "2" dealer × goods rate, "3" × customer rate, "4" own list
    std::optional<BarcodeParts> combined;
    bool accumulate = false;
    bool stockWarning = false;
    bool quantityBreaks = false;
    bool bomParts = false;
    bool timedPromotion = false, quantityPromotion = false;
    bool invoiceFromLines = false; ///< the invoice amount from the lines' tax flags
    /// The working folder, when the second screen shows the sale; `secondScreenLines` when it also lists them.
    std::optional<Path> secondScreen;
    bool secondScreenLines = false;
    std::optional<DishPoleLayout> pole;
    bool editAfter = false; ///< open the quantity and price edit afterwards
    DateStyle dateStyle = DateStyle::Taiwan;
};

/// Where the host keeps the three flags of the first string that this register's own texts also cover.
struct HostFlags {
    int dealerLevel = 274, pole = 300, cost = 328;
};

/// `softverno` is the host's `_xSoftverno`.
GoodsSettings goodsSettings(const Marks& marks, GoodsTileKind kind, const Text& softverno = {},
                            const HostFlags& flags = {}, const Path& workFolder = {});

/// The touch and what the sale's boxes hold when it comes.
struct GoodsTouch {
    Text item;             ///< the tile's goods code or barcode
    Text customer;         ///< the sale's customer
    Date today;            ///< the working date
    Moment now;            ///< the clock, for promotions and price lists
    Decimal tax;           ///< the tax box
    bool taxOnTop = false; ///< the invoice kind charges tax on top
};

/// A message with its values in place.
struct GoodsNotice {
    Message message;
    QStringList values;
};

struct GoodsAdded {
    bool added = false;                 ///< a line was added or raised
    std::vector<GoodsNotice> notices;   ///< in the order they are said
    bool stopped = false;               ///< refused before anything was looked at: the boxes stay as they are
    std::optional<std::size_t> current; ///< the line to make current; none when the sale has no line
    Text name;                          ///< the current line's goods name
    bool options = false;               ///< the host's goods options (shape48) are to be opened on the keyed line
    Text photo;                         ///< the goods' photo file, for the host's photo box
    // The sale's figures.
    std::int64_t lines = 0;
    Decimal quantity, amount, tax, total;
    std::vector<std::string> pole; ///< the pole display's lines, when it is on and a line is current
    /// The server failed while the lines' tax flags were read: the lines stay, the boxes are not refreshed.
    std::optional<Message> failed;
};

/// The add-on window of a quantity promotion, which the host supplies (`getitemg`).
using AddOnWindow = std::function<void(AddOnOffer&)>;

/// Adds the goods of a tile. It reads first and changes the sale after, so that a read run again after a repair adds
/// the goods once. A failed server statement throws RemoteError out of it: while the goods are looked up, with the sale
/// as it was; while the lines' tax flags are, with the lines taken.
GoodsAdded addGoods(const ReadRows& read, Sale& sale, const GoodsTouch& touch, const GoodsSettings& settings,
                    const Decimals& decimals, const AddOnWindow& addOn = {});

/// The goods tiles' pole display lines, `layout` "0" to "2" in Chinese or English, `width` cells a line.
std::vector<std::string> goodsPoleLines(const DishPoleLayout& layout, const Text& name, Decimal quantity,
                                        Decimal amount, Decimal total, const Decimals& decimals);

} // namespace revoz::pos
