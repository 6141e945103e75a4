// How a dining table shows its state: the texts, the colour, the lights and the usage-time bar, from its row.
#pragma once

#include "platform/tables/row.h"
#include "pos/rules/table_map_state.h"

#include <QTime>

#include <optional>

namespace revoz::pos {

/// The states of a table.
namespace states {
inline const Text reserved = "保留中";
inline const Text dining = "用餐中";
inline const Text awaitingCheckout = "待結帳";
inline const Text checkedOut = "已結帳";
} // namespace states

/// The share of the allowed time that has gone since the arrival "HH:MM", cut to four decimals; nothing without an
/// arrival or an allowed time. An arrival more than 12 hours ahead of now was yesterday's.
std::optional<Decimal> usageShare(const Text& arrival, Decimal usetime, QTime now);

/// The amount shown: with the settings' percentage added unless the table is checked out.
Decimal shownAmount(Decimal amount, const Text& state, const MapSettings& settings, int amountDecimals);
/// "4人", and "$" with the shown amount when the settings show it and it is not 0.
QString dinersText(Decimal diners, Decimal amount, const Text& state, const MapSettings& settings, int amountDecimals);
/// The back colour of a state: its own colour for a table that shows no state, when it has one above 0.
std::int64_t stateColour(const Text& state, Decimal ownColour, const TableMapState& colours);

/// What a table's button shows.
struct TableLook {
    QString arrival, diners, state;
    std::int64_t colour = 0;
    bool printed = false;
    /// Nothing leaves the bar and the warnings as they were.
    std::optional<Decimal> share;
    bool firstWarning = false, secondWarning = false;
};
TableLook lookOf(const Row& table, const MapSettings& settings, const TableMapState& colours, int amountDecimals,
                 QTime now);
/// The warnings at a share of the allowed time.
std::pair<bool, bool> warnings(Decimal share, const MapSettings& settings);

/// The caption of a table: its number followed by its name.
QString tableCaption(const Row& table);

/// Whether a key is in the list ",3,7".
bool listed(const QString& list, std::int64_t key);

} // namespace revoz::pos
