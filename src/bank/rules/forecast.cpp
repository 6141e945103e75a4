/*
 * Works out what money is expected to come into and go out of each account. fundFlows builds an
 * opening balance from what lies before the period and a list of movements sorted by date.
 * forecastStatement prints these one per row with a running balance, and dailyFlows turns them
 * into one balance per day. forecastLines stands apart: it lists the forecast lines that pass the
 * filters, with their names.
 */
#include "bank/rules/forecast.h"

#include "bank/rules/statements.h"
#include "schema/ga.h"

#include <unordered_map>

namespace revoz {
namespace {

/// An item's balance from its first row on file; a blank code has none.
Decimal itemBalance(Reader& db, const Text& itemno) {
    if (itemno.empty())
        return {};
    const std::optional<Row> item = db.find(items.itemno, itemno);
    return item ? (*item)[items.remaina] - (*item)[items.remainb] : Decimal();
}

// The register is told by its address, so callers must pass `receivable` itself; a copy would be
// judged by the rule for payable cheques. A receivable cheque drops out when bounced, endorsed or
// withdrawn, a payable one when void.
bool willBePaid(const Register& side, const Row& cheque) {
    using enum CheckinStatus;
    const Decimal status = cheque[checkin.outchk];
    if (&side == &receivable)
        return status != Bounced && status != Endorsed && status != Withdrawn;
    return status != CheckoutStatus::Void;
}

// Holds the accounts in the order of the table and finds them by code. The index keeps positions,
// not pointers, because `all` may move in memory while it grows.
class Accounts {
public:
    Accounts(Reader& db, const Range<Text>& codes) {
        for (const Row& one : db.all(account)) {
            const Text code = one[account.accno];
            // The position is noted before the push, when all.size() is still the place the new
            // entry will take. A code that comes up again is not inserted, so the first row of an
            // account wins.
            if (codes.contains(code) && index_.try_emplace(code, all.size()).second)
                all.push_back({code, one[account.baabbr], itemBalance(db, one[account.itemno]), {}});
        }
    }

    /// The account that a line or a cheque names; none for a blank code.
    AccountFlows* of(const Row& row) {
        // The result points into `all` and is good only until that vector is changed or moved. An
        // account outside the asked range gives null as well, which is how callers skip its lines.
        const Text code = row[checkin.accno];
        const auto found = code.empty() ? index_.end() : index_.find(code);
        return found == index_.end() ? nullptr : &all[found->second];
    }

    std::vector<AccountFlows> all;

private:
    std::unordered_map<Text, std::size_t> index_;
};

void addCheques(Reader& db, Accounts& accounts, const Register& side, const FlowQuery& query) {
    const bool in = &side == &receivable;
    const Names names = db.names(side.partners.code, in ? ctm.shortname : sup.shortname);
    // The chosen date decides both which cheques fall in the period and the day on which each is
    // entered.
    const DateField& date = filter::chosenDate(side, query.dateKind);
    // Cheques dated outside the period are not read, so they do not touch the opening balance
    // either.
    for (const Row& cheque : db.between(date, query.period)) {
        AccountFlows* flows = accounts.of(cheque);
        if (flows && willBePaid(side, cheque))
            flows->flows.push_back({cheque[date], in ? FlowKind::ChequeIn : FlowKind::ChequeOut, cheque[side.checkno],
                                    names(cheque[side.partners.code]), cheque[checkin.amount]});
    }
}

void addForecastLines(Reader& db, Accounts& accounts, const FlowQuery& query) {
    for (const Row& line : db.all(pcashitem)) {
        AccountFlows* flows = accounts.of(line);
        if (!flows)
            continue;
        const Date day = line[pcashitem.datadate];
        const Decimal in = line[pcashitem.pricea], out = line[pcashitem.priceb];
        // Earlier lines are folded into the opening balance, and later ones than the period are
        // dropped.
        if (day < query.period.from) {
            flows->opening += in - out;
        } else if (query.period.contains(day)) {
            // A line with 100 in and 30 out becomes two movements, and a zero amount makes none.
            // The partner is the code as stored, where cheques carry the short name.
            if (!in.isZero())
                flows->flows.push_back({day, FlowKind::ForecastIn, {}, line[pcashitem.ctmno], in});
            if (!out.isZero())
                flows->flows.push_back({day, FlowKind::ForecastOut, {}, line[pcashitem.supno], out});
        }
    }
}

// `count` must not exceed the number of day columns, which dailyFlows ensures with std::min.
void headerDates(Row& row, Date first, int count) {
    for (int i = 0; i < count; ++i)
        row.set(daily::days()[i], dayText(first + i));
}

/// A column of the line, and the master table's code and name for it.
struct NameOf {
    TextField code, masterCode, name;
};

} // namespace

std::vector<AccountFlows> fundFlows(DataFolder& data, const FlowQuery& query) {
    std::vector<AccountFlows> all = data.read([&](Reader& db) {
        Accounts accounts(db, query.accounts);
        for (const Row& line : db.all(bkioitem)) {
            // Bank lines enter through the opening balance alone, and only when dated before the
            // period. With an item balance of 1000 and earlier lines of 200 in and 50 out, the
            // account opens at 1150.
            if (line[bkioitem.datadate] < query.period.from) {
                if (AccountFlows* flows = accounts.of(line))
                    flows->opening += line[bkioitem.pricea] - line[bkioitem.priceb];
            }
        }
        if (query.forecastLines)
            addForecastLines(db, accounts, query);
        addCheques(db, accounts, receivable, query);
        addCheques(db, accounts, payable, query);
        // A member of a local object is not moved by a plain return, so without std::move the
        // whole list would be copied.
        return std::move(accounts.all);
    });
    for (AccountFlows& account : all) {
        // Movements of one day are ordered by kind, and those of the same kind stay in the order
        // they were read. dailyFlows relies on the dates ascending.
        std::ranges::stable_sort(account.flows, [](const Flow& a, const Flow& b) {
            return std::pair(a.date, a.kind) < std::pair(b.date, b.kind);
        });
    }
    return all;
}

ResultSet forecastStatement(DataFolder& data, const FlowQuery& query, int amountDecimals) {
    const int decimals = keptDecimals(amountDecimals);
    std::vector<AccountFlows> accounts = fundFlows(data, query);
    // The accounts arrive in table order, and the statement lists them by code.
    std::ranges::stable_sort(accounts, {}, &AccountFlows::accno);

    ResultSet rows({forecast::accno, forecast::baabbr, forecast::cashdate, forecast::checkno, forecast::sup,
                    forecast::ctm, forecast::cashin, forecast::cashout, forecast::totamt});
    for (const AccountFlows& account : accounts) {
        // The opening balance and each amount are rounded before they are added, so the printed
        // column adds up. With no decimals kept, an opening of 10.4 and a receipt of 10.4 give 20,
        // not 21.
        Decimal balance = account.opening.rounded(decimals);
        const auto add = [&]() -> Row& {
            return rows.add().set(forecast::accno, account.accno).set(forecast::baabbr, account.baabbr);
        };
        // The first row of each account has no date and carries its label in the cheque number
        // column. An account without movements gets this row alone.
        add().set(forecast::checkno, "期初餘額").set(forecast::totamt, balance);
        for (const Flow& flow : account.flows) {
            const Decimal amount = flow.amount.rounded(decimals);
            balance += flow.in() ? amount : -amount;
            add()
                .set(forecast::cashdate, flow.date)
                .set(forecast::checkno, flow.checkno)
                .set(flow.in() ? forecast::ctm : forecast::sup, flow.partner)
                .set(flow.in() ? forecast::cashin : forecast::cashout, amount)
                .set(forecast::totamt, balance);
        }
    }
    return rows;
}

// Built on the first call and then shared. The fields run from `pri1` to `pri15`, so index 0 is
// `pri1`.
const std::vector<TextField>& daily::days() {
    static const std::vector<TextField> fields = [] {
        std::vector<TextField> all;
        for (int i = 1; i <= 15; ++i)
            all.emplace_back("pri" + std::to_string(i), 28);
        return all;
    }();
    return fields;
}

// Single digits are padded with a space, so 3 May gives " 5/ 3".
Text dayText(Date day) {
    return QString::asprintf("%2d/%2d", day.month(), day.day());
}

// The day columns hold text, so figures are padded on the left to line up: 1234 gets seven spaces.
// A figure longer than 11 characters is not cut.
Text amountText(Decimal value) {
    return QString::fromStdString(value.fixed(0)).rightJustified(11);
}

ResultSet dailyFlows(DataFolder& data, const FlowQuery& query) {
    using namespace daily;
    // Both ends of the period count, so 1 to 15 March is 15 days.
    const int perRow = int(days().size()), count = query.period.to - query.period.from + 1;
    // Up to 15 days fit in one row per account under a single header. A longer period splits into
    // rows of 15, and each of them gets its own header with its own dates.
    const bool sharedHeader = count <= perRow;
    ResultSet rows(Shape({accname, firstamt}).with({days().begin(), days().end()}).with({rowkind}));
    const auto header = [&](const Text& name, int half) {
        Row& row = rows.add().set(accname, name).set(rowkind, 1);
        if (half == 0)
            row.set(firstamt, "期初餘額");
        // For 30 days the second half starts 15 days after the first day and has min(15, 30 - 15)
        // = 15 dates.
        headerDates(row, query.period.from + half * perRow, std::min(perRow, count - half * perRow));
    };
    if (sharedHeader)
        header("銀行", 0);
    for (const AccountFlows& account : fundFlows(data, query)) {
        Decimal balance = account.opening.rounded(0);
        // The iterator lives outside the loop over the halves, as does the balance, so the second
        // half carries on where the first one stopped.
        auto flow = account.flows.begin();
        for (int half = 0; half * perRow < count; ++half) {
            if (!sharedHeader)
                header(account.baabbr, half);
            Row& row = rows.add().set(accname, account.baabbr).set(rowkind, 2);
            // The opening balance is shown in the first row only; a later row follows on from the
            // last day above it.
            if (half == 0)
                row.set(firstamt, amountText(balance));
            for (int i = 0; i < perRow && half * perRow + i < count; ++i) {
                const Date day = query.period.from + half * perRow + i;
                // Takes in all movements of the day before its balance is written, and a day
                // without any repeats the balance before it. This works because the movements are
                // sorted and none lies before the first day.
                for (; flow != account.flows.end() && flow->date == day; ++flow)
                    balance += flow->in() ? flow->amount : -flow->amount;
                row.set(days()[i], amountText(balance));
            }
        }
    }
    return rows;
}

ResultSet forecastLines(DataFolder& data, const Panel& filters) {
    const Range<Date> period = filters[filter::period];
    const Range<Text> itemCodes = filters[filter::items];
    const Text accno = filters[filter::account].trimmed();
    const int side = filters.option(filter::side), realised = filters.option(filter::realised);
    // A side or state of 3 sets no condition. State 1 takes lines whose mark is not 0, and state 2
    // those whose mark is not 1.
    const auto wanted = [&](const Row& line) {
        const Decimal done = line[pcashitem.clsmark];
        return period.contains(line[pcashitem.datadate]) && itemCodes.contains(line[pcashitem.itemno]) &&
               filter::admits(accno, line, pcashitem.accno) && (side != 1 || !line[pcashitem.pricea].isZero()) &&
               (side != 2 || !line[pcashitem.priceb].isZero()) && (realised != 1 || done != 0) &&
               (realised != 2 || done != 1);
    };
    const NameOf names[] = {{pcashitem.itemno, items.itemno, items.itemname},
                            {pcashitem.accno, account.accno, account.accname},
                            {pcashitem.ctmno, ctm.ctmno, ctm.ctmname},
                            {pcashitem.supno, sup.supno, sup.supname}};
    ResultSet lines = data.read([&](Reader& db) {
        // The shape is widened by the four name columns, which stay unset until the loop below
        // fills them.
        ResultSet found(pcashitem.shape().with({items.itemname, account.accname, ctm.ctmname, sup.supname}));
        for (const Row& line : db.all(pcashitem)) {
            if (wanted(line))
                found.add(line);
        }
        // The names are fetched once per master table, not once per line. Lines with a blank code
        // keep a blank name.
        for (const auto& [code, masterCode, name] : names) {
            const Names known = db.names(masterCode, name);
            for (Row& line : found.rows()) {
                if (const Text key = line[code]; !key.empty())
                    line.set(name, known(key));
            }
        }
        return found;
    });
    // Within a day the lines stay together by document, in the order of their line numbers.
    lines.sortBy({pcashitem.datadate, pcashitem.tradeno, pcashitem.line_no});
    return lines;
}

} // namespace revoz
