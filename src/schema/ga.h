// Database GA: the accounting items and the companies of the group.
#pragma once

#include "platform/tables/table.h"

namespace revoz {

/// Accounting items.
struct ItemsTable : Table {
    ItemsTable();
    TextField itemno = text("itemno", 8);
    TextField itemname = text("itemname", 40);
    TextField eitemname = text("eitemname", 40);
    TextField short_ = text("short", 2);            ///< "-" for a credit item
    NumberField remaina = number("remaina", 14, 2); ///< opening debit
    NumberField remainb = number("remainb", 14, 2); ///< opening credit
    TextField kindno = text("kindno", 2);
    TextField lockmark = text("lockmark", 1);
    TextField itemname2 = text("itemname2", 20);
    NumberField pricep = number("pricep", 14, 2);
};
inline const ItemsTable items;

/// Kinds of accounting item.
struct KindTable : Table {
    KindTable();
    TextField kindno = text("kindno", 2);
    TextField kindname = text("kindname", 14);
    TextField ekindname = text("ekindname", 14);
};
inline const KindTable kind;

/// The companies to which cheques and forecasts belong.
struct CompanyTable : Table {
    CompanyTable();
    TextField titleno = text("titleno", 10);
    DateField datadate = date("datadate");
    TextField titlename = text("titlename", 60);
    TextField titlepath = text("titlepath", 20);
    NumberField prntype = number("prntype", 2);
    TextField addresss = text("addresss", 60);
    TextField tel1 = text("tel1", 20);
    TextField fax1 = text("fax1", 20);
    TextField indo = text("indo", 8);
    TextField president = text("president", 20);
    TextField taxno = text("taxno", 10);
    TextField idno = text("idno", 14);
    TextField areano = text("areano", 10); ///< tax area
    DateField clsdate = date("clsdate");   ///< input VAT closed
    DateField clsdate1 = date("clsdate1"); ///< output VAT closed
    TextField busitypeno = text("busitypeno", 1);
    TextField tpayno = text("tpayno", 1);
    NumberField chkrpno = number("chkrpno", 2);   ///< invoice check-digit method
    NumberField recpform = number("recpform", 2); ///< invoice format
    TextField ap401no = text("ap401no", 8);
};
inline const CompanyTable company;

extern const View company_sv;
extern const View items_sv;
extern const View items_v;

extern const Database gaDatabase;

} // namespace revoz
