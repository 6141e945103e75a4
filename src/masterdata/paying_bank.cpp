#include "masterdata/paying_bank.h"

#include "schema/ck.h"

namespace revoz {

std::optional<Row> pickListedBank(Workspace& app, Text* searched) {
    const std::optional<Text> code = app.open("tbanksfmt", {.extra = searched ? std::any(searched) : std::any()});
    return code ? app.data.find(tbank.bankno, *code) : std::nullopt;
}

Text pickPayingBank(Workspace& app) {
    Text cBankname;
    const std::optional<Row> bank = pickListedBank(app, &cBankname);
    return bank ? (*bank)[tbank.bankname] : cBankname;
}

} // namespace revoz
