// The light edition's sale: a goods of a menu added with its set-meal components, and the tastes of a line.
#pragma once

#include "pos/rules/dish_sale.h"
#include "pos/rules/light_tables.h"
#include "pos/rules/menu_rows.h"

#include <optional>
#include <string>
#include <vector>

namespace revoz::pos {

/// The words that mark the line kinds and the service line: Chinese, or the host's English ones.
struct LineWords {
    Text attached = "附", service = "服務費", discount = "折";
    static LineWords of(const HostState& state, bool english);
};

/// The menus the light edition lists (`showmk` 1), by number.
std::vector<TileEntry> lightMenuEntries(RowSource& source);
/// The goods of a menu, by name: `dish` their key, `price` their price.
std::vector<TileEntry> lightGoodsEntries(RowSource& source, const Text& menu);
/// The tastes by code: `goodno` the code, `caption` the name, `price` the added price.
std::vector<TileEntry> tasteEntries(RowSource& source);

struct LightSettings {
    LineWords words;
    /// Customer pricing on the server path: '1' the customer's rate, '2' the members' price.
    char customerPricing = '0';
    bool onServer = false;
};

struct LightTouch {
    Text menu, name;
    std::int64_t key = 0;
    Date today;
};

/// Adds the goods and its components; the sale's last line is then the one added last. A failed server statement
/// throws RemoteError before the sale is changed.
void addLightGoods(const ReadRows& read, Sale& sale, const LightTouch& touch, const LightSettings& settings,
                   const Decimals& decimals);

/// Whether a taste list (",code…" entries of 10 bytes) holds the code, as a whole entry.
bool hasTaste(const std::string& list, const Text& code);

/// Switches a taste of the line at `at` on or off and reprices it, or the set's main line for a component. Returns
/// the line to make current. A failed server statement throws RemoteError before the line is changed.
std::size_t switchTaste(const ReadRows& read, Sale& sale, std::size_t at, const Text& code, bool on,
                        const LineWords& words);

/// The dishes ordered: whole quantities of the lines that are neither discounts, nor the service charge, nor
/// components.
Decimal lightQuantity(const std::vector<Row>& lines, const LineWords& words);

/// The light goods button's pole display: three lines of 30 in Chinese, else two of 20.
std::vector<std::string> lightPoleLines(bool chinese, const Text& name, Decimal quantity, Decimal amount, Decimal total,
                                        const Decimals& decimals);

} // namespace revoz::pos
