// What the bank statements select and add up: `pacclist`, `pbalance` and `padjust`.
#pragma once

#include "bank/rules/fund_filters.h"

#include <algorithm>

namespace revoz {

/// The decimals that printed amounts and balances keep: those of the settings, and never fewer than cents.
inline int keptDecimals(int amountDecimals) {
    return std::max(2, amountDecimals);
}

/// The columns of the statements. Wide enough for any sum, so a balance is never cut.
namespace statement {

inline const DateField datadate("datadate");
inline const TextField bkmemo("bkmemo", 60);
inline const DateField cashdate("cashdate");
inline const TextField checkno("checkno", 10);
/// The partner's name, cut to ten bytes; blank when the code is not on file.
inline const TextField cname("cname", 10);
inline const NumberField pricea = NumberField::sum("pricea");
inline const NumberField priceb = NumberField::sum("priceb");
/// The balance after the row.
inline const NumberField presum = NumberField::sum("presum");
/// The balance list: `cash` less `safecash`.
inline const NumberField shortfall = NumberField::sum("difference");

} // namespace statement

struct Statement {
    ResultSet rows;
    /// The balance before the first row.
    Decimal opening;
    /// Its first row on file, if any.
    std::optional<Row> account;

    /// The balance after the last row: the opening, plus what came in, less what went out.
    Decimal closing() const { return opening + rows.sum(statement::pricea) - rows.sum(statement::priceb); }
};

/// `pacclist`: the lines of one account in the period, by date, document and line, each with the balance after it;
/// the opening is the sum of its lines before the period, undated ones included. A blank code takes the lines that
/// have no account.
Statement bankStatement(DataFolder& data, const Panel& filters, int amountDecimals);

/// `pbalance`: the accounts of the range, by code, whose balance is below their safety balance, at or above it, or
/// all of them; with every field of the account and the difference.
ResultSet balanceList(DataFolder& data, const Panel& filters);

/// `padjust`: the account's lines before the balance date, then its cashed cheques reconciled on or after that date,
/// by cashing date, those received before those issued, each with the balance after it.
Statement reconciliation(DataFolder& data, const Panel& filters, int amountDecimals);

} // namespace revoz
