/*
 * Turns a dining table's row into what its button shows. mapSettings reads the options out of the
 * host's marks once, and lookOf then combines them with the row, the colours and the time of day,
 * calling the smaller functions for the text, the colour, the share of time used and the warnings.
 * The functions keep no state and write nothing, and the current time is passed in.
 */
#include "pos/rules/table_display.h"

#include "core/marks.h"
#include "pos/rules/table_map_tables.h"

namespace revoz::pos {

namespace {

// Blank marks or marks that are not a number give 0, which the settings below treat as not set.
int numberAt(const Marks& marks, std::string_view string, int start, int count) {
    return QString::fromStdString(marks.getNmark(string, start, count)).trimmed().toInt();
}

} // namespace

// Each switch is one mark compared with one character, and that character differs between
// switches; any other mark leaves the switch off.
MapSettings mapSettings(const Marks& marks) {
    MapSettings s;
    s.english = marks.at(Mark{'0', 97}) == '!';
    s.machineName = marks.at(Mark{'0', 96}) == '!';
    s.secondScreen = marks.at(Mark{'3', 91}) == '2';
    s.percent = numberAt(marks, "7", 258, 5);
    s.staffFormClass2 = marks.at(Mark{'7', 323}) == '0';
    s.amountShown = marks.at(Mark{'7', 340}) == '1';
    s.compactSplit = marks.at(Mark{'7', 350}) == '0';
    // The first warning falls back to 80 percent when unset, while a second warning of 0 stays 0
    // and turns that warning off.
    const int first = numberAt(marks, "8", 358, 2);
    s.firstWarning = first == 0 ? 80 : first;
    s.secondWarning = numberAt(marks, "8", 360, 2);
    s.askStaff = marks.at(Mark{'8', 369}) == '0';
    return s;
}

std::optional<Decimal> usageShare(const Text& arrival, Decimal usetime, QTime now) {
    const QTime at = QTime::fromString(arrival.trimmed().str(), "HH:mm");
    if (!at.isValid() || usetime <= Decimal(0))
        return std::nullopt;
    const int nowMinutes = now.hour() * 60 + now.minute();
    int elapsed = nowMinutes - (at.hour() * 60 + at.minute());
    // Past midnight: arrival 23:30 and now 00:15 give 15 - 1410 = -1395 minutes, below -720, so
    // 1440 is added and 45 remain. With 90 minutes allowed the share is 0.5.
    if (elapsed < -12 * 60)
        elapsed += 24 * 60;
    // An arrival up to 12 hours ahead counts by its distance: 18:10 seen at 18:00 is 10 minutes.
    // The share may go above 1.
    const Decimal share = Decimal(std::abs(elapsed)) / usetime;
    return Decimal::fromScaled(Decimal::Units((share * Decimal(10000)).toInt()), 4);
}

// At 10 percent an amount of 200 shows as 220. Where nothing is added, the amount is returned as
// it is, without rounding.
Decimal shownAmount(Decimal amount, const Text& state, const MapSettings& settings, int amountDecimals) {
    if (state.trimmed() == states::checkedOut || settings.percent == 0)
        return amount;
    return (amount * (Decimal(1) + Decimal(settings.percent) * "0.01"_dec)).rounded(amountDecimals);
}

QString dinersText(Decimal diners, Decimal amount, const Text& state, const MapSettings& settings, int amountDecimals) {
    QString text = QString::number(diners.toInt()) + "人";
    if (settings.amountShown && !amount.isZero())
        text +=
            "$" + QString::fromStdString(shownAmount(amount, state, settings, amountDecimals).fixed(amountDecimals));
    return text;
}

std::int64_t stateColour(const Text& state, Decimal ownColour, const TableMapState& colours) {
    const Text trimmed = state.trimmed();
    if (trimmed == states::reserved)
        return colours._xSavecolor;
    if (trimmed == states::dining || trimmed == states::awaitingCheckout)
        return colours._xUseColor;
    if (trimmed == states::checkedOut)
        return colours._xPayColor;
    // Any other text ends here, not just a blank one.
    return ownColour > Decimal(0) ? ownColour.toInt() : colours._xEmptyColor;
}

std::pair<bool, bool> warnings(Decimal share, const MapSettings& settings) {
    // The limits must be passed, not just reached: at 80 a share of 0.80 gives no warning and 0.81
    // does.
    return {share > Decimal(settings.firstWarning) / Decimal(100),
            settings.secondWarning != 0 && share > Decimal(settings.secondWarning) / Decimal(100)};
}

TableLook lookOf(const Row& table, const MapSettings& settings, const TableMapState& colours, int amountDecimals,
                 QTime now) {
    TableLook look;
    const Text state = table[tstable.nowcond].trimmed();
    look.arrival = table[tstable.intime].trimmed().str();
    look.diners = dinersText(table[tstable.inpeople], table[tstable.tamount], state, settings, amountDecimals);
    look.state = state.str();
    look.colour = stateColour(state, table[tstable.tbcolor], colours);
    look.printed = table[tstable.prncond] == Decimal(1);
    look.share = usageShare(table[tstable.intime], table[tstable.usetime], now);
    // Without a share both warnings stay false, and the empty share tells the caller to leave the
    // bar alone.
    if (look.share)
        std::tie(look.firstWarning, look.secondWarning) = warnings(*look.share, settings);
    return look;
}

QString tableCaption(const Row& table) {
    const QString name = table[tstable.tablename].trimmed().str();
    return table[tstable.tableno].trimmed().str() + (name.isEmpty() ? QString() : " " + name);
}

bool listed(const QString& list, std::int64_t key) {
    // The commas put around both list and key make whole entries match: 3 is found in ",3,7" but
    // not in "13,37".
    return ("," + list + ",").contains("," + QString::number(key) + ",");
}

} // namespace revoz::pos
