// What the unlisted-caller and leave-message windows write: a number added to a party's telephone group, a new
// party, and a message record.
#pragma once

#include "contacts/rules/numbers.h"
#include "core/messages.h"
#include "masterdata/rules/partners.h"

#include <QDateTime>

namespace revoz {

struct PartySearch {
    Text code; ///< the whole code
    Text name;
    Text phone; ///< as typed, dashes too, in the main, second and group numbers
    Text address;
};
/// Parties for which every box that is filled holds, in code order. None when all are blank.
ResultSet searchParties(Reader& db, const PartnerKind& kind, const PartySearch& search);

/// The group with "<number>," after it, and a comma between when the group's last entry lacks its own.
Text joinedPhoneGroup(const Text& group, const Text& number);
/// False when no party has the code.
bool addToPhoneGroup(DataFolder& data, const PartnerKind& kind, const Text& code, const Text& number);
/// A party with only these fields. False, with nothing written, when the code is on file.
bool addParty(DataFolder& data, const PartnerKind& kind, const Row& party);

struct LeftMessage {
    const PartnerKind* kind = nullptr; ///< null: for no party
    Text code;
    Text name;
    /// As typed: kept for a supplier on file too. None: the party's own, where it is on file.
    std::optional<Text> address;
    Text tel; ///< for a party not on file: the caller's number
    Text staff;
    Date replyBy;
    Text text;
};
/// Why no message can be left: typed numbers, no text or nobody to pass it to. Null when one can.
const Message* messageRefusal(const Marks& marks, const Text& text, const Text& staff);
/// A message record under a new number, with the contact data of the party of that code where there is one.
/// Nothing under typed numbers.
std::optional<Text> leaveMessage(DataFolder& data, const Marks& marks, const LeftMessage& message,
                                 const QDateTime& now);

/// The messages of the party with that code, the newest first; a supplier's never include a customer's.
ResultSet partyMessages(Reader& db, const PartnerKind& kind, const Text& code);

} // namespace revoz
