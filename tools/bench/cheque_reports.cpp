// Selecting the rows of the cheque reports from a register of 500,000.
#include "bench.h"

#include "cheques/rules/aging.h"
#include "cheques/rules/cheque_lists.h"
#include "cheques/rules/partner_totals.h"

namespace revoz::bench {
namespace {

// Covers all the partners that seededCheque draws by default, so the filter has to be applied but
// drops nobody.
const Range<Text> everyone{partnerCode(0), partnerCode(4999)};

// Takes the amounts as integers with four decimals, as the SQLite side stores them. A digest
// depends on the order of its rows, so each report and its query must also sort alike.
std::string digestOf(const ResultSet& rows, const TextField& text, const NumberField& number) {
    Digest digest;
    for (const Row& row : rows)
        digest.add(row[text].bytes(), std::int64_t(row[number].scaled(4)));
    return digest.str();
}

/// The query's first two columns are the text and the number.
std::string digestOf(PlainSqlite::Statement& query) {
    Digest digest;
    for (; query.step(); query.readAll())
        digest.add(query.text(0), query.number(1));
    return digest.str();
}

/// One month, of every status.
void comparePeriodList(DataFolder& data, PlainSqlite& plain) {
    const Range<Date> month{{2023, 5, 1}, {2023, 5, 31}};
    Panel filters;
    // These choices must match the query below, which puts no condition on outchk and takes the
    // month by cashdate.
    filters.set(filter::period, month).set(filter::partners, everyone).set(filter::status, 3).set(filter::dateKind, 1);
    // The plus keeps SQLite from using an index on ctmno for a range that everybody is in, and
    // leaves it the one on cashdate.
    auto query =
        plain.prepare("SELECT ctmname, amount, c.*, accname" + withNames +
                      "WHERE cashdate BETWEEN ? AND ? AND +c.ctmno BETWEEN ? AND ? ORDER BY cashdate, checkno");
    compare(
        "period-list", 3.0,
        [&] { return digestOf(periodList(data, receivable, filters), ctm.ctmname, checkin.amount); },
        [&] {
            return digestOf(query.with({month.from, month.to, everyone.from, everyone.to}));
        });
}

/// One year. The reference fetches the other fields and the names once for each customer, as we do.
void comparePartnerTotals(DataFolder& data, PlainSqlite& plain) {
    const Range<Date> year{{2023, 1, 1}, {2023, 12, 31}};
    const Panel filters = Panel().set(filter::period, year).set(filter::partners, everyone);
    std::string sums;
    // A comparison is 1 or 0 in SQLite, so each sum adds the amounts of one status, and a single
    // pass over the year gives all five. The digest checks sum2; the others are merely read.
    for (const std::string status : {"1", "2", "3", "4", "5"})
        sums += ", sum(amount * (outchk = " + status + ")) AS sum" + status;
    // When a query has one min(), SQLite takes a bare column such as rowid from the row with the
    // least value. So `first` is a customer's earliest cheque of the year, and the outer join
    // fetches the other fields from it. If several share that date, the choice among them does not
    // affect the digest.
    auto query = plain.prepare("SELECT ctmname, sum2, t.*, c.*, accname" + withNames +
                               "JOIN (SELECT rowid AS first, min(datadate)" + sums +
                               " FROM checkin WHERE datadate BETWEEN ? AND ? AND ctmno BETWEEN ? AND ? GROUP BY ctmno) "
                               "t ON c.rowid = t.first ORDER BY c.ctmno");
    compare(
        "partner-totals", 1.5,
        [&] { return digestOf(customerTotals(data, filters), ctm.ctmname, NumberField::sum("pay")); },
        [&] {
            return digestOf(query.with({year.from, year.to, everyone.from, everyone.to}));
        });
}

/// Outstanding and cashed cheques that fall due from today on, in three buckets.
void compareAging(DataFolder& data, PlainSqlite& plain) {
    Panel filters;
    filters.set(filter::dateKind, 1).set(filter::baseDate, Office::today).set(filter::partners, everyone);
    filters.set(filter::groups, 3).set(filter::interval, 30).set(filter::keeps[0], true).set(filter::keeps[1], true);
    // The day count includes today: a cheque due today has 1, and one due in 30 days has 31 and
    // leaves the first bucket. The conditions are tried in order, so 60 already falls in the last
    // one. `outchk < 3` stands for the two kinds kept above.
    auto query = plain.prepare(
        "SELECT checkno, amount, c.*, ctmname, accname, cashdate - ?1 + 1, iif(outchk = 1, '未兌', '已兌'), "
        "CASE WHEN cashdate - ?1 + 1 >= 60 THEN '60天以上' WHEN cashdate - ?1 + 1 > 30 THEN '31~60' ELSE '0~30' END" +
        withNames + "WHERE cashdate >= ?1 AND outchk < 3 AND +c.ctmno BETWEEN ?2 AND ?3 ORDER BY cashdate, c.rowid");
    compare(
        "aging", 1.5, [&] { return digestOf(aging(data, receivable, filters), checkin.checkno, checkin.amount); },
        [&] {
            return digestOf(query.with({Office::today, everyone.from, everyone.to}));
        });
}

// The three comparisons share one register and run without a reset, so none of them may change it.
const Cases reports({"period-list", "partner-totals", "aging"}, [] {
    Office office;
    DataFolder& data = office.app.data;
    fillTable(data, checkin, 500'000, [](int n) { return seededCheque(checkin, n); });
    fillMasterData(data);
    const DataUse use = data.enter();
    PlainSqlite plain;
    for (const Table* table : std::initializer_list<const Table*>{&checkin, &ctm, &account})
        plain.copy(data, *table);
    comparePeriodList(data, plain);
    comparePartnerTotals(data, plain);
    compareAging(data, plain);
});

} // namespace
} // namespace revoz::bench
