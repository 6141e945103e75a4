/*
 * Gives the accounting items, their kinds and the companies their index tags, and defines GA with
 * its views.
 */
#include "schema/ga.h"

namespace revoz {

ItemsTable::ItemsTable() : Table("items") {
    tag("itemsn", itemno);
}

KindTable::KindTable() : Table("kind") {
    tag("kindn", kindno);
}

CompanyTable::CompanyTable() : Table("company") {
    tag("titlen", titleno);
    tag("companyn", titleno);
}

// Follows the declaration order in CompanyTable: a field declared before chkrpno joins the view,
// while recpform and ap401no stay out.
const View company_sv = lookupView("company_sv", company.titleno, fieldsUpTo(company.chkrpno));
const View items_sv = lookupView("items_sv", items.itemno, {items.itemno, items.itemname});
const View items_v = editableView("items_v", items.itemno);

const Database gaDatabase{"ga", {&items, &kind, &company}, {&company_sv, &items_sv, &items_v}};

} // namespace revoz
