/*
 * Searches, lets the user pick from the matches, and reads the picked party from file again by its
 * code.
 */
#include "contacts/party_search.h"

#include "contacts/rules/messages.h"

namespace revoz {

std::optional<Row> chooseParty(Workspace& app, const PartnerKind& kind, const PartySearch& search) {
    ResultSet found = app.data.read([&](Reader& db) { return searchParties(db, kind, search); });
    if (found.empty()) {
        app.say(msg::callerNotFound);
        return std::nullopt;
    }
    // The kind is told by its address, so callers must pass the `customers` object itself, not a
    // copy.
    const std::optional<Text> chosen = app.open(&kind == &customers ? "lookctm" : "looksup",
                                                {.given = Listing{std::make_shared<ResultSet>(std::move(found))}});
    // The customers' window answers blanks when it is quit, the suppliers' "NOSHOW".
    if (!chosen || chosen->trimmed().empty() || *chosen == "NOSHOW")
        return std::nullopt;
    return app.data.read([&](Reader& db) { return db.find(kind.code, *chosen); });
}

} // namespace revoz
