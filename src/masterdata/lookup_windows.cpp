// The lists that F2 or a double click opens from a code box or a phrase box.
#include "masterdata/forms.h"

#include "framework/windows/pick_window.h"
#include "schema/databases.h"

namespace revoz {
namespace {

// Answers the phrase's text, not its number, so that the text itself can go into the box.
class PhraseWindow : public LookupWindow {
public:
    // withUsefulStart is static because it prepares the base class's argument, when no part of
    // this window exists yet.
    explicit PhraseWindow(const Opening& opening)
        : LookupWindow(withUsefulStart(opening), &phrase_sv,
                       {"片語選擇視窗",
                        phrase.phrasename,
                        {GridColumn(phrase.phrasename, "片  語  內  容").wide(40), {phrase.phraseno, "代號"}}}) {}

private:
    /// The start is whatever the box holds, and a Chinese text sorts after every number: then all are listed.
    static Opening withUsefulStart(Opening opening) {
        const Text last = opening.app.data.read([](Reader& db) { return db.extent(phrase.phraseno).to; });
        LookupStart start = opening.arguments.given.as<LookupStart>(opening.name);
        // If the last number is 0120, a start of 0050 is kept, while a Chinese text is greater and
        // becomes blank.
        if (start.start > last)
            start.start = Text();
        // A place given by the opener is kept; the pair is only the default.
        start.place = start.place.value_or(std::pair(5.0, 20.0));
        // start is a local copy, so the changes count only once it is put back into the opening.
        opening.arguments.given = start;
        return opening;
    }
};

// The two account lists differ in what they answer, accno or bkaccno, and that field is also the
// first column.
PickList accountsBy(const TextField& answer, const QString& caption) {
    return {"銀行查詢視窗", answer, {{answer, caption}, {account.accname, "銀   行  名  稱"}}};
}

// seekcompany and seekcomp share this list and differ only in their captions; both answer titleno.
PickList companies(const QString& caption, const QString& nameCaption) {
    return {caption, company.titleno, {{company.titleno, "公司代號"}, {company.titlename, nameCaption}}};
}

} // namespace

void registerLookupWindows(FormRegistry& forms) {
    // The address of the view is registered, so a view passed here must live as long as the
    // registry. The names are those that forms give to lookup, as with seektbank and seekcompany.
    const auto add = [&](const QString& name, const View& view, const PickList& list) {
        forms.add<LookupWindow>({name, opened}, &view, list);
    };
    add("seekctm", ctm_sv,
        {"客戶查詢視窗", ctm.ctmno, {{ctm.ctmno, "客戶代號"}, {ctm.ctmname, "客  戶  名  稱"}, {ctm.outside, "*"}}});
    add("seeksup", sup_sv, {"廠商選擇視窗", sup.supno, {{sup.supno, "廠商代號"}, {sup.supname, "廠  商  名  稱"}}});
    add("seeksales", sales_sv,
        {"業務員選擇視窗", sales.salesno, {{sales.salesno, "業務代號"}, {sales.salesname, "業 務 名 稱"}}});
    add("seekaccount", account_sv, accountsBy(account.accno, "銀行代號"));
    add("seekbkacc", account_sv, accountsBy(account.bkaccno, "銀行帳號"));
    add("seektbank", tbank_sv,
        {"全省銀行資料查詢視窗",
         tbank.bankno,
         {{tbank.bankno, "銀行編號"}, {tbank.bankname, "銀行名稱"}, {tbank.tel, "電話"}, {tbank.fax, "傳真"}}});
    add("seekcompany", company_sv, companies("公司別選擇視窗", "公司名稱"));
    add("seekcomp", company_sv, companies("公司資料查詢視窗", "公  司  名  稱"));
    add("seekitem", items_sv,
        {"明細科目選擇視窗", items.itemno, {{items.itemno, "科目代號"}, {items.itemname, "科  目  名  稱"}}});
    forms.add<PhraseWindow>({"seekphra", opened});
}

} // namespace revoz
