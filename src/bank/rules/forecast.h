// What the forecast reports select and add up: the forecast lines (`ppcashio`), the funds forecast statement
// (`pmonlist`) and the daily funds flow table (`pacccash`).
#pragma once

#include "bank/rules/fund_filters.h"

namespace revoz {

/// Where an expected flow comes from. The rows of one day keep this order.
enum class FlowKind { ChequeIn = 1, ForecastIn, ChequeOut, ForecastOut };

struct Flow {
    Date date;
    FlowKind kind;
    Text checkno; ///< blank for a forecast line
    /// A cheque's partner by short name, a forecast line's by code.
    Text partner;
    /// Into the account for the inflow kinds, out of it for the others. A forecast amount keeps its sign.
    Decimal amount;

    bool in() const { return kind == FlowKind::ChequeIn || kind == FlowKind::ForecastIn; }
};

struct AccountFlows {
    Text accno, baabbr;
    /// At the start of the period.
    Decimal opening;
    /// By date, then by kind, then in stored order.
    std::vector<Flow> flows;
};

struct FlowQuery {
    Range<Text> accounts;
    Range<Date> period;
    /// The cheques' date: 1 due, 2 received or issued, 3 expected cashing. Forecast lines go by their own date.
    int dateKind = 1;
    bool forecastLines = true;
};

/// For each account of the range, in stored order (a code stored twice counts once, as its first row): the opening
/// balance and the expected flows of the period. The
/// opening is the balance of the account's item, its bank lines before the start (undated ones too) and, when they
/// count, its forecast lines before the start. The flows are its cheques of the period and, when they count, a flow
/// for each non-zero amount of its forecast lines of the period. Bank lines of the period are the past, and
/// cheques before it are already in the bank lines, so neither counts. Money that will not come is left out:
/// cheques received that bounced, were endorsed on or withdrawn, and void cheques issued.
std::vector<AccountFlows> fundFlows(DataFolder& data, const FlowQuery& query);

/// The columns of the funds forecast statement.
namespace forecast {

inline const TextField accno("accno", 10);
inline const TextField baabbr("baabbr", 16);
inline const DateField cashdate("cashdate");
/// The cheque's number, "期初餘額" on an account's first row, blank for a forecast line.
inline const TextField checkno("checkno", 10);
inline const TextField sup("sup", 10);
inline const TextField ctm("ctm", 10);
inline const NumberField cashin = NumberField::sum("cashin");
inline const NumberField cashout = NumberField::sum("cashout");
/// The balance after the row.
inline const NumberField totamt = NumberField::sum("totamt");

} // namespace forecast

/// `pmonlist`: a block for each account, by code: the opening row, then a row for each flow with the balance after
/// it. Amounts keep keptDecimals() places.
ResultSet forecastStatement(DataFolder& data, const FlowQuery& query, int amountDecimals);

/// The columns of the daily flow table: all text.
namespace daily {

inline const TextField accname("accname", 16);
/// Wide enough for any sum.
inline const TextField firstamt("firstamt", 28);
/// The days of one row.
const std::vector<TextField>& days();
/// 1 on a row of dates, 2 on a row of balances.
inline const NumberField rowkind("rowkind", 1);

} // namespace daily

/// " 1/ 5": month and day, each in two places.
Text dayText(Date day);
/// Rounded to a whole number, right-aligned in eleven places, and longer rather than cut.
Text amountText(Decimal value);

/// `pacccash`: for 15 days a row of dates, then a row of balances for each account, in stored order; for 30 days,
/// for each account, a row of dates and one of balances for each half. The balances start from the opening rounded
/// to a whole number, and add the day's flows with their decimals.
ResultSet dailyFlows(DataFolder& data, const FlowQuery& query);

/// `ppcashio`: the forecast lines of the period and the item range, of the account (blank for all), side and
/// realised mark chosen, by date, document and line; with every field of the line and the names of its item,
/// account, customer and supplier.
ResultSet forecastLines(DataFolder& data, const Panel& filters);

} // namespace revoz
