/*
 * Finds the parties that match a caller, keeps their telephone lists, adds new parties, and stores
 * and lists the messages left. Customers and suppliers share this code: kind.own() turns a
 * customer's field handle into the one for the kind at hand. Where the two differ, the kind is
 * compared by address with `customers`, so it must be passed as that very object.
 */
#include "contacts/rules/call_handling.h"

#include "contacts/rules/messages.h"

#include <algorithm>

namespace revoz {

ResultSet searchParties(Reader& db, const PartnerKind& kind, const PartySearch& search) {
    ResultSet found(kind.table().shape());
    // With no criterion the result is empty, not the whole table.
    if (search.code.empty() && search.name.empty() && search.phone.empty() && search.address.empty())
        return found;
    for (const Row& row : db.all(kind.table())) {
        const auto phoneHolds = [&] {
            for (const TextField& field : {ctm.tel1, ctm.tel2, ctm.tellist})
                if (row[kind.own(field)].contains(search.phone))
                    return true;
            return false;
        };
        // An empty criterion restricts nothing, and those filled must all hold. The code has to be
        // equal; name, telephone and address need only contain the text, the telephone in any one
        // of three fields.
        if ((search.code.empty() || row[kind.code] == search.code) &&
            (search.name.empty() || row[kind.name].contains(search.name)) && (search.phone.empty() || phoneHolds()) &&
            (search.address.empty() || row[kind.own(ctm.addressc)].contains(search.address)))
            found.add(row);
    }
    found.sortBy({kind.code});
    return found;
}

// The result ends in a comma, ready for the next number: "A" and "B" give "A,B,", "A," and "B"
// give the same, and an empty group with "B" gives "B,".
Text joinedPhoneGroup(const Text& group, const Text& number) {
    std::string joined = group.trimmed().bytes();
    if (!joined.empty() && joined.back() != ',')
        joined += ',';
    return Text::fromBytes(joined + number.trimmed().bytes() + ',');
}

// False when the code is not on file; nothing is written then.
bool addToPhoneGroup(DataFolder& data, const PartnerKind& kind, const Text& code, const Text& number) {
    return data.write([&](Transaction& db) {
        const std::optional<Row> party = db.find(kind.code, code);
        if (!party)
            return false;
        const TextField group = kind.own(ctm.tellist);
        db.update(kind.table(), party->id(), [&](Row& row) { row.set(group, joinedPhoneGroup(row[group], number)); });
        return true;
    });
}

// False when the code is already taken. The check and the append share one transaction.
bool addParty(DataFolder& data, const PartnerKind& kind, const Row& party) {
    return data.write([&](Transaction& db) {
        if (db.find(kind.code, party[kind.code]))
            return false;
        db.append(kind.table(), party);
        return true;
    });
}

// The first failing check decides, and null means the message may be left. The result points to a
// shared message object that the caller does not own.
const Message* messageRefusal(const Marks& marks, const Text& text, const Text& staff) {
    if (numberingMode(marks, messageRecords) == '1')
        return &msg::messageNeedsSerialNumbers;
    if (text.trimmed().empty())
        return &msg::messageTextMissing;
    if (staff.trimmed().empty())
        return &msg::messageStaffMissing;
    return nullptr;
}

// Returns nothing under typed numbering, before a number is taken. PeriodFull from nextNumber is
// not caught here and reaches the caller.
std::optional<Text> leaveMessage(DataFolder& data, const Marks& marks, const LeftMessage& message,
                                 const QDateTime& now) {
    const Date today = Date::fromJulian(now.date().toJulianDay());
    if (numberingMode(marks, messageRecords) == '1')
        return std::nullopt;
    const Text number = nextNumber(data, marks, messageRecords, today, NumberMode::Take);
    data.write([&](Transaction& db) {
        Row record = svevent.blankRow()
                         .set(svevent.tradeno, number)
                         .set(svevent.salesno, message.staff)
                         .set(svevent.svokdate, message.replyBy)
                         .set(svevent.askmemo, message.text)
                         .set(svevent.ctmname, message.name)
                         .set(svevent.tradedate, today)
                         .set(svevent.tradetime, Text(now.toString("HH:mm")))
                         .set(svevent.address, message.address.value_or(Text()))
                         .set(svevent.tel, message.tel);
        // Without a kind the record keeps just what the caller gave. A code not on file is still
        // stored, with the typed details.
        if (const PartnerKind* kind = message.kind) {
            record.set(kind == &customers ? svevent.ctmno : svevent.supno, message.code);
            if (const std::optional<Row> party = db.find(kind->code, message.code)) {
                const Row& found = *party;
                // A customer's stored address goes before the one typed; a supplier's typed one stays.
                if (kind == &customers || !message.address)
                    record.set(svevent.address, found[kind->own(ctm.addressc)]);
                // For both kinds the telephone on file replaces the one given in the message.
                record.set(svevent.tel, found[kind->own(ctm.tel1)])
                    .set(svevent.fax, found[kind->own(ctm.fax1)])
                    .set(svevent.attention, found[kind->own(ctm.attention)])
                    .set(svevent.email, found[kind->own(ctm.email)]);
            }
        }
        db.append(svevent, record);
    });
    return number;
}

ResultSet partyMessages(Reader& db, const PartnerKind& kind, const Text& code) {
    ResultSet found(svevent.shape());
    for (const Row& row : db.matching(&kind == &customers ? svevent.ctmno : svevent.supno, code))
        found.add(row);
    // Newest date first, by swapping a and b. Messages of one day keep the order in which they
    // were read, as the time is not compared.
    std::ranges::stable_sort(found.rows(),
                             [](const Row& a, const Row& b) { return b[svevent.tradedate] < a[svevent.tradedate]; });
    return found;
}

} // namespace revoz
