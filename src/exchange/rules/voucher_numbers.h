// Numbers of the general ledger's vouchers. The ledger package keeps its own counter table `seqno` and its voucher
// heads `acc` in its folder, so that the vouchers we write and those entered there draw on one sequence per period.
#pragma once

#include "core/context.h"
#include "core/document_numbers.h"
#include "platform/tables/free_table.h"

#include <set>

namespace revoz {

/// The period, prefix and serial of the voucher dated so; nothing under the typed scheme "1" or an unknown one.
std::optional<Numbering> voucherNumbering(const Marks& marks, Date date);

/// A whole-table lock of a table that other programs share, held for as long as this lives.
class WholeTableLock {
public:
    /// Waits for it; `stillLocked` runs after each failed wait.
    WholeTableLock(FreeTable& table, const std::function<void()>& stillLocked);
    WholeTableLock(const WholeTableLock&) = delete;
    ~WholeTableLock() { table_.unlock(); }

private:
    FreeTable& table_;
};
/// The numbers that the voucher heads carry.
std::set<Text> numbersInUse(FreeTable& vouchers);

/// Takes one number for each numbering, in order, under one lock of the counter table, skipping those `inUse` names,
/// and stores each period's last number before it lets go. Throws PeriodFull when a serial runs past its width, and
/// FileDamaged when the counter field is missing or too narrow.
std::vector<Text> takeVoucherNumbers(FreeTable& counters, const std::vector<Numbering>& numberings,
                                     const std::function<bool(const Text&)>& inUse,
                                     const std::function<void()>& stillLocked = {});

/// The period's next voucher number, from the tables in `ledger`. A preview locks, probes and stores nothing.
Text getgaccno(const Path& ledger, const Numbering& numbering, NumberMode mode,
               const std::function<void()>& stillLocked = {});

} // namespace revoz
