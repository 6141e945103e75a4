#include "shell/rules/balances.h"

#include "schema/ck.h"

namespace revoz {

void rebuildBalances(DataFolder& data, const std::function<void(const Text& code)>& atAccount) {
    data.write([&](Transaction& db) {
        std::unordered_map<Text, Decimal> totals;
        for (const Row& line : db.all(bkioitem))
            totals[line[bkioitem.accno]] += line[bkioitem.pricea] - line[bkioitem.priceb];

        for (const Row& row : db.all(account).toVector()) {
            atAccount(row[account.accno]);
            // Of two accounts with one code, the first has the money.
            const Decimal total = std::exchange(totals[row[account.accno]], Decimal());
            db.update(account, row.id(), [&](Row& stored) { stored.set(account.cash, total); });
        }
    });
}

} // namespace revoz
