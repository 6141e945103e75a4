// The windows that list what a query found have rows only when they are handed some.
#include "tour.h"

#include "cheques/rules/cheque_search.h"

namespace revoz {
namespace {

Stop listingAll(const Register& side, const std::vector<AnyField>& more) {
    return {.arguments = [&side, more](Office& office) {
        ResultSet all = office.app.data.read([&](Reader& db) { return findCheques(db, side, {}, more); });
        return Arguments{.given = Listing{std::make_shared<ResultSet>(std::move(all))}};
    }};
}

const AddStop lookchkin("lookchkin", listingAll(receivable, {}));
const AddStop lookchkout("lookchkout", listingAll(payable, {checkout.chksname}));

} // namespace
} // namespace revoz
