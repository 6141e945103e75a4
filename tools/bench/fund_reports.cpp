// The funds forecast of a month over a register of 500,000 cheques and 200,000 bank lines.
#include "bench.h"

#include "bank/rules/forecast.h"
#include "schema/ga.h"

#include <random>

namespace revoz::bench {
namespace {

constexpr int accounts = 10;
const Range<Date> month{{2023, 5, 1}, {2023, 5, 31}};

// Links the two tables: account n carries this code, and the item with the same code holds the
// account's opening amount.
Text itemCode(int n) {
    return QString::asprintf("1102-%03d", n);
}

Date dayOf(std::minstd_rand& random) {
    return Date(2021, 1, 1) + random() % 1826;
}

Decimal moneyOf(std::minstd_rand& random) {
    return Decimal::fromScaled(random() % 5'000'000, 2);
}

/// Deposits and withdrawals over five years, a few of them without an account.
Row seededLine(const Table& table, int n) {
    std::minstd_rand random(n * 2'654'435'761u + 7);
    const bool deposit = random() % 2;
    return table.blankRow()
        .set(bkioitem.tradeno, QString::asprintf("B%08d", n / 3))
        .set(bkioitem.accno, n % 97 ? accountCode(int(random() % accounts)) : Text())
        .set(bkioitem.datadate, dayOf(random))
        .set(deposit ? bkioitem.pricea : bkioitem.priceb, moneyOf(random));
}

void fillFunds(DataFolder& data) {
    fillTable(data, checkin, 250'000, [](int n) { return seededCheque(checkin, n); });
    // Starting n after the other table's range gives these cheques other numbers and other draws
    // than those received. The pcashitem lines below are shifted for the same reason.
    fillTable(data, checkout, 250'000, [](int n) { return seededCheque(checkout, n + 250'000); });
    fillTable(data, bkioitem, 200'000, [](int n) { return seededLine(bkioitem, n); });
    fillTable(data, pcashitem, 20'000, [](int n) { return seededLine(pcashitem, n + 200'000); });
    fillMasterData(data);
    fillTable(data, sup, 5'000, [](int n) { return sup.blankRow().set(sup.supno, partnerCode(n)); });
    fillTable(data, items, accounts,
              [](int n) { return items.blankRow().set(items.itemno, itemCode(n)).set(items.remaina, 1'000'000 + n); });
    // Must come after fillMasterData, which also fills the accounts but without an itemno. In the
    // other order the openings would lose the amounts of the items.
    fillTable(data, account, accounts, [](int n) {
        return account.blankRow().set(account.accno, accountCode(n)).set(account.itemno, itemCode(n));
    });
}

/// Each row's number and balance; the opening rows without their caption.
std::string ours(DataFolder& data, const FlowQuery& query) {
    Digest digest;
    for (const Row& row : forecastStatement(data, query, 2)) {
        // An opening row is known by its empty date. Its checkno is replaced by an empty text in
        // the digest, as the reference has no caption for it.
        const bool opening = row[forecast::cashdate].empty();
        digest.add(opening ? std::string() : row[forecast::checkno].bytes(), row[forecast::totamt].scaled(4));
    }
    return digest.str();
}

/// The same statement: the openings by account, the flows in order, and the running balance added up here.
std::string reference(PlainSqlite& plain, const FlowQuery& query) {
    // An opening is the item's remaina - remainb plus all lines of both tables dated before the
    // period; a line of 1 May is not in it. An account without lines or item counts them as 0.
    // Lines with a blank account form a group that joins no account.
    auto openings = plain.prepare(
        "SELECT a.accno, coalesce((SELECT remaina - remainb FROM items i WHERE i.itemno = a.itemno ORDER BY rowid "
        "LIMIT 1), 0) + coalesce(b.total, 0) + coalesce(p.total, 0) FROM account a "
        "LEFT JOIN (SELECT accno, sum(pricea - priceb) AS total FROM bkioitem WHERE datadate < ?1 GROUP BY accno) b "
        "ON b.accno = a.accno "
        "LEFT JOIN (SELECT accno, sum(pricea - priceb) AS total FROM pcashitem WHERE datadate < ?1 GROUP BY accno) p "
        "ON p.accno = a.accno ORDER BY a.accno");
    // Kinds 1 and 2 bring money in, 3 and 4 take it out. Within an account the order is day, kind,
    // row, and the statement must follow it, because the digest takes the balance after each flow.
    // The bank lines of bkioitem count in the openings alone.
    auto flows = plain.prepare(
        "SELECT accno, checkno, amount, kind FROM ("
        "SELECT c.accno, c.checkno, c.amount, 1 AS kind, c.cashdate AS day, c.rowid AS r, ctm.shortname FROM checkin "
        "c LEFT JOIN ctm ON ctm.ctmno = c.ctmno WHERE c.cashdate BETWEEN ?1 AND ?2 AND c.outchk NOT IN (3, 5, 6) "
        "UNION ALL SELECT accno, '', pricea, 2, datadate, rowid, ctmno FROM pcashitem WHERE datadate BETWEEN ?1 AND "
        "?2 AND pricea <> 0 "
        "UNION ALL SELECT c.accno, c.checkno, c.amount, 3, c.cashdate, c.rowid, sup.shortname FROM checkout c LEFT "
        "JOIN sup ON sup.supno = c.supno WHERE c.cashdate BETWEEN ?1 AND ?2 AND c.outchk <> 3 "
        "UNION ALL SELECT accno, '', priceb, 4, datadate, rowid, supno FROM pcashitem WHERE datadate BETWEEN ?1 AND "
        "?2 AND priceb <> 0) WHERE accno BETWEEN ?3 AND ?4 ORDER BY accno, day, kind, r");
    Digest digest;
    flows.with({month.from, month.to, query.accounts.from, query.accounts.to});
    // Merges two lists sorted by account. `more` says whether `flows` stands on a row not yet
    // used; that row waits until its account's opening comes up, so an account without flows gives
    // just its opening. A flow whose account had no opening would hold up all those after it; here
    // all ten accounts have one.
    bool more = flows.step();
    for (openings.with({month.from}); openings.step();) {
        const std::string accno = openings.text(0);
        std::int64_t balance = openings.number(1);
        digest.add({}, balance);
        for (; more && flows.text(0) == accno; more = flows.step()) {
            flows.readAll();
            // From a balance of 1000, a flow of 200 of kind 1 gives 1200, and then one of 50 of
            // kind 3 gives 1150.
            balance += flows.number(3) <= 2 ? flows.number(2) : -flows.number(2);
            digest.add(flows.text(1), balance);
        }
    }
    return digest.str();
}

const Cases funds({"forecast"}, [] {
    Office office;
    DataFolder& data = office.app.data;
    fillFunds(data);
    const DataUse use = data.enter();
    PlainSqlite plain;
    for (const Table* table :
         std::initializer_list<const Table*>{&checkin, &checkout, &bkioitem, &pcashitem, &ctm, &sup, &items, &account})
        plain.copy(data, *table);
    const FlowQuery query{.accounts = {accountCode(0), accountCode(accounts - 1)}, .period = month};
    // The reference prepares its two statements inside the run, so their preparation is part of
    // its time.
    compare(
        "forecast", 1.5, [&] { return ours(data, query); }, [&] { return reference(plain, query); });
});

} // namespace
} // namespace revoz::bench
