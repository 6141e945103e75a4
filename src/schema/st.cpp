#include "schema/st.h"

namespace revoz {

CtmTable::CtmTable() : Table("ctm") {
    tag("ctmm", ctmname);
    tag("ctmt", tel1);
    tag("ctmid", idno);
    tag("ctmad", addressc);
    tag("ctmn", ctmno);
}

SupTable::SupTable() : Table("sup") {
    tag("supn", supno);
    tag("supid", idno);
}

PhraseTable::PhraseTable() : Table("phrase") {}

CurrencyTable::CurrencyTable() : Table("currency") {
    tag("curtypen", curtype);
}

AddrTable::AddrTable() : Table("addr") {}

SeqnoTable::SeqnoTable() : Table("seqno") {}

SalesTable::SalesTable() : Table("sales") {
    tag("salesn", salesno);
}

const View ctm_sv = lookupView("ctm_sv", ctm.ctmno, {ctm.ctmno, ctm.ctmname, ctm.outside});
const View currency_sv =
    lookupView("currency_sv", currency.curtype, {currency.curtype, currency.exrate, currency.curname});
const View currency_cv = listView("currency_cv", currency.curtype);
const View phrase_sv = lookupView("phrase_sv", phrase.phraseno);
const View sup_sv = lookupView("sup_sv", sup.supno, fieldsUpTo(sup.countryno));
const View cur_v = editableView("cur_v", currency.curtype);
const View phrase_v = editableView("phrase_v", phrase.phraseno);
const View sales_sv = lookupView("sales_sv", sales.salesno);
const View sales_v = editableView("sales_v", sales.salesno);
const View addr_sv = lookupView("addr_sv", addr.serno);

const Database stDatabase{
    "st",
    {&ctm, &sup, &phrase, &currency, &addr, &seqno, &sales},
    {&ctm_sv, &currency_sv, &currency_cv, &phrase_sv, &sup_sv, &cur_v, &phrase_v, &sales_sv, &sales_v, &addr_sv}};

} // namespace revoz
