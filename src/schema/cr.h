// Database CR: telephone message records and to-do items, with their number counters.
#pragma once

#include "platform/tables/table.h"

namespace revoz {

/// One telephone message or service record.
struct SveventTable : Table {
    SveventTable();
    TextField tradeno = text("tradeno", 10);
    DateField tradedate = date("tradedate");
    TextField tradetime = text("tradetime", 8);
    TextField ctmno = text("ctmno", 10);
    TextField supno = text("supno", 10);
    TextField ctmname = text("ctmname", 50); ///< the party's name, or the name typed for an unlisted caller
    TextField address = text("address", 60);
    TextField tel = text("tel", 20);
    TextField fax = text("fax", 20);
    TextField attention = text("attention", 30);
    TextField email = text("email", 50);
    TextField salesno = text("salesno", 10);   ///< passed to
    TextField tsalesno = text("tsalesno", 10); ///< recorded by
    TextField psalesno = text("psalesno", 10);
    TextField askmemo = memo("askmemo");        ///< the message
    TextField wksos = memo("wksos");            ///< the reply
    DateField svokdate = date("svokdate");      ///< reply expected by
    NumberField clsmark = number("clsmark", 2); ///< 1 closed
    DateField clsdate = date("clsdate");
    TextField clsdata = text("clsdata", 60);
    TextField datatype = text("datatype", 20);  ///< handling state
    NumberField impmark = number("impmark", 2); ///< urgency 0 to 9
    // Carried for other programs that share the table; no screen shows them.
    TextField kindno = text("kindno", 20);
    TextField gsno = text("gsno", 20);
    DateField sdatadate = date("sdatadate");
    TextField goodno = text("goodno", 20);
    TextField goodname = text("goodname", 40);
    TextField whyno = text("whyno", 20);
    NumberField wkhour = number("wkhour", 6);
    DateField rdate = date("rdate");
    TextField datatime = text("datatime", 20);
    TextField applyno = text("applyno", 20);
    TextField oktime = text("oktime", 20);
    std::vector<NumberField> ck = ticks();
    std::vector<TextField> note = notes();
    TextField fixtime = text("fixtime", 20);

private:
    std::vector<NumberField> ticks();
    std::vector<TextField> notes();
};
inline const SveventTable svevent;

/// One to-do item.
struct WkmsgTable : Table {
    WkmsgTable();
    TextField tradeno = text("tradeno", 10);
    DateField tradedate = date("tradedate");
    TextField tradetime = text("tradetime", 8);
    TextField wksub = text("wksub", 60); ///< subject
    TextField wkmemo = memo("wkmemo");
    TextField ntflister = memo("ntflister"); ///< people to notify
    TextField keepmemo = memo("keepmemo");   ///< handling notes
    TextField okmemo = memo("okmemo");       ///< closing notes
    DateField okdate = date("okdate");
    TextField oktime = text("oktime", 8);
    NumberField wkhour = number("wkhour", 6); ///< minutes worked
    DateField pshipdate = date("pshipdate");  ///< planned completion
    TextField pshiptime = text("pshiptime", 8);
    DateField rcdate = date("rcdate"); ///< received
    TextField rctime = text("rctime", 8);
    TextField msgtype = text("msgtype", 20);    ///< handling state
    NumberField okmark = number("okmark", 2);   ///< 1 closed
    NumberField impmark = number("impmark", 2); ///< urgency 0 to 9
    TextField kindno = text("kindno", 20);
    TextField tsalesno = text("tsalesno", 10);   ///< created by
    TextField salesno = text("salesno", 10);     ///< handled by
    TextField chsalesno = text("chsalesno", 10); ///< handed over to
};
inline const WkmsgTable wkmsg;

/// The running serials of both kinds of record, one row.
struct CrseqnoTable : Table {
    CrseqnoTable();
    TextField sveventno = text("sveventno", 10);
    TextField wkmsgno = text("wkmsgno", 10);
};
inline const CrseqnoTable crseqno;

/// The message numbers by day or by month, one row for each period.
struct SveseqnoTable : Table {
    SveseqnoTable();
    TextField seqno = text("seqno", 10);
};
inline const SveseqnoTable sveseqno;

/// The same for to-do items.
struct CrwkseqnoTable : Table {
    CrwkseqnoTable();
    TextField seqno = text("seqno", 10);
};
inline const CrwkseqnoTable crwkseqno;

extern const View svevent_sv;
extern const View svevent_tv;
extern const View wkmsg_sv;
extern const View wkmsg_tv;

extern const Database crDatabase;

} // namespace revoz
