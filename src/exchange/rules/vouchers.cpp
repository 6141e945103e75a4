#include "exchange/rules/vouchers.h"

#include "exchange/rules/outside_tables.h"

namespace revoz {
namespace {

// The fields of the ledger's tables that a voucher fills; the tables can have more, and wider ones.
const TextField accno("accno", 10);
const DateField accdate("accdate");
const DateField indate("indate");
const NumberField tpricea("tpricea", 14, 4);
const NumberField tpriceb("tpriceb", 14, 4);
const NumberField pno("pno", 3);
const TextField memo("memo", 50);
const NumberField lineNo("line_no", 5, 1);
const TextField itemno("itemno", 8);
const NumberField pricea("pricea", 14, 4);
const NumberField priceb("priceb", 14, 4);

Text memoOf(const Marks& marks, const VoucherKind& kind, const Row& cheque) {
    const QString text = "票號:" + cheque[kind.side->checkno].trimmed().str() + ' ' + kind.memoDateWord +
                         cheque[kind.date()].format(marks.dateStyle()) + ' ' + kind.partners().word + ':' +
                         cheque[kind.partners().name].trimmed().str();
    return Text(text).cut(voucher::remnote.width);
}

/// A voucher number or an item code is never cut: a cut one would name another voucher or item.
void setWhole(const FreeTable& table, Row& row, const TextField& field, const Text& code) {
    const Column& column = table.shape().column(field);
    if (column.type != FieldType::Text || column.width < code.width())
        throw FileDamaged(table.path(), "欄位" + field.name() + "容不下" + code.str().toStdString());
    row.setAt(column, code);
}

/// The decimals of the amount fields of both tables: an amount rounded to the fewest of them is stored alike in the
/// head and in both lines, so that every voucher balances.
int amountDecimals(const FreeTable& acc, const FreeTable& acitem) {
    int decimals = 4;
    for (const auto& [table, fields] : {std::pair(&acc, std::vector{tpricea, tpriceb}), {&acitem, {pricea, priceb}}}) {
        for (const NumberField& field : fields) {
            const Column& column = table->shape().column(field);
            if (column.type == FieldType::Number)
                decimals = std::min(decimals, column.decimals);
            else if (column.type == FieldType::Integer)
                decimals = 0;
        }
    }
    return decimals;
}

/// One run's vouchers, put together in the shapes of the ledger's own tables.
struct Vouchers {
    std::vector<Row> heads;
    std::vector<Row> lines; ///< two for each head, in the same order
    std::vector<Numbering> numberings;

    void number(FreeTable& acc, FreeTable& acitem, const std::vector<Text>& numbers) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            setWhole(acc, heads[i], accno, numbers[i]);
            setWhole(acitem, lines[2 * i], accno, numbers[i]);
            setWhole(acitem, lines[2 * i + 1], accno, numbers[i]);
        }
    }
};

Vouchers compose(FreeTable& acc, FreeTable& acitem, const Marks& marks, const VoucherKind& kind,
                 const std::vector<Row>& cheques, const VoucherRun& run) {
    Vouchers made;
    const int decimals = amountDecimals(acc, acitem);
    for (const Row& cheque : cheques) {
        if (run.onEach)
            run.onEach(cheque);
        const Date date = voucherDate(kind, cheque, run);
        if (date.empty())
            throw Error("請輸入傳票日期");
        const std::optional<Numbering> numbering = voucherNumbering(marks, date);
        if (!numbering)
            throw Error("傳票編號不可自行輸入,請至系統參數重新設定");
        const Decimal amount = cheque[checkin.amount].rounded(decimals);
        const Text remark = cheque[voucher::remnote].trimmed();
        Row& head = made.heads.emplace_back(acc.shape());
        head.set(accdate, date).set(indate, run.today).set(tpricea, amount).set(tpriceb, amount).set(pno, 1);
        head.set(memo, remark);
        for (const auto& [line, item, price] : {std::tuple(1, run.debit, pricea), std::tuple(2, run.credit, priceb)}) {
            Row& row = made.lines.emplace_back(acitem.shape());
            row.set(accdate, date).set(lineNo, line).set(price, amount).set(memo, remark);
            setWhole(acitem, row, itemno, item);
        }
        made.numberings.push_back(*numbering);
    }
    // A number of the same length tells now whether the real ones will fit.
    made.number(acc, acitem, std::vector<Text>(cheques.size(), made.numberings.front().number(1)));
    return made;
}

} // namespace

ResultSet voucherCheques(DataFolder& data, const Marks& marks, const VoucherKind& kind, const VoucherFilter& filter) {
    const Register& side = *kind.side;
    ResultSet found = data.read([&](Reader& db) {
        ResultSet found(side.withNames({voucher::remnote, voucher::tranmk}));
        for (const Row& cheque : db.between(kind.date(), filter.period)) {
            if ((!kind.cashings || cheque[checkin.outchk] == 2) &&
                (filter.partner.empty() || cheque[side.partners.code] == filter.partner) &&
                (filter.account.empty() || cheque[checkin.accno] == filter.account))
                found.add(cheque);
        }
        fillNames(db, side, found);
        return found;
    });
    found.sortBy({side.checkno});
    for (Row& line : found.rows())
        line.set(voucher::tranmk, 1).set(voucher::remnote, memoOf(marks, kind, line));
    return found;
}

std::optional<std::pair<Text, Text>> voucherItems(const Marks& marks, const VoucherKind& kind) {
    const Mark debit = mark::voucherItems[2 * kind.items], credit = mark::voucherItems[2 * kind.items + 1];
    if (marks.text(debit).empty() || marks.text(credit).empty())
        return std::nullopt;
    const auto asStored = [&](Mark place) { return Text::fromBytes(marks.getmark(place.start, place.width)); };
    return std::pair(asStored(debit), asStored(credit));
}

Date voucherDate(const VoucherKind& kind, const Row& cheque, const VoucherRun& run) {
    return run.date ? *run.date : cheque[kind.date()];
}

Exported exportVouchers(const Path& ledger, const Marks& marks, const VoucherKind& kind,
                        const std::vector<Row>& cheques, const VoucherRun& run) {
    if (cheques.empty())
        return {};
    FreeTable acc(outsideTable(ledger, "acc"), FreeTable::Access::Write);
    FreeTable acitem(outsideTable(ledger, "acitem"), FreeTable::Access::Write);
    FreeTable seqno(outsideTable(ledger, "seqno"), FreeTable::Access::Write);
    Vouchers vouchers = compose(acc, acitem, marks, kind, cheques, run);

    // The ledger has no transaction of ours, so the order of the writes keeps it whole. Both voucher tables stay
    // locked for the whole run, so nobody appends behind our rows. The lines go first and the heads last, each table
    // in one append that counts its rows only once they are all on disk: a run that dies anywhere leaves at worst
    // lines without a head, never a head without its lines. When the heads fail, the lines are taken back, and the
    // ledger's rows are as they were; only the numbers taken stay used.
    const WholeTableLock linesHeld(acitem, run.stillLocked);
    const WholeTableLock headsHeld(acc, run.stillLocked);
    const std::set<Text> used = numbersInUse(acc);
    vouchers.number(
        acc, acitem,
        takeVoucherNumbers(
            seqno, vouchers.numberings, [&](const Text& number) { return used.contains(number); }, run.stillLocked));
    const std::uint32_t firstLine = acitem.append(vouchers.lines);
    try {
        acc.append(vouchers.heads);
    } catch (...) {
        acitem.truncateFrom(firstLine);
        throw;
    }
    return {int(cheques.size()), acc.hasOutsideIndex() || acitem.hasOutsideIndex() || seqno.hasOutsideIndex()};
}

} // namespace revoz
