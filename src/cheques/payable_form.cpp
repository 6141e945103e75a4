// `checkout`: where every cheque issued is entered.
#include "cheques/forms.h"

#include "cheques/entry_form.h"
#include "schema/databases.h"

namespace revoz {
namespace {

class PayableForm : public EntryForm {
public:
    // The cheque number serves both as the key and as the order of the records. The third window,
    // pcheckout, prints the cheque whose number it is opened with.
    explicit PayableForm(const Opening& opening)
        : EntryForm(opening, "應付票據處理", checkout.checkno, checkout.checkno,
                    {"chkoutsfmt", "lookchkoutbrs", "pcheckout"}) {
        setModal(true);
        setContent(Cards{
            Line{details(), Stack{standing(), voiding()}},
            Line{collection(), Section{"", Line{memo(checkout.remark, "備        註", 3)}}},
        });
    }

private:
    // The due date, company and marks come from EntryForm and are bound to checkin's fields, while
    // the other boxes here use checkout's. The payee follows the supplier code because leaving the
    // code fills it in; it can still be changed afterwards.
    Item details() {
        return Section{"[票據明細]",
                       Line{key(checkout.checkno, "票據號碼").own().lookup("seekchkout"),
                            dateFromToday(checkout.datadate, "開票日期").calendar()},
                       Line{dueDate(), amount(checkout.amount, "票面金額")},
                       Line{key(checkout.supno, "廠商代號")
                                .in(sup.supno)
                                .lookup("seeksup")
                                .onLeave([this] { makeOutToSupplier(); })
                                .beside(nameOf(checkout.supno, sup.supno, sup.supname).width(44))},
                       Line{text(checkout.chksname, "支票抬頭")},
                       Line{combo(checkout.accno, "付款帳號", account.accno, account.accname)
                                .beside(nameOf(checkout.accno, account.accno, account.accname).width(44))},
                       Line{companyCode()},
                       Line{marks()}};
    }

    // Options are numbered from 1 by position, so reordering these words would change what a
    // stored status means. The browse window lookchkoutbrs has the same three in the same order.
    Item standing() {
        return Section{
            "[其他資料]", Line{options(checkout.outchk, "票據狀況", {"未兌", "兌現", "作廢"})}, expectedCashing(),
            Line{date(checkout.indate, "轉帳日期").calendar(), date(checkout.bkdate, "調整日期").calendar()}};
    }

    Item voiding() { return Section{"[作廢]", Line{date(checkout.voiddate, "作廢日期").calendar()}}; }

    Item collection() {
        return Section{"[領票]", Line{date(checkout.takedate, "領票日期").calendar(), text(checkout.ptake, "領票人員")},
                       Line{options(checkout.taketype, "領票方式", {"親領", "郵寄", "其他"})}};
    }

    // Copies the supplier's name into the payee, over whatever was there. An empty code is not
    // searched for, and a code that is not on file finds nothing; in both cases the payee is left
    // alone.
    void makeOutToSupplier() {
        const Text code = get(checkout.supno);
        if (const auto supplier = code.empty() ? std::nullopt : app.data.find(sup.supno, code))
            set(checkout.chksname, (*supplier)[sup.supname]);
    }
};

} // namespace

void registerPayableForm(FormRegistry& forms) {
    // The pair starts with 2 for the payable forms on the bar and with 1 for the receivable ones.
    forms.add<PayableForm>({"checkout", bar("應付票據管理系統", {2, 1})});
}

} // namespace revoz
