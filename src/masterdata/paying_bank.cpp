/*
 * Opens the bank query and turns its answer into a stored row or a plain name. pickPayingBank
 * builds on pickListedBank and falls back on the searched name when no row comes back.
 */
#include "masterdata/paying_bank.h"

#include "masterdata/contracts.h"
#include "schema/ck.h"

namespace revoz {

std::optional<Row> pickListedBank(Workspace& app, Text* searched) {
    const std::optional<BankFound> found = app.open(bankQuery, {});
    if (found && searched)
        *searched = found->searched;
    return found && found->code ? app.data.find(tbank.bankno, *found->code) : std::nullopt;
}

// Without an answer from the query the name was never filled, and the result is empty.
Text pickPayingBank(Workspace& app) {
    Text cBankname;
    const std::optional<Row> bank = pickListedBank(app, &cBankname);
    return bank ? (*bank)[tbank.bankname] : cBankname;
}

} // namespace revoz
