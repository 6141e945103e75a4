// Database ST: the business partners, and the small lists that all parts share.
#pragma once

#include "platform/tables/table.h"

namespace revoz {

/// Customers. Fields that no form shows are kept for the imports and the structure update.
struct CtmTable : Table {
    CtmTable();
    TextField ctmno = text("ctmno", 10);
    TextField ctmname = text("ctmname", 50);
    TextField shortname = text("shortname", 10);
    TextField tel1 = text("tel1", 20);
    TextField tel2 = text("tel2", 20);
    TextField fax1 = text("fax1", 20);
    TextField fax2 = text("fax2", 20);
    TextField mobtel = text("mobtel", 20);
    TextField email = text("email", 50);
    TextField addresss = text("addresss", 60); ///< delivery
    TextField addresss2 = text("addresss2", 60);
    TextField addresss3 = text("addresss3", 60);
    TextField addressc = text("addressc", 60);   ///< company
    TextField addressr = text("addressr", 60);   ///< invoice
    TextField attention = text("attention", 30); ///< contact person
    TextField attention2 = text("attention2", 30);
    TextField attention3 = text("attention3", 30);
    TextField attention4 = text("attention4", 30);
    TextField attention5 = text("attention5", 30);
    TextField attention6 = text("attention6", 30);
    TextField attention7 = text("attention7", 30);
    TextField attention8 = text("attention8", 30);
    TextField attention9 = text("attention9", 30);
    TextField attention1 = text("attention1", 30);
    TextField president = text("president", 30);
    TextField payment = text("payment", 40);
    NumberField paytype = number("paytype", 1); ///< 1 on delivery, 2 monthly
    NumberField payday = number("payday", 3);   ///< cheque term in days
    TextField idno = text("idno", 8);           ///< business registration number
    NumberField debtday = number("debtday", 2); ///< closing day
    NumberField credit = number("credit", 10);
    NumberField usecredit = number("usecredit", 10);
    NumberField debt = number("debt", 14, 3);
    TextField rem = memo("rem");
    NumberField initdebt = number("initdebt", 14, 3);
    NumberField discrate = number("discrate", 10, 4); ///< percent
    TextField areano = text("areano", 10);            ///< postal code
    TextField salesno = text("salesno", 10);
    NumberField outside = number("outside", 1); ///< dealer price grade
    TextField placeno = text("placeno", 10);    ///< region
    DateField datadate = date("datadate");
    TextField kindno = text("kindno", 10);
    NumberField ctmkindno = number("ctmkindno", 1);
    TextField ectmname = text("ectmname", 50);
    TextField abbrname = text("abbrname", 10);
    TextField contact1 = text("contact1", 20);
    TextField contact2 = text("contact2", 20);
    TextField contact3 = text("contact3", 20);
    TextField sendtel1 = text("sendtel1", 20);
    TextField sendtel2 = text("sendtel2", 20);
    TextField sendtel3 = text("sendtel3", 20);
    TextField addr1 = text("addr1", 30);
    TextField addr2 = text("addr2", 30);
    TextField addr3 = text("addr3", 30);
    TextField addr4 = text("addr4", 30);
    NumberField basevalue = number("basevalue", 10);
    DateField startdate = date("startdate");
    TextField curtype = text("curtype", 3);
    TextField tbkname = memo("tbkname");
    TextField taccount = text("taccount", 20); ///< bank account
    TextField cur_p = text("cur_p", 3);
    NumberField prepay = number("prepay", 14, 4);
    TextField dts = text("dts", 12);
    TextField website = text("website", 50);
    TextField gradeno = text("gradeno", 10);
    TextField markno = text("markno", 10);
    TextField comeinno = text("comeinno", 10);
    NumberField okrate = number("okrate", 14, 4);
    TextField countryno = text("countryno", 10);
    TextField seqno = text("seqno", 4);
    TextField atel2 = text("atel2", 20);
    TextField atel3 = text("atel3", 20);
    TextField atel4 = text("atel4", 20);
    TextField atel5 = text("atel5", 20);
    TextField atel6 = text("atel6", 20);
    TextField atel7 = text("atel7", 20);
    TextField atel8 = text("atel8", 20);
    TextField atel9 = text("atel9", 20);
    TextField atel10 = text("atel10", 20);
    TextField aemail2 = text("aemail2", 50);
    TextField aemail3 = text("aemail3", 50);
    TextField aemail4 = text("aemail4", 50);
    TextField aemail5 = text("aemail5", 50);
    TextField aemail6 = text("aemail6", 50);
    TextField aemail7 = text("aemail7", 50);
    TextField aemail8 = text("aemail8", 50);
    TextField aemail9 = text("aemail9", 50);
    TextField aemail10 = text("aemail10", 50);
    TextField udcname1 = text("udcname1", 20);
    TextField udcname2 = text("udcname2", 20);
    TextField udcname3 = text("udcname3", 20);
    TextField udcname4 = text("udcname4", 20);
    TextField udcname5 = text("udcname5", 20);
    TextField tellist = memo("tellist"); ///< more telephone numbers, each followed by a comma
};
inline const CtmTable ctm;

/// Suppliers.
struct SupTable : Table {
    SupTable();
    TextField supno = text("supno", 10);
    TextField supname = text("supname", 50);
    TextField shortname = text("shortname", 10);
    TextField tel1 = text("tel1", 20);
    TextField tel2 = text("tel2", 20);
    TextField fax1 = text("fax1", 20);
    TextField fax2 = text("fax2", 20);
    TextField mobtel = text("mobtel", 20);
    TextField email = text("email", 50);
    TextField addresss = text("addresss", 50); ///< factory
    TextField addressc = text("addressc", 50); ///< company
    TextField addressr = text("addressr", 50); ///< invoice
    TextField attention = text("attention", 20);
    TextField attention2 = text("attention2", 20);
    TextField attention3 = text("attention3", 20);
    TextField attention4 = text("attention4", 20);
    TextField president = text("president", 20);
    TextField payment = text("payment", 40);
    TextField idno = text("idno", 8);
    NumberField credit = number("credit", 10);
    NumberField debt = number("debt", 14, 3);
    TextField rem = memo("rem");
    NumberField initdebt = number("initdebt", 14, 3);
    TextField areano = text("areano", 10);
    TextField salesno = text("salesno", 10);
    NumberField paytype = number("paytype", 1);
    NumberField payday = number("payday", 3);
    NumberField debtday = number("debtday", 2);
    TextField sterm = text("sterm", 60);
    TextField shipment = text("shipment", 60);
    TextField lcbank = text("lcbank", 200);
    TextField ttbank = text("ttbank", 200);
    TextField mainprd = text("mainprd", 250);
    TextField countryno = text("countryno", 10);
    TextField for1 = text("for1", 200);
    TextField esupname = text("esupname", 50);
    TextField abbrname = text("abbrname", 10);
    TextField addr1 = text("addr1", 30);
    TextField addr2 = text("addr2", 30);
    TextField addr3 = text("addr3", 30);
    TextField addr4 = text("addr4", 30);
    TextField curtype = text("curtype", 3);
    DateField datadate = date("datadate"); ///< created
    TextField dts = text("dts", 12);
    TextField rem1 = text("rem1", 50);
    TextField rem2 = text("rem2", 50);
    NumberField prepay = number("prepay", 14, 4);
    TextField udcname1 = text("udcname1", 20);
    TextField udcname2 = text("udcname2", 20);
    TextField udcname3 = text("udcname3", 20);
    TextField udcname4 = text("udcname4", 20);
    TextField udcname5 = text("udcname5", 20);
    TextField tellist = memo("tellist");
};
inline const SupTable sup;

/// Stock phrases.
struct PhraseTable : Table {
    PhraseTable();
    TextField phraseno = text("phraseno", 5);
    TextField phrasename = text("phrasename", 40);
};
inline const PhraseTable phrase;

/// Currencies and their rates.
struct CurrencyTable : Table {
    CurrencyTable();
    TextField curtype = text("curtype", 3);
    NumberField exrate = number("exrate", 10, 4);
    DateField datadate = date("datadate");
    TextField curname = text("curname", 10);
};
inline const CurrencyTable currency;

/// The postal address tree: county or city, district, road.
struct AddrTable : Table {
    AddrTable();
    TextField serno = text("serno", 6);
    TextField fatherno = text("fatherno", 6); ///< blank at the top
    TextField name = text("name", 16);
    TextField areano = text("areano", 5); ///< postal code
    TextField type = text("type", 4);     ///< "1" for a road
    TextField scoop = text("scoop", 100); ///< note
};
inline const AddrTable addr;

/// Document counters: the last number issued in a period. A row serves one counter.
struct SeqnoTable : Table {
    SeqnoTable();
    TextField bkseqno = text("bkseqno", 10);
    TextField seqno = text("seqno", 10);
    TextField pcashioseqno = text("pcashioseqno", 10);
};
inline const SeqnoTable seqno;

/// Sales staff.
struct SalesTable : Table {
    SalesTable();
    TextField salesno = text("salesno", 10);
    TextField salesname = text("salesname", 10);
};
inline const SalesTable sales;

extern const View ctm_sv;
extern const View currency_sv;
extern const View currency_cv;
extern const View phrase_sv;
extern const View sup_sv;
extern const View cur_v;
extern const View phrase_v;
extern const View sales_sv;
extern const View sales_v;
extern const View addr_sv;

extern const Database stDatabase;

} // namespace revoz
