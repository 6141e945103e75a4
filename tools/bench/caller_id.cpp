// One poll of the caller-ID watch with a waiting number that nobody has: every telephone field of 100,000 customers
// and 20,000 suppliers is scanned with its dashes removed.
#include "bench.h"

#include "contacts/rules/caller_id.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"

namespace revoz::bench {
namespace {

// Makes eight digits, even for the last n, and splits them: n = 0 and kind 1 give 20000001, so
// 02-0000-001. The kinds in use stay below the step of 7, so no two fields of one table share a
// number. Without dashes there are nine digits, so the ten-digit number sought cannot occur in
// them.
std::string phone(int n, int kind) {
    const std::string digits = std::to_string(20'000'000 + n * 7 + kind);
    return "0" + digits.substr(0, 1) + "-" + digits.substr(1, 4) + "-" + digits.substr(5);
}

template <class Kind>
Row party(const Kind& table, const PartnerKind& partners, int n) {
    // The comma after each number keeps the two apart once the dashes are removed; otherwise a
    // search could match across their border.
    const std::string group = phone(n, 4) + "," + phone(n, 5) + ",";
    return table.blankRow()
        .set(partners.code, partnerCode(n))
        .set(partners.name, "青禾食品股份有限公司")
        .set(partners.own(ctm.tel1), Text(phone(n, 1).c_str()))
        .set(partners.own(ctm.tel2), Text(phone(n, 2).c_str()))
        .set(partners.own(ctm.mobtel), Text(phone(n, 3).c_str()))
        .set(partners.own(ctm.tellist), Text(group.c_str()));
}

const Cases callerLookup({"caller-lookup"}, [] {
    Office office;
    DataFolder& data = office.app.data;
    fillTable(data, ctm, 100'000, [](int n) { return party(ctm, customers, n); });
    fillTable(data, sup, 20'000, [](int n) { return party(sup, suppliers, n); });
    const TextField callid("callid", 20), telidno("telidno", 10), wstatus("wstatus", 1);
    const Shape host{callid, telidno, wstatus};
    const Path folder = office.app.resolve("host");
    makeFolders(folder);
    FreeTable::create(folder / "fstatus.dbf", host,
                      {Row(host).set(callid, "0912999999").set(telidno, "1").set(wstatus, "1"),
                       Row(host).set(callid, "0800000000").set(telidno, "2").set(wstatus, "1")});

    PlainSqlite plain;
    plain.copy(data, ctm);
    plain.copy(data, sup);
    // ?1 is bound once and serves all four fields. With several matches the lowest code would win;
    // with none, no row can be skipped, which is the cost to be measured.
    const auto scan = [&](const char* table, const char* code) {
        return plain.prepare(std::string("SELECT ") + code + " FROM " + table +
                             " WHERE instr(replace(tel1, '-', ''), ?1) > 0 OR instr(replace(tel2, '-', ''), ?1) > 0"
                             " OR instr(replace(mobtel, '-', ''), ?1) > 0 OR instr(replace(tellist, '-', ''), ?1) > 0"
                             " ORDER BY " +
                             code + " LIMIT 1");
    };
    auto customersWith = scan("ctm", "ctmno");
    auto suppliersWith = scan("sup", "supno");
    // There is no reset, so waitingCall has to find the same call in the folder again in every
    // round.
    compare(
        "caller-lookup", 3.0,
        [&] {
            const std::optional<Text> number = waitingCall(folder, "1");
            const Caller caller = data.read([&](Reader& db) { return findCaller(db, *number); });
            // The digest is the number, followed by a code if somebody has it. As nobody does,
            // both sides give the bare number.
            return number->str().toStdString() + (caller.kind ? caller.code.bytes() : "");
        },
        [&] {
            const Text number = "0912999999";
            std::string found;
            // Suppliers are searched only after the customers gave nothing, so here both tables
            // are scanned to the end.
            for (auto* search : {&customersWith, &suppliersWith}) {
                if (search->with({number}).step()) {
                    found = search->text(0);
                    break;
                }
            }
            return number.bytes() + found;
        });
});

} // namespace
} // namespace revoz::bench
