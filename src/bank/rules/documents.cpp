#include "bank/rules/documents.h"

#include "framework/rules/record_logic.h"
#include "schema/ck.h"

#include <set>

namespace revoz {
namespace {

Decimal netOf(const Row& line) {
    return line[bkioitem.pricea] - line[bkioitem.priceb];
}

/// Removes the lines stored under the number, and notes what they had moved.
void takeOffStoredLines(Transaction& db, const Text& number, std::map<Text, Decimal>& changes) {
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
        if (code.empty() || change == 0)
            continue;
        if (const std::optional<Row> first = db.find(account.accno, code))
            db.update(account, first->id(), [by = change](Row& row) { row.set(account.cash, row[account.cash] + by); });
    }
}

RowId saveBankDocument(Transaction& db, const Context& context, BankDocument document) {
    const Row& head = document.head;
    const Text number = head[bankio.tradeno];
    const bool adding = !head.id();
    std::map<Text, Decimal> changes;
    if (adding && db.find(bankio.tradeno, number))
        throw DuplicateKey(context);
    if (!adding) {
        if (!db.fetch(bankio, head.id()))
            throw Conflict(bankio);
        takeOffStoredLines(db, number, changes);
    }

    std::erase_if(document.lines, isBlankBankLine);
    numberLines(document.lines, bkioitem.line_no);
    for (Row& line : document.lines) {
        line.set(bkioitem.tradeno, number).set(bkioitem.accno, head[bankio.accno]);
        changes[head[bankio.accno]] += netOf(line);
        db.append(bkioitem, line);
    }
    moveBalances(db, changes);

    if (adding)
        return db.append(bankio, head);
    db.update(bankio, head.id(), [&](Row& stored) {
        for (const Column& column : bankio.shape().columns())
            stored.copyAt(column, head, head.shape().column(column));
    });
    return head.id();
}

void deleteBankDocument(Transaction& db, RowId head) {
    const std::optional<Row> stored = db.fetch(bankio, head);
    if (!stored)
        throw Conflict(bankio);
    std::map<Text, Decimal> changes;
    takeOffStoredLines(db, (*stored)[bankio.tradeno], changes);
    moveBalances(db, changes);
    db.remove(bankio, head);
}

} // namespace revoz
