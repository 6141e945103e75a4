/*
 * Gives the tables of CK their index tags, defines the views over them and gathers both in one
 * database description. The table objects are inline constants of the header, so they are
 * constructed before the views here that take their fields. The description holds addresses only,
 * and the objects it points to last as long as the program.
 */
#include "schema/ck.h"

namespace revoz {

AccountTable::AccountTable() : Table("account") {
    // Both tags have the same key, so an account is found by its number under either name.
    tag("accountn", accno);
    tag("accn", accno);
}

CheckinTable::CheckinTable() : Table("checkin") {
    tag("checkinn", cashino);
    tag("checkind", cashdate);
    tag("checkindd", datadate);
    tag("checkino", checkno);
}

CheckoutTable::CheckoutTable() : Table("checkout") {
    tag("checkoutn", cashino);
    tag("checkoutd", cashdate);
    tag("checkoutdd", datadate);
    tag("checkouto", checkno);
}

BankioTable::BankioTable() : Table("bankio") {
    tag("bankion", tradeno);
}

BkioitemTable::BkioitemTable() : Table("bkioitem") {
    tag("bkioitemn", tradeno);
}

TbankTable::TbankTable() : Table("tbank") {
    tag("tbankn", bankno);
}

PcashioTable::PcashioTable() : Table("pcashio") {
    tag("pcashion", tradeno);
}

PcashitemTable::PcashitemTable() : Table("pcashitem") {
    // The suffix adds the line number to the document number, which alone is the same for all
    // lines of one document. It holds `this`, so the table object must stay where it was
    // constructed.
    tag("pcashitemn", tradeno).suffix = [this](const Row& line) {
        const std::string number = line[line_no].fixed(0);
        // Padding on the left to ten characters makes text order agree with number order: "
        // 2" comes before "        10". The subtraction needs a number of at most ten characters,
        // which the field's width of five keeps.
        return std::string(10 - number.size(), ' ') + number;
    };
}

UseritemTable::UseritemTable() : Table("useritem") {}

UsermarkTable::UsermarkTable() : Table("usermark") {}

const View checkin_sv =
    lookupView("checkin_sv", checkin.checkno,
               {checkin.cashino,   checkin.checkno,   checkin.amount,  checkin.cashdate, checkin.paybank,
                checkin.accno,     checkin.outchk,    checkin.ctmno,   checkin.datadate, checkin.wbank,
                checkin.wdatadate, checkin.outplace,  checkin.gaaccno, checkin.bkdate,   checkin.bkmark,
                checkin.cashday,   checkin.pcashdate, checkin.titleno, checkin.bkaccno,  checkin.bktradeno});
const View checkout_sv =
    lookupView("checkout_sv", checkout.checkno,
               {checkout.cashino, checkout.checkno, checkout.amount,    checkout.cashdate, checkout.paybank,
                checkout.accno,   checkout.outchk,  checkout.supno,     checkout.datadate, checkout.chksname,
                checkout.indate,  checkout.ckcond,  checkout.outplace,  checkout.gaaccno,  checkout.bkdate,
                checkout.bkmark,  checkout.cashday, checkout.pcashdate, checkout.titleno,  checkout.bktradeno});
// Keyed by the bank's number for the account, although our own number is the first column.
const View account_sv = listView("account_sv", account.bkaccno, {account.accno, account.accname, account.bkaccno});
const View bankio_v = editableView("bankio_v", bankio.tradeno);
const View bkioitem_v = detailView("bkioitem_v", bkioitem.tradeno, bkioitem.line_no);
const View bankio_sv =
    lookupView("bankio_sv", bankio.tradeno, {bankio.tradeno, bankio.accno, bankio.bkaccno, bankio.baabbr});
const View tbank_sv =
    lookupView("tbank_sv", tbank.bankno, {tbank.bankno, tbank.bankname, tbank.tel, tbank.fax, tbank.addresss});
const View pcashio_v = editableView("pcashio_v", pcashio.tradeno);
const View pcashio_sv = lookupView("pcashio_sv", pcashio.tradeno);
const View pcashitem_v = detailView("pcashitem_v", pcashitem.tradeno, pcashitem.line_no);
// A user's rights have no line number; the function number takes its place beside the user.
const View useritem_v = detailView("useritem_v", useritem.logno, useritem.funno);
const View usermark_v = editableView("usermark_v", usermark.logno);
const View usermark_sv = lookupView("usermark_sv", usermark.logno);

// A new table or view must be entered here as well, or stageDatabase neither creates nor announces
// it. Tables are created in this order.
const Database ckDatabase{
    "ck",
    {&account, &checkin, &checkout, &bankio, &bkioitem, &tbank, &pcashio, &pcashitem, &useritem, &usermark},
    {&checkin_sv, &checkout_sv, &account_sv, &bankio_v, &bkioitem_v, &bankio_sv, &tbank_sv, &pcashio_v, &pcashio_sv,
     &pcashitem_v, &useritem_v, &usermark_v, &usermark_sv}};

} // namespace revoz
