// Accounting vouchers for cheques, written into the general ledger's tables: one voucher per cheque, its head in `acc`
// and two lines in `acitem`, debit and credit, for the cheque's amount.
#pragma once

#include "cheques/rules/register.h"
#include "exchange/rules/voucher_numbers.h"

namespace revoz {

/// What one of the four exports differs in.
struct VoucherKind {
    QString caption;
    const Register* side;
    /// Cashed cheques by their cashing date, rather than all cheques by the day they were received or issued.
    bool cashings;
    /// Which of the four pairs of item codes in the settings.
    int items;
    QString rangeCaption;
    QString bankCaption;
    QString byDateCaption;
    QString dateColumn;
    /// Before the date in the memo.
    QString memoDateWord;
    QString doneText;

    const DateField& date() const { return cashings ? side->cashdate : side->datadate; }
    const PartnerKind& partners() const { return side->partners; }
};

inline const VoucherKind payableVouchers{
    "應付票據傳票轉出", &payable,     false,      0,         "開票期間",
    "付款銀行",         "依付票日期", "付票日期", "付票日:", "應付票據資料已轉帳至會計總帳!!"};
inline const VoucherKind receivableVouchers{
    "應收票據傳票轉出", &receivable,  false,      1,         "收票期間",
    "託收銀行",         "依收票日期", "收票日期", "收票日:", "應收票據資料已轉帳至會計總帳!!"};
inline const VoucherKind payableCashingVouchers{
    "應付兌現傳票轉出", &payable,     true,       2,         "兌現日期",
    "付款銀行",         "依兌現日期", "兌現日期", "兌現日:", "應付兌現資料已轉帳至會計總帳!!"};
inline const VoucherKind receivableCashingVouchers{
    "應收兌現傳票轉出", &receivable,  true,       3,         "兌現期間",
    "託收銀行",         "依兌現日期", "兌現日期", "兌現日:", "應收兌現資料已轉帳至會計總帳!!"};

namespace voucher {

// What a listed cheque has beyond its own fields and names.
inline const TextField remnote("remnote", 50);
inline const NumberField tranmk("tranmk", 1);

} // namespace voucher

/// Which cheques to list. Codes compare in full; an empty one selects all.
struct VoucherFilter {
    Range<Date> period;
    Text partner;
    Text account;
};

/// One row for each cheque, in number order, ticked, with its names (none for a code not on file) and a memo.
ResultSet voucherCheques(DataFolder& data, const Marks& marks, const VoucherKind& kind, const VoucherFilter& filter);

/// The item codes from the settings, debit then credit, as they stand; nothing while either is blank or all "0".
std::optional<std::pair<Text, Text>> voucherItems(const Marks& marks, const VoucherKind& kind);

struct VoucherRun {
    Text debit;
    Text credit;
    /// Every voucher's date, when they are not dated by their cheques.
    std::optional<Date> date;
    /// When they were entered.
    Date today;
    /// Runs for each voucher as it is being put together.
    std::function<void(const Row& cheque)> onEach;
    /// Runs after each failed wait for a lock of the ledger's tables.
    std::function<void()> stillLocked;
};

/// The date a cheque's voucher gets; empty when there is none.
Date voucherDate(const VoucherKind& kind, const Row& cheque, const VoucherRun& run);

struct Exported {
    int vouchers = 0;
    /// A table that was written has an index file of the ledger's, which our writes do not keep up to date.
    bool outsideIndex = false;
};

/// One voucher for each of these cheques, all or none. The tables are the ledger's own and are never made or
/// reshaped here: a missing field, or an amount or number that does not fit, fails the run before any number is
/// taken; a memo is cut to its field. Throws PeriodFull, FileError, ValueTooWide, and Error for a cheque without a
/// date or numbering that the user types. Numbers taken before a failure stay used.
Exported exportVouchers(const Path& ledger, const Marks& marks, const VoucherKind& kind,
                        const std::vector<Row>& cheques, const VoucherRun& run);

} // namespace revoz
