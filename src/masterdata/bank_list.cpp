// The nationwide list of banks and branches, and the windows in which one is found.
#include "masterdata/forms.h"

#include "core/lookups.h"
#include "framework/windows/browse_window.h"
#include "framework/windows/record_form.h"
#include "masterdata/contracts.h"
#include "masterdata/rules/text_search.h"
#include "schema/ck.h"

#include <QLineEdit>

namespace revoz {
namespace {

class BankForm : public RecordForm {
public:
    explicit BankForm(const Opening& opening) : RecordForm(opening, "全省銀行建立管理系統", tbank.bankno) {
        setModal(true);
        // Both names must match registrations at the end of the file: tbanksfmt is the form name
        // of bankQuery, looktbankbrs the browse list.
        setWindows("tbanksfmt", "looktbankbrs");
        setContent(Section{
            "", Line{key(tbank.bankno, "銀行編號").own().lookup("seektbank")}, Line{text(tbank.bankname, "銀行名稱")},
            Line{text(tbank.tel, "電       話"), text(tbank.fax, "傳       真")},
            Line{text(tbank.addresss, "銀行地址").width(80)}, Line{memo(tbank.rem, "備       註", 4).phrases()}});
    }
};

// A box of the search window alone; what is typed here is looked for in tbank.bankname.
const TextField namePart("bankname", 50);

/// Answers the code of the bank that was found, and through its contract also the name that was searched for.
class BankQuery : public Dialog {
public:
    explicit BankQuery(const Opening& opening) : Dialog(opening, "全省銀行資料查詢視窗") {
        setContent(Section{"", Line{codeBox()}, Line{text(namePart, "銀行名稱")}});
    }

private:
    /// Ten characters can be typed; a longer code comes from the lookup.
    Editor& codeBox() {
        Editor& box = key(tbank.bankno, "銀行編號").in(tbank.bankno).lookup("seektbank");
        // The cast is unchecked, so this editor's widget has to remain a QLineEdit.
        return box.onType([&box] { limitBytes(*static_cast<QLineEdit*>(box.widget()), 10); });
    }

    // A typed code wins and is passed on as it is; only a blank code box leads to the search by
    // name. The contract's answer carries searched_ even when there is no code, while finish
    // returns the code alone.
    void accept() override {
        const std::optional<Text> code = get(tbank.bankno).empty() ? byName() : get(tbank.bankno);
        answer(bankQuery, {code, searched_});
        finish(code);
    }

    // A blank part finds nothing and leaves searched_ alone. One hit is taken at once, several go
    // to looktbank for the user to choose from, and no hit gives no code, with the searched name
    // kept for the opener.
    std::optional<Text> byName() {
        const Text part = get(namePart).trimmed();
        if (part.empty())
            return std::nullopt;
        searched_ = part;
        ResultSet banks = rowsContaining(app.data, tbank.bankname, part);
        if (banks.size() > 1)
            return pickFrom("looktbank", std::move(banks));
        return banks.empty() ? std::nullopt : std::optional(banks.at(0)[tbank.bankno]);
    }

    // Set only by byName, so it stays blank when a code was typed.
    Text searched_;
};

} // namespace

void registerBankList(FormRegistry& forms) {
    forms.add<BankForm>({"tbank", bar("全省銀行基本資料建立", {6, 6})});
    forms.add<BankQuery>({bankQuery.form, opened});
    forms.add<ResultWindow>({"looktbank", opened}, PickList{"全省銀行資料瀏覽視窗",
                                                            tbank.bankno,
                                                            {{tbank.bankno, "銀行編號"},
                                                             {tbank.bankname, "銀  行  名  稱"},
                                                             {tbank.tel, "電      話"},
                                                             {tbank.fax, "傳      真"},
                                                             {tbank.addresss, "銀  行  地  址"}}});
    // The numbers 1 to 5 run in the order of the first five columns, and the remark has none;
    // check them when a column is moved.
    forms.add<BrowseWindow>(
        {"looktbankbrs", opened},
        Browse{{"全省銀行資料瀏覽",
                tbank.bankno,
                {{tbank.bankno, "銀行編號"},
                 {tbank.bankname, "銀行名稱"},
                 {tbank.addresss, "銀行地址"},
                 {tbank.tel, "電　　話"},
                 {tbank.fax, "傳　　真"},
                 {"備　　註", 30, [](const Row& bank) { return getmemotrim(bank[tbank.rem].str()); }}}},
               {{"銀行編號", 1}, {"銀行名稱", 2}, {"銀行地址", 3}, {"電話", 4}, {"傳真", 5}}});
}

} // namespace revoz
