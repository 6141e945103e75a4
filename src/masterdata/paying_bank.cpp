#include "masterdata/paying_bank.h"

#include "schema/ck.h"

namespace revoz {

Text pickPayingBank(Workspace& app) {
    Text cBankname;
    const std::optional<Text> code = app.open("tbanksfmt", {.extra = &cBankname});
    const std::optional<Row> bank = code ? app.data.find(tbank.bankno, *code) : std::nullopt;
    return bank ? (*bank)[tbank.bankname] : cBankname;
}

} // namespace revoz
