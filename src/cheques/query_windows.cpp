// `chkinsfmt` and `chkoutsfmt`: a cheque is asked for by its number, or else by a period, an account and a partner.
#include "cheques/forms.h"

#include "cheques/rules/cheque_search.h"
#include "framework/windows/dialog.h"

namespace revoz {
namespace {

// 1 searches by due date, 2 by the date on which the cheque was written; byDueDate() relies on
// this order of the options.
const NumberField dateKind("datekind", 1);
const RangeFields<Date> period{DateField("xbeginno"), DateField("xendno")};

// What sets the two query windows apart. The side is held by pointer, and the window keeps a
// reference to it, so the Register must outlive the window.
struct ChequeQuery {
    QString caption;
    const Register* side;
    QString numberCaption;
    QString accountCaption;
    QString lookup;
    QString resultWindow;
    /// What the result window shows beyond the usual.
    std::vector<AnyField> listed;
};

// Finishes with a cheque number, either the one typed or the one picked from the result window.
class QueryWindow : public Dialog {
public:
    QueryWindow(const Opening& opening, const ChequeQuery& query)
        : Dialog(opening, query.caption), query_(query), side_(*query.side) {
        const PartnerKind& partners = side_.partners;
        // Each kind of date has its own stored period, so entering or switching the option
        // replaces the period on screen, including one typed by hand.
        const auto resetPeriod = [this] {
            const DateField& date = byDueDate() ? side_.cashdate : side_.datadate;
            set(period, app.data.read([&](Reader& db) { return storedPeriod(db, date, app._xtoday); }));
        };
        setContent(Section{
            "", Line{key(side_.checkno, query.numberCaption).lookup(query.lookup)},
            Line{options(dateKind, "查詢日期", {"到期日", "開票日"}).onEnter(resetPeriod).onChange(resetPeriod)},
            Line{dateRange(period, "查詢期間 從")},
            Line{combo(account.accno, query.accountCaption, account.accno, account.accname)},
            Line{key(partners.code, partners.word + "代號").in(partners.code).lookup(partners.lookup)},
            Line{nameOf(partners.code, partners.code, partners.name, partners.word + "名稱").width(40)}});
        // A cheque number settles the query by itself, so these boxes are enabled just while the
        // number box is empty.
        for (const AnyField& field : std::vector<AnyField>{period.from, period.to, account.accno, partners.code})
            editor(field).enabledWhen([this] { return editor(side_.checkno).typed().isEmpty(); });
        set(dateKind, 1);
        set(period, extent(side_.cashdate));
    }

private:
    bool byDueDate() const { return get(dateKind) == 1; }

    void accept() override {
        // A number that was typed is handed back without a search. Otherwise the user picks from
        // the rows found, and closing that list without a choice finishes with an empty text.
        const Text number = get(side_.checkno);
        finish(number.empty() ? pickFrom(query_.resultWindow, find()).value_or(Text()) : number);
    }

    ResultSet find() {
        const Progress progress(app.dialogs, "資料整理中,請稍後!");
        // Partner and account are passed on even when blank. The period goes into one of the two
        // ranges, due or written, and the other keeps its default.
        ChequeSearch search{.partner = get(side_.partners.code), .account = get(account.accno)};
        (byDueDate() ? search.due : search.written) = panel()[period];
        ResultSet found = app.data.read([&](Reader& db) { return findCheques(db, side_, search, query_.listed); });
        // Ordered by due date even when the search went by the date written.
        found.sortBy({side_.cashdate});
        return found;
    }

    ChequeQuery query_;
    const Register& side_;
};

} // namespace

void registerQueryWindows(FormRegistry& forms) {
    forms.add<QueryWindow>({"chkinsfmt", opened},
                           ChequeQuery{"應收票據查詢", &receivable, "支票號碼", "託收銀行", "seekchkin", "lookchkin"});
    // The extra field supplies the payee column of lookchkout. The receivable query leaves that
    // list empty.
    forms.add<QueryWindow>(
        {"chkoutsfmt", opened},
        ChequeQuery{
            "應付票據資料查詢", &payable, "票據號碼", "付款銀行", "seekchkout", "lookchkout", {checkout.chksname}});
}

} // namespace revoz
