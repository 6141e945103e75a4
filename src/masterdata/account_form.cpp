// `account`: our own accounts at banks.
#include "masterdata/forms.h"

#include "core/lookups.h"
#include "framework/windows/browse_window.h"
#include "framework/windows/code_window.h"
#include "framework/windows/record_form.h"
#include "masterdata/messages.h"
#include "schema/databases.h"

namespace revoz {
namespace {

// The record form of the `account` table, keyed by accno. It relies on two windows by name,
// accousfmt to ask for a code and lookaccountbrs to browse; both are registered at the end under
// the same names, so a name must change in both places. query also opens accousfmt itself and goes
// to the account that it answers.
class AccountForm : public RecordForm {
public:
    explicit AccountForm(const Opening& opening)
        : RecordForm(opening, "銀行基本資料管理系統", account.accno, account.accno) {
        setModal(true);
        setWindows("accousfmt", "lookaccountbrs");
        setContent(Stack{details(), discounting()});
    }

private:
    // Lays out the main fields. The rate stands before the currency, yet is proposed from it:
    // leaving the currency box calls suggestRate.
    Item details() {
        return Section{
            "",
            Line{key(account.accno, "帳戶代號").own().lookup("seekaccount"), text(account.bkaccno, "帳       號")},
            Line{text(account.accname, "銀行全稱"), text(account.baabbr, "銀行簡稱")},
            Line{amount(account.safecash, "安全餘額"), text(account.kindno, "類      別")},
            Line{text(account.contact, "聯  絡  人"), text(account.tel, "電       話")},
            Line{text(account.itemno, "科目代號"), amount(account.cash, "存款餘額")},
            Line{memo(account.remark, "備       註").phrases()},
            Line{text(account.address, "銀行地址")},
            Line{
                number(account.exrate, "匯率=NT$", "99999.9999"),
                combo(account.curtype, "幣　　別", currenciesWithRates()).width(8).onLeave([this] { suggestRate(); })}};
    }

    Item discounting() {
        return Section{"票        貼", Line{amount(account.disamt, "貼現額度"),
                                            number(account.discond, "貼現條件").beside(note("倍融資")),
                                            amount(account.bfinance, "期初融資")}};
    }

    // Pairs each currency's code with its rate as grouped text, in the order in which the view
    // yields the rows. The constructor calls this once while it builds the content, so the list
    // shows the rates as they stood when the form was opened.
    std::vector<std::pair<Text, Text>> currenciesWithRates() {
        std::vector<std::pair<Text, Text>> entries;
        for (const Row& row : ViewBuffer(app.data, currency_cv))
            entries.emplace_back(row[currency.curtype], row[currency.exrate].grouped(currency.exrate.decimals));
        return entries;
    }

    // A rate of 0 counts as not yet entered and is looked up by the chosen currency. Any other
    // rate stays, even when the currency changes: with 30.5 in the box, picking another currency
    // leaves 30.5, and only setting it back to 0 brings a new proposal.
    void suggestRate() {
        if (get(account.exrate) == 0)
            set(account.exrate, getfldname(app.data, get(account.curtype), currency.curtype, currency.exrate));
    }

    /// Without an account to go to, the form stays where it is.
    void query() override {
        // Comes before the question, so it has happened even when no code is given or the code is
        // not on file.
        logic.browse();
        // A window closed without an answer becomes an empty text, so the one test below covers it
        // together with an empty code.
        const Text code = app.open("accousfmt").value_or(Text());
        if (code.empty())
            return;
        // The table is asked first, so the form is sent only to a code that exists; otherwise the
        // operator gets the message instead.
        if (app.data.find(account.accno, code))
            logic.show(code);
        else
            app.say(msg::notOnFileAccount);
    }
};

} // namespace

void registerAccountForms(FormRegistry& forms) {
    forms.add<AccountForm>({"account", bar("銀行帳戶資料建立", {4, 1})});
    forms.add<CodeWindow>({"accousfmt", opened},
                          CodeQuestion{"帳戶主檔查詢視窗", "帳戶代號", account.accno, "seekaccount"});
    // Each number in the last list equals the place, counted from 1, of the matching column in the
    // list before it: 帳號 has 2, as bkaccno is the second column.
    forms.add<BrowseWindow>({"lookaccountbrs", opened}, Browse{{"帳戶資料瀏覽",
                                                                account.accno,
                                                                {{account.accno, "帳戶代號"},
                                                                 {account.bkaccno, "帳　　號"},
                                                                 {account.kindno, "類別"},
                                                                 {account.accname, "銀行全稱"},
                                                                 {account.baabbr, "銀行簡稱"},
                                                                 {account.itemno, "科目代號"},
                                                                 {account.address, "銀行地址"},
                                                                 {account.tel, "電話"}}},
                                                               {{"帳戶代號", 1},
                                                                {"帳號", 2},
                                                                {"類別", 3},
                                                                {"銀行全稱", 4},
                                                                {"銀行簡稱", 5},
                                                                {"科目代號", 6},
                                                                {"銀行地址", 7},
                                                                {"電話", 8}}});
}

} // namespace revoz
