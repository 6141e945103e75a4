/*
 * Builds a list of party rows with an added tick column, then refreshes, ticks and prunes it in
 * memory. The tick exists only in the list's shape, and pruning keeps just the rows ticked 1.
 */
#include "contacts/rules/send_list.h"

#include "platform/tables/result_set.h"

#include <QRegularExpression>

#include <algorithm>

namespace revoz {
namespace {

const TextField* const copied[] = {&ctm.tel1, &ctm.fax1, &ctm.addressc, &ctm.mobtel, &ctm.email};

} // namespace

ResultSet sendList(DataFolder& data, const PartnerKind& kind, const SendFilters& filters) {
    ResultSet list(kind.table().shape().with({sendmark}));
    const ResultSet partners = partnerList(data, kind, filters.codes, filters.address.trimmed());
    for (const Row& partner : partners.rows()) {
        if (!filters.salesno.empty() && partner[kind.own(ctm.salesno)] != filters.salesno)
            continue;
        if (!filters.postalCode.empty() && partner[kind.own(ctm.areano)] != filters.postalCode)
            continue;
        list.add(partner).set(sendmark, 0);
    }
    return list;
}

bool refillSendRow(Reader& db, const PartnerKind& kind, Row& row) {
    const std::optional<Row> partner = db.find(kind.code, row[kind.code]);
    if (!partner)
        return false;
    row.set(kind.name, (*partner)[kind.name]);
    for (const TextField* field : copied)
        row.set(kind.own(*field), (*partner)[kind.own(*field)]);
    return true;
}

bool pruneSendList(ResultSet& list, const PartnerKind& kind, const TextField& needed) {
    const auto unwanted = [&](const Row& row) {
        return row[kind.code].trimmed().empty() || row[needed].trimmed().empty() || row[sendmark] != 1;
    };
    // Tested before anything is removed, since the rows could not be put back afterwards. An empty
    // list also ends here, as all_of holds for no rows.
    if (std::ranges::all_of(list.rows(), unwanted))
        return false;
    list.removeIf(unwanted);
    return true;
}

void tickAll(ResultSet& list) {
    if (list.empty())
        return;
    // The first row alone decides for all: ticks 1, 0, 0 become 0, 0, 0, and 0, 1, 1 become 1, 1,
    // 1.
    const int tick = list.at(0)[sendmark] == 1 ? 0 : 1;
    for (int i = 0; i < list.size(); ++i) {
        list.moveTo(i);
        list.edit([&](Row& row) { row.set(sendmark, tick); });
    }
}

QString withCrLf(QString text) {
    // The pair must come first in the pattern; otherwise its two characters would each become a CR
    // LF.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    return text.replace(lineBreak, "\r\n");
}

} // namespace revoz
