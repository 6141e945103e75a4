// Database CK: the cheque register, bank accounts and documents, the forecast, and the users.
#pragma once

#include "platform/tables/table.h"

namespace revoz {

enum class CheckinStatus { Outstanding = 1, Cashed, Bounced, Discounted, Endorsed, Withdrawn };
enum class CheckoutStatus { Outstanding = 1, Cashed, Void };

/// Our own bank accounts.
struct AccountTable : Table {
    AccountTable();
    TextField accno = text("accno", 10);
    TextField accname = text("accname", 30);
    TextField itemno = text("itemno", 8); ///< accounting item
    TextField kindno = text("kindno", 5);
    TextField bkaccno = text("bkaccno", 25);          ///< the bank's number for the account
    TextField baabbr = text("baabbr", 10);            ///< the bank's short name
    NumberField safecash = number("safecash", 14, 4); ///< safety balance
    NumberField cash = number("cash", 14, 4);         ///< balance, moved by the bank documents
    TextField contact = text("contact", 20);
    TextField tel = text("tel", 20);
    TextField address = text("address", 60);
    TextField remark = memo("remark");
    TextField curtype = text("curtype", 3);
    NumberField exrate = number("exrate", 10, 4);
    NumberField disamt = number("disamt", 14, 4);     ///< discounting credit line
    NumberField discond = number("discond", 10, 4);   ///< discounting condition
    NumberField bfinance = number("bfinance", 14, 4); ///< opening financing
};
inline const AccountTable account;

/// Cheques received.
struct CheckinTable : Table {
    CheckinTable();
    TextField cashino = text("cashino", 10); ///< settlement document
    TextField checkno = text("checkno", 10);
    NumberField amount = number("amount", 14, 4);
    DateField cashdate = date("cashdate"); ///< due
    TextField paybank = text("paybank", 20);
    TextField accno = text("accno", 10);      ///< our account that collects it
    NumberField outchk = number("outchk", 1); ///< CheckinStatus
    TextField ctmno = text("ctmno", 10);
    DateField datadate = date("datadate"); ///< received
    TextField rem = memo("rem");
    TextField wbank = text("wbank", 10);
    DateField wdatadate = date("wdatadate"); ///< deposited for collection
    FlagField outplace = flag("outplace");   ///< out of town
    TextField gaaccno = text("gaaccno", 10);
    DateField bkdate = date("bkdate"); ///< reconciled from
    NumberField bkmark = number("bkmark", 1);
    NumberField cashday = number("cashday", 3); ///< days from due to cashed
    DateField pcashdate = date("pcashdate");    ///< expected cashing
    TextField titleno = text("titleno", 10);    ///< company
    TextField bkaccno = text("bkaccno", 25);    ///< the drawer's account
    TextField bktradeno = text("bktradeno", 10);
    NumberField disamt = number("disamt", 14, 4);     ///< discounting: advance
    NumberField discond = number("discond", 10, 4);   ///< discounting: interest
    NumberField bfinance = number("bfinance", 14, 4); ///< discounting: balance
    DateField trandate = date("trandate");            ///< endorsed
    DateField disdate = date("disdate");              ///< discounted
    DateField backdate = date("backdate");            ///< bounced
    TextField udfc1 = text("udfc1", 50);
    TextField udfc2 = text("udfc2", 50);
    TextField udfc3 = text("udfc3", 50);
    TextField udfc4 = text("udfc4", 50);
    TextField udfc5 = text("udfc5", 50);
    NumberField udfn1 = number("udfn1", 14, 4);
    NumberField udfn2 = number("udfn2", 14, 4);
    NumberField udfn3 = number("udfn3", 14, 4);
    NumberField udfn4 = number("udfn4", 14, 4);
    NumberField udfn5 = number("udfn5", 14, 4);
    DateField udfd1 = date("udfd1");
    DateField udfd2 = date("udfd2");
    DateField udfd3 = date("udfd3");
    DateField udfd4 = date("udfd4");
    DateField udfd5 = date("udfd5");
    FlagField crossmk = flag("crossmk");         ///< crossed
    FlagField endorsemk = flag("endorsemk");     ///< endorsement prohibited
    TextField supno = text("supno", 10);         ///< endorsee
    DateField billdate = date("billdate");       ///< withdrawn, or the discount balance credited
    TextField agiobkacc = text("agiobkacc", 25); ///< account for the discount balance
    DateField agiobkdate = date("agiobkdate");
};
inline const CheckinTable checkin;

/// Cheques issued.
struct CheckoutTable : Table {
    CheckoutTable();
    TextField cashino = text("cashino", 10); ///< settlement document
    TextField checkno = text("checkno", 10);
    NumberField amount = number("amount", 14, 4);
    DateField cashdate = date("cashdate"); ///< due
    TextField paybank = text("paybank", 20);
    TextField accno = text("accno", 10);      ///< our account it is drawn on
    NumberField outchk = number("outchk", 1); ///< CheckoutStatus
    TextField supno = text("supno", 10);
    DateField datadate = date("datadate");     ///< issued
    TextField chksname = text("chksname", 40); ///< payee
    DateField indate = date("indate");         ///< transferred
    NumberField ckcond = number("ckcond", 1);
    TextField remark = memo("remark");
    FlagField outplace = flag("outplace"); ///< out of town
    TextField gaaccno = text("gaaccno", 10);
    DateField bkdate = date("bkdate"); ///< reconciled from
    NumberField bkmark = number("bkmark", 1);
    NumberField cashday = number("cashday", 3); ///< days from due to cashed
    DateField pcashdate = date("pcashdate");    ///< expected cashing
    TextField titleno = text("titleno", 10);    ///< company
    TextField bktradeno = text("bktradeno", 10);
    FlagField crossmk = flag("crossmk");     ///< crossed
    FlagField endorsemk = flag("endorsemk"); ///< endorsement prohibited
    DateField voiddate = date("voiddate");
    DateField takedate = date("takedate");        ///< collected by the payee
    NumberField taketype = number("taketype", 1); ///< 1 in person, 2 by post, 3 other
    TextField ptake = text("ptake", 20);          ///< who collected it
};
inline const CheckoutTable checkout;

/// Heads of deposit and withdrawal documents.
struct BankioTable : Table {
    BankioTable();
    TextField tradeno = text("tradeno", 10);
    TextField accno = text("accno", 10);
    TextField bkaccno = text("bkaccno", 25);
    TextField baabbr = text("baabbr", 10);
    TextField rem = memo("rem");
    DateField tradedate = date("tradedate");
};
inline const BankioTable bankio;

/// Their lines.
struct BkioitemTable : Table {
    BkioitemTable();
    TextField tradeno = text("tradeno", 10);
    TextField accno = text("accno", 10);
    NumberField line_no = number("line_no", 5, 1);
    DateField datadate = date("datadate");
    TextField bkmemo = text("bkmemo", 40);
    NumberField pricea = number("pricea", 14, 4); ///< deposited
    NumberField priceb = number("priceb", 14, 4); ///< withdrawn
    TextField checkno = text("checkno", 10);
    TextField itemno = text("itemno", 8);
    TextField titleno = text("titleno", 10);
};
inline const BkioitemTable bkioitem;

/// The nationwide list of bank branches.
struct TbankTable : Table {
    TbankTable();
    TextField bankno = text("bankno", 20);
    TextField bankname = text("bankname", 60);
    TextField tel = text("tel", 20);
    TextField fax = text("fax", 20);
    TextField addresss = text("addresss", 80);
    TextField rem = memo("rem");
};
inline const TbankTable tbank;

/// Heads of forecast documents.
struct PcashioTable : Table {
    PcashioTable();
    TextField tradeno = text("tradeno", 10);
    TextField titleno = text("titleno", 10);
    DateField datadate = date("datadate");
    TextField remark = text("remark", 60);
    TextField psalesno = text("psalesno", 10);
    TextField delmark = text("delmark", 10);
    TextField deldate = text("deldate", 10);
};
inline const PcashioTable pcashio;

/// Their lines.
struct PcashitemTable : Table {
    PcashitemTable();
    TextField tradeno = text("tradeno", 10);
    TextField titleno = text("titleno", 10);
    DateField datadate = date("datadate");
    NumberField line_no = number("line_no", 5, 1);
    TextField itemno = text("itemno", 8);
    TextField accno = text("accno", 10);
    TextField meno = text("meno", 50);            ///< description
    NumberField pricea = number("pricea", 14, 4); ///< expected in
    NumberField priceb = number("priceb", 14, 4); ///< expected out
    NumberField clsmark = number("clsmark", 3);   ///< 1 when realised
    TextField ctmno = text("ctmno", 10);
    TextField supno = text("supno", 10);
};
inline const PcashitemTable pcashitem;

/// A user's rights on one menu function.
struct UseritemTable : Table {
    UseritemTable();
    TextField logno = text("logno", 20);
    TextField logid = text("logid", 20); ///< always blank
    TextField funno = text("funno", 5);  ///< pad and function: "04-02"
    TextField funname = text("funname", 30);
    FlagField ok0 = flag("ok0");
    FlagField ok1 = flag("ok1");
    FlagField ok2 = flag("ok2");
    FlagField ok3 = flag("ok3");
    FlagField ok4 = flag("ok4");
    FlagField ok5 = flag("ok5");
    FlagField ok6 = flag("ok6");
    FlagField ok7 = flag("ok7");
    FlagField ok8 = flag("ok8");
    FlagField ok9 = flag("ok9");
    TextField usright = text("usright", 10); ///< the ten rights as "1" and "0"
    NumberField menucol = number("menucol", 2);
    NumberField menurow = number("menurow", 2);
    TextField rem = text("rem", 25);
};
inline const UseritemTable useritem;

/// Users.
struct UsermarkTable : Table {
    UsermarkTable();
    TextField logno = text("logno", 20);
    TextField logname = text("logname", 20);
    TextField logid = text("logid", 128); ///< a verifier of the password, never the password
    TextField deptno = text("deptno", 10);
    TextField logname2 = text("logname2", 20);
    TextField logname3 = text("logname3", 20);
    TextField logname4 = text("logname4", 20);
    TextField logname5 = text("logname5", 20);
    TextField rem = text("rem", 120);
    TextField address = text("address", 40);
    TextField tel = text("tel", 15);
    TextField flono = text("flono", 2);
    TextField telidno = text("telidno", 10); ///< extension
};
inline const UsermarkTable usermark;

extern const View checkin_sv;
extern const View checkout_sv;
extern const View account_sv;
extern const View bankio_v;
extern const View bkioitem_v;
extern const View bankio_sv;
extern const View tbank_sv;
extern const View pcashio_v;
extern const View pcashio_sv;
extern const View pcashitem_v;
extern const View useritem_v;
extern const View usermark_v;
extern const View usermark_sv;

extern const Database ckDatabase;

} // namespace revoz
