/*
 * Widens a cheque's row by a partner name and an account name, and fills both through code-to-name
 * lookups that are made once for the whole result set.
 */
#include "cheques/rules/register.h"

namespace revoz {

// `more` comes after the two names.
Shape Register::withNames(const std::vector<AnyField>& more) const {
    return table().shape().with({partners.name, account.accname}).with(more);
}

void fillNames(Reader& db, const Register& side, ResultSet& cheques) {
    const Names partnerNames = db.names(side.partners.code, side.partners.name);
    const Names accountNames = db.names(account.accno, account.accname);
    for (Row& cheque : cheques.rows()) {
        cheque.set(side.partners.name, partnerNames(cheque[side.partners.code]));
        cheque.set(account.accname, accountNames(cheque[account.accno]));
    }
}

} // namespace revoz
