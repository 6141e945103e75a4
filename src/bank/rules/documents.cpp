/*
 * Keeps account balances in step with the stored document lines by working with differences. A
 * save sums the stored lines by account before and after writing, and a delete sums the lines it
 * removes. The changes gather in a map by account code, which moveBalances applies in the same
 * transaction.
 */
#include "bank/rules/documents.h"

#include "schema/ck.h"

#include <set>

namespace revoz {
namespace {

// Deposits raise the balance and withdrawals lower it: 500 in and 200 out give 300.
Decimal netOf(const Row& line) {
    return line[bkioitem.pricea] - line[bkioitem.priceb];
}

/// What the lines stored under the number move, by account.
std::map<Text, Decimal> netsOfLines(Reader& db, const Text& number) {
    std::map<Text, Decimal> nets;
    for (const Row& stored : db.matching(bkioitem.tradeno, number))
        nets[stored[bkioitem.accno]] += netOf(stored);
    return nets;
}

/// Removes the lines stored under the number, and notes what they had moved.
void takeOffStoredLines(Transaction& db, const Text& number, std::map<Text, Decimal>& changes) {
    // The matches are copied out first, because the loop removes the rows it goes through.
    for (const Row& stored : db.matching(bkioitem.tradeno, number).toVector()) {
        changes[stored[bkioitem.accno]] -= netOf(stored);
        db.remove(bkioitem, stored.id());
    }
}

} // namespace

bool isBlankBankLine(const Row& line) {
    return line[bkioitem.datadate].empty() && line[bkioitem.bkmemo].empty() && line[bkioitem.pricea] == 0 &&
           line[bkioitem.priceb] == 0;
}

void numberLines(std::vector<Row>& lines, const NumberField& lineNumber) {
    std::set<Decimal> seen;
    // The check stops at the first 0 or repeat. So 5, 3 stays as typed, while 1, 2, 2 becomes 1,
    // 2, 3.
    const bool keep = std::ranges::all_of(lines, [&](const Row& line) {
        const Decimal number = line[lineNumber];
        return number != 0 && seen.insert(number).second;
    });
    if (keep)
        return;
    for (std::size_t at = 0; at < lines.size(); ++at)
        lines[at].set(lineNumber, int(at + 1));
}

void moveBalances(Transaction& db, const std::map<Text, Decimal>& changes) {
    for (const auto& [code, change] : changes) {
        // A change of 0 arises when a save leaves an account's net as it was, and no row is then
        // written.
        if (code.empty() || change == 0)
            continue;
        if (const std::optional<Row> first = db.find(account.accno, code))
            db.update(account, first->id(), [by = change](Row& row) { row.set(account.cash, row[account.cash] + by); });
    }
}

RowId saveBankDocument(Transaction& db, const Context& context, BankDocument document) {
    static const DocumentLines kind{{{bankio.tradeno, bkioitem.tradeno}, {bankio.accno, bkioitem.accno}},
                                    bkioitem.line_no};
    // Blank lines go before the numbering, so they use up no number.
    std::erase_if(document.lines, isBlankBankLine);
    numberLines(document.lines, bkioitem.line_no);
    const Text number = document.head[bankio.tradeno];
    std::map<Text, Decimal> changes;
    // The old nets must be read before saveDocument replaces the lines. If a net of 300 becomes
    // 450, the account moves by 150; if the head's account changes instead, the old one loses 300
    // and the new one gains it.
    for (const auto& [code, net] : netsOfLines(db, number))
        changes[code] -= net;
    const RowId head = saveDocument(db, context, kind, document);
    for (const auto& [code, net] : netsOfLines(db, number))
        changes[code] += net;
    moveBalances(db, changes);
    return head;
}

void deleteBankDocument(Transaction& db, RowId head) {
    const std::optional<Row> stored = db.fetch(bankio, head);
    if (!stored)
        throw Conflict(bankio);
    std::map<Text, Decimal> changes;
    // The number comes from the stored head, not from the screen.
    takeOffStoredLines(db, (*stored)[bankio.tradeno], changes);
    moveBalances(db, changes);
    db.remove(bankio, head);
}

} // namespace revoz
