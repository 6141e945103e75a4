// `checkin`: where every cheque received is entered.
#include "cheques/forms.h"

#include "cheques/entry_form.h"
#include "masterdata/paying_bank.h"
#include "schema/databases.h"

namespace revoz {
namespace {

class ReceivableForm : public EntryForm {
public:
    // Unlike the payable form, this one passes an empty Order and names no print window.
    explicit ReceivableForm(const Opening& opening)
        : EntryForm(opening, "應收票據處理", checkin.checkno, Order(), {"chkinsfmt", "lookchkinbrs"}) {
        // Three cards: the cheque and its standing, then collection and endorsement, then
        // discounting and bounce. The last two cards hold what can happen to a cheque after it has
        // come in.
        setContent(Cards{
            Line{details(), Stack{Section{"[預估兌現]", expectedCashing()}, standing()}},
            Line{collection(), endorsement()},
            Line{discounting(), Stack{bounce(), Section{"", Line{memo(checkin.rem, "備        註", 2)}}}},
        });
    }

private:
    // The customer's name beside the code is found through the code. The paying bank is free text:
    // it can be typed, or filled by the picture button, which is tied to editing. Due date,
    // company and marks are the boxes shared with the payable form.
    Item details() {
        return Section{
            "[票據明細]",
            Line{key(checkin.checkno, "支票號碼").own().lookup("seekchkin"),
                 date(checkin.datadate, "收票日期").calendar()},
            Line{dueDate(), amount(checkin.amount, "票面金額")},
            Line{key(checkin.ctmno, "客戶代號")
                     .in(ctm.ctmno)
                     .lookup("seekctm")
                     .beside(nameOf(checkin.ctmno, ctm.ctmno, ctm.ctmname).width(44))},
            Line{text(checkin.paybank, "付款銀行")
                     .with(pictureButton("qzbank", "查詢全省銀行資料", [this] { pickBank(); }).whileEditing()),
                 text(checkin.bkaccno, "發票人帳號")},
            Line{companyCode()},
            Line{marks()}};
    }

    // The status is stored by position, counted from 1, and lookchkinbrs shows it with words in
    // the same order, so a change of order has to be made in both. No handler in this form ties
    // the status to the dates: choosing 退票, for example, does not fill in the date in the bounce
    // section.
    Item standing() {
        return Section{
            "[交易明細]", Line{options(checkin.outchk, "票據狀況", {"未兌", "兌現", "退票", "票貼", "轉付", "撤票"})},
            Line{date(checkin.bkdate, "調整日期").calendar(), date(checkin.billdate, "撤票日期").calendar()}};
    }

    Item collection() {
        return Section{"[託        收]",
                       Line{combo(checkin.accno, "託收代號", account.accno, account.accname),
                            date(checkin.wdatadate, "託收日期").calendar()},
                       Line{nameOf(checkin.accno, account.accno, account.accname, "銀行名稱")}};
    }

    // The balance is read-only here, unlike the first amount and the interest. The account for the
    // balance is checked against account.bkaccno, the bank's account number, whereas the
    // collection box uses the code account.accno.
    Item discounting() {
        return Section{
            "[票        貼]", Line{amount(checkin.disamt, "首次金額"), amount(checkin.discond, "票貼利息")},
            Line{amount(checkin.bfinance, "票貼餘額").readOnly(), date(checkin.disdate, "票貼日期").calendar()},
            Line{key(checkin.agiobkacc, "餘額帳號").in(account.bkaccno).lookup("seekbkacc"),
                 date(checkin.agiobkdate, "餘額入帳日").calendar()}};
    }

    Item endorsement() {
        return Section{"[轉       付]",
                       Line{key(checkin.supno, "廠商代號")
                                .in(sup.supno)
                                .lookup("seeksup")
                                .beside(nameOf(checkin.supno, sup.supno, sup.supname).width(28))},
                       Line{date(checkin.trandate, "轉付日期").calendar()}};
    }

    Item bounce() { return Section{"[退        票]", Line{date(checkin.backdate, "退票日期").calendar()}}; }

    // Puts the picked bank into the box and moves the focus there, so that typing goes on in the
    // box and not on the button.
    void pickBank() {
        set(checkin.paybank, pickPayingBank(app));
        focus(checkin.paybank);
    }
};

} // namespace

void registerReceivableForm(FormRegistry& forms) {
    forms.add<ReceivableForm>({"checkin", bar("應收票據處理系統", {1, 1})});
}

} // namespace revoz
