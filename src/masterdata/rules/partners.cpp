/*
 * Serves customers and suppliers with the same code, steered by a PartnerKind. Rows of both tables
 * are read through the `ctm` fields; code and name, which are called differently, come from the
 * kind.
 */
#include "masterdata/rules/partners.h"

namespace revoz {

// Replaces only the column description within the copy, so the result is still a TextField but
// belongs to this kind's table.
TextField PartnerKind::own(const TextField& field) const {
    TextField found = field;
    static_cast<AnyField&>(found) = table().shape().column(field);
    return found;
}

void copyPartner(const PartnerKind& kind, const Row& source, Row& target) {
    const auto copy = [&](std::initializer_list<AnyField> fields) {
        for (const AnyField& field : fields)
            target.setValue(field, source.value(field));
    };
    copy({kind.name,     ctm.addressr,  ctm.addressc,  ctm.addresss, ctm.email,   ctm.tel1,     ctm.tel2,
          ctm.fax1,      ctm.fax2,      ctm.paytype,   ctm.payday,   ctm.debtday, ctm.rem,      ctm.idno,
          ctm.shortname, ctm.president, ctm.attention, ctm.mobtel,   ctm.credit,  ctm.countryno});
    // The kind is recognised by the identity of its table. The fields in each branch are copied
    // for that kind alone.
    if (&kind.table() == &ctm)
        copy({ctm.addresss2, ctm.addresss3, ctm.outside, ctm.taccount, ctm.areano, ctm.placeno, ctm.discrate});
    else
        copy({sup.curtype});
}

ResultSet dialList(const Row& partner) {
    static const TextField tel("tel", 30), rem("rem", 30);
    std::string numbers;
    for (const TextField& field : {ctm.tel1, ctm.tel2, ctm.mobtel}) {
        // Each number is closed by a comma, which the loop below relies on: "A,B," gives the rows
        // A and B. Blank numbers are skipped, or they would become empty rows.
        if (const Text number = partner[field].trimmed(); !number.empty())
            numbers += number.bytes() + ',';
    }
    numbers += partner[ctm.tellist].trimmed().bytes();

    ResultSet list({tel, rem});
    // A comma is never the second byte of a Chinese character.
    for (std::size_t start = 0, comma; (comma = numbers.find(',', start)) != std::string::npos; start = comma + 1)
        list.add().set(tel, Text::fromBytes(numbers.substr(start, comma - start)));
    return list;
}

Text postalCodeOf(const Text& address) {
    const Text code = address.cut(3);
    // "100台北市" gives "100", while a text shorter than three, one with another character among the
    // first three, or "000" gives nothing.
    const bool digits = code.width() == 3 && code.bytes().find_first_not_of("0123456789") == std::string::npos;
    return digits && code != "000" ? code : Text();
}

ResultSet partnerList(DataFolder& data, const PartnerKind& kind, const Range<Text>& codes, const Text& addressPart) {
    ResultSet partners = data.read([&](Reader& db) {
        ResultSet found(kind.table().shape());
        for (const Row& partner : db.between(kind.code, codes)) {
            if (addressPart.empty() || partner[ctm.addressc].contains(addressPart))
                found.add(partner);
        }
        return found;
    });
    // Sorted after the read, so the order does not depend on how db.between delivers the rows.
    partners.sortBy({kind.code});
    return partners;
}

} // namespace revoz
