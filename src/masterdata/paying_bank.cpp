#include "masterdata/paying_bank.h"

#include "core/lookups.h"
#include "schema/ck.h"

namespace revoz {

Text pickPayingBank(Workspace& app) {
    const Text code = app.open("tbanksfmt").value_or(Text());
    return code.empty() ? Text() : getfldname(app.data, code, tbank.bankno, tbank.bankname);
}

} // namespace revoz
