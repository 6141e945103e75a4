// What a save and a delete of a deposit and withdrawal document write. Each runs inside one write transaction, under
// the one data lock: the document, its lines and the balances they move are stored together, and no other
// workstation's save comes between the reading and the writing. So every save and every delete moves each account's
// `cash` by exactly the change in its stored lines.
#pragma once

#include "framework/rules/document_save.h"

namespace revoz {

using BankDocument = DocumentEdit;

/// A row that nothing was typed into: no date, no summary, no amount. Only such a row is left out of a save.
bool isBlankBankLine(const Row& line);

/// Numbers the lines 1, 2, 3 ... by position when a number is 0 or stands twice; otherwise keeps them as typed.
void numberLines(std::vector<Row>& lines, const NumberField& lineNumber);

/// Adds each code's change to `cash` of the first account of that code, and writes nothing else. Blank codes and codes
/// that name no account move nothing. Throws ValueTooWide when a balance would not fit.
void moveBalances(Transaction& db, const std::map<Text, Decimal>& changes);

/// Drops the lines with nothing typed in, and writes what the clerk changed (saveDocument): every line then carries
/// the head's number and account. Each account's `cash` moves by the change that the save made to the stored lines
/// of the document, other workstations' lines included. Returns the head's row. Throws DuplicateKey when a new
/// document's number is in use, Conflict when the document is gone or a changed line was removed meanwhile,
/// ValueTooWide when a balance would not fit.
RowId saveBankDocument(Transaction& db, const Context& context, BankDocument document);

/// Deletes the document and the lines stored under its number, and takes those lines off the balances. Throws Conflict
/// when the document is gone, and then changes nothing.
void deleteBankDocument(Transaction& db, RowId head);

} // namespace revoz
