// `checkin`: where every cheque received is entered.
#include "cheques/forms.h"

#include "framework/windows/record_form.h"
#include "masterdata/paying_bank.h"
#include "schema/databases.h"

namespace revoz {
namespace {

class ReceivableForm : public RecordForm {
public:
    explicit ReceivableForm(const Opening& opening) : RecordForm(opening, "應收票據處理", checkin.checkno) {
        setWindows("chkinsfmt", "lookchkinbrs");
        setContent(Cards{
            Line{details(), Stack{expectedCashing(), standing()}},
            Line{collection(), endorsement()},
            Line{discounting(), Stack{bounce(), Section{"", Line{memo(checkin.rem, "備        註", 2)}}}},
        });
    }

private:
    Item details() {
        const auto dueToday = [this] {
            if (get(checkin.cashdate).empty())
                set(checkin.cashdate, app._xtoday);
        };
        return Section{
            "[票據明細]",
            Line{key(checkin.checkno, "支票號碼").own().lookup("seekchkin"),
                 date(checkin.datadate, "收票日期").calendar()},
            Line{date(checkin.cashdate, "兌現日期").onEnter(dueToday).onLeave([this] { expectCashing(); }),
                 amount(checkin.amount, "票面金額")},
            Line{key(checkin.ctmno, "客戶代號")
                     .in(ctm.ctmno)
                     .lookup("seekctm")
                     .beside(nameOf(checkin.ctmno, ctm.ctmno, ctm.ctmname).width(44))},
            Line{text(checkin.paybank, "付款銀行")
                     .with(pictureButton("qzbank", "查詢全省銀行資料", [this] { pickBank(); }).whileEditing()),
                 text(checkin.bkaccno, "發票人帳號")},
            Line{key(checkin.titleno, "公  司  別")
                     .lookup("seekcomp")
                     .beside(nameOf(checkin.titleno, company.titleno, company.titlename).width(44))},
            Line{check(checkin.outplace, "外地")
                     .beside(check(checkin.crossmk, "平行線"))
                     .beside(check(checkin.endorsemk, "禁止背書轉讓"))}};
    }

    Item expectedCashing() {
        return Section{"[預估兌現]", Line{number(checkin.cashday, "預計兌現天數").onLeave([this] { expectCashing(); }),
                                          date(checkin.pcashdate, "預估兌現日期").readOnly()}};
    }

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

    void add() override {
        RecordForm::add();
        set(checkin.cashino, "0000");
        set(checkin.outchk, CheckinStatus::Outstanding);
    }

    void query() override {
        if (const auto number = app.open("chkinsfmt")) {
            record.setOrder(checkin.checkno); // and so it stays until the form closes
            logic.show(*number, RecordLogic::Otherwise::Last);
        }
    }

    void expectCashing() { set(checkin.pcashdate, get(checkin.cashdate) + get(checkin.cashday).toInt()); }

    void pickBank() {
        set(checkin.paybank, pickPayingBank(app));
        focus(checkin.paybank);
    }
};

} // namespace

void registerReceivableForm(FormRegistry& forms) {
    forms.add<ReceivableForm>("checkin");
}

} // namespace revoz
