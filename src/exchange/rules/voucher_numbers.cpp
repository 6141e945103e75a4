/*
 * Issues voucher numbers from the ledger's counter table. getgaccno either previews the next
 * number or takes one; takeVoucherNumbers takes several under a single lock, skips numbers that
 * vouchers already use, and stores one new counter for each period. The lock must come before the
 * counters and vouchers are read, or two stations could issue the same number.
 */
#include "exchange/rules/voucher_numbers.h"

#include "exchange/rules/outside_tables.h"
#include "platform/os/waiting.h"

namespace revoz {
namespace {

const TextField counter("seqno", 10);
const TextField voucherNumber("accno", 10);

/// The counter field must hold a whole counter value, or the counter would be stored cut.
void requireCounterField(const FreeTable& counters, const Numbering& numbering) {
    const Column* column = counters.shape().find(counter);
    if (!column || column->type != FieldType::Text)
        throw FileDamaged(counters.path(), "找不到欄位seqno");
    // A period key of 6 characters with 4 serial digits, for example, needs a width of 10.
    if (column->width < int(numbering.periodKey.size()) + numbering.serialDigits)
        throw FileDamaged(counters.path(), "欄位seqno容不下單號");
}

/// Where a period stands during one take.
struct Period {
    std::optional<Row> row; ///< the one holding its greatest counter; none for a new period
    int last = 0;
};

} // namespace

std::optional<Numbering> voucherNumbering(const Marks& marks, Date date) {
    const char scheme = marks.at(mark::voucherNumbering);
    // Any other scheme yields no numbering, so the caller has to deal with an empty result before
    // asking for numbers.
    if (scheme != '0' && scheme != '2' && scheme != '3')
        return std::nullopt;
    return documentNumbering(marks, scheme, date, "A");
}

WholeTableLock::WholeTableLock(FreeTable& table, const std::function<void()>& stillLocked) : table_(table) {
    // Tries again after each spell of waiting, without limit. The way to give up is for
    // stillLocked to throw; without that function the wait lasts until the lock is free.
    while (!waitUntil([&] { return table.tryLockFile(); }, FreeTable::patience)) {
        if (stillLocked)
            stillLocked();
    }
}

std::set<Text> numbersInUse(FreeTable& vouchers) {
    std::set<Text> numbers;
    for (const Row& row : vouchers.rows())
        numbers.insert(row[voucherNumber]);
    return numbers;
}

std::vector<Text> takeVoucherNumbers(FreeTable& counters, const std::vector<Numbering>& numberings,
                                     const std::function<bool(const Text&)>& inUse,
                                     const std::function<void()>& stillLocked) {
    // Every numbering is checked before the lock and the first write, so an unfit counter field
    // leaves the table unchanged.
    for (const Numbering& numbering : numberings)
        requireCounterField(counters, numbering);
    const WholeTableLock held(counters, stillLocked);

    // The counter moves past every number this run takes, so none of them is probed twice.
    std::map<std::string, Period> periods;
    std::vector<Text> taken;
    for (const Numbering& numbering : numberings) {
        auto [place, isNew] = periods.try_emplace(numbering.periodKey);
        // The table is searched once for each period; later numberings of it go on from the serial
        // kept in memory.
        if (isNew)
            std::tie(place->second.row, place->second.last) = lastIssued(counters.rows(), counter, numbering);
        // If the last counter is 7 and no number is in use, two numberings of one period get 8 and
        // 9, and just 9 is stored.
        const int serial = numbering.firstFree(place->second.last + 1, inUse);
        place->second.last = serial;
        taken.push_back(numbering.number(serial));
    }

    std::vector<Row> added;
    for (const auto& [key, period] : periods) {
        // Any numbering of the period will do for writing its counter, and one is always found
        // because the keys came from this list.
        const Numbering& numbering = *std::ranges::find(numberings, key, &Numbering::periodKey);
        const Text value = numbering.counterValue(period.last);
        if (period.row)
            counters.update(Row(*period.row).set(counter, value));
        else
            added.push_back(Row(counters.shape()).set(counter, value));
    }
    if (!added.empty())
        counters.append(added);
    // The numbers stand in the order of the numberings, so a caller can pair them by position.
    return taken;
}

Text getgaccno(const Path& ledger, const Numbering& numbering, NumberMode mode,
               const std::function<void()>& stillLocked) {
    if (mode == NumberMode::Preview) {
        FreeTable counters(outsideTable(ledger, "seqno"));
        requireCounterField(counters, numbering);
        // A preview changes no counter and does not look at the vouchers, so the number taken
        // later can be a different one.
        return numbering.number(lastIssued(counters.rows(), counter, numbering).second + 1);
    }
    FreeTable vouchers(outsideTable(ledger, "acc"));
    FreeTable counters(outsideTable(ledger, "seqno"), FreeTable::Access::Write);
    std::optional<std::set<Text>> used; // read under the counter's lock, so that it sees every voucher numbered before
    const auto inUse = [&](const Text& number) {
        // Read at the first probe and kept for the following ones, so the voucher table is gone
        // through once at most.
        if (!used)
            used = numbersInUse(vouchers);
        return used->contains(number);
    };
    return takeVoucherNumbers(counters, {numbering}, inUse, stillLocked).front();
}

} // namespace revoz
