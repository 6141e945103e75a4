/*
 * Gives the tables of CR their index tags, builds the numbered fields of the message record, and
 * defines the views and the database description.
 */
#include "schema/cr.h"

namespace revoz {

SveventTable::SveventTable() : Table("svevent") {
    tag("traden", tradeno);
    tag("sveventn", tradeno);
}

// Runs as the initialiser of `ck`, before the constructor's body. Index 0 becomes "ck01" and index
// 41 "ck42", so the names run one ahead of the vector's index.
std::vector<NumberField> SveventTable::ticks() {
    std::vector<NumberField> made;
    for (int i = 0; i < 42; ++i)
        made.push_back(number(QString::asprintf("ck%02d", i + 1).toStdString(), 1));
    return made;
}

// These names have no leading zero: "note1" to "note5".
std::vector<TextField> SveventTable::notes() {
    std::vector<TextField> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(text("note" + std::to_string(i + 1), 40));
    return made;
}

WkmsgTable::WkmsgTable() : Table("wkmsg") {
    tag("wkmsgn", tradeno);
}

CrseqnoTable::CrseqnoTable() : Table("crseqno") {}

SveseqnoTable::SveseqnoTable() : Table("sveseqno") {}

CrwkseqnoTable::CrwkseqnoTable() : Table("crwkseqno") {}

const View svevent_sv =
    lookupView("svevent_sv", svevent.tradeno,
               {svevent.tradeno, svevent.ctmname, svevent.tel, svevent.salesno, svevent.tradedate, svevent.tradetime});
const View svevent_tv =
    daySnapshotView("svevent_tv", {svevent.tradedate, svevent.tradetime, svevent.tradeno}, svevent.clsmark);
const View wkmsg_sv =
    lookupView("wkmsg_sv", wkmsg.tradeno, {wkmsg.tradeno, wkmsg.tradedate, wkmsg.wksub, wkmsg.tsalesno});
// The closing mark is okmark here, where svevent_tv takes clsmark; in both tables 1 means closed.
const View wkmsg_tv = daySnapshotView("wkmsg_tv", {wkmsg.tradedate, wkmsg.tradetime, wkmsg.tradeno}, wkmsg.okmark);

const Database crDatabase{
    "cr", {&svevent, &wkmsg, &crseqno, &sveseqno, &crwkseqno}, {&svevent_sv, &svevent_tv, &wkmsg_sv, &wkmsg_tv}};

} // namespace revoz
