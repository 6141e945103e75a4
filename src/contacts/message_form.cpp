// `svevent`: the telephone message records, one at a time.
#include "contacts/forms.h"
#include "contacts/numbered_form.h"
#include "contacts/party_boxes.h"
#include "contacts/rules/messages.h"

namespace revoz {
namespace {

// Supplies only the layout and the time of a new message; the handling of the records themselves
// is left to NumberedForm.
class MessageForm : public NumberedForm {
public:
    explicit MessageForm(const Opening& opening)
        : NumberedForm(opening, {"留言記錄管理系統", messageRecords, "svevsfmt", "looksvevbrs", "psvevent",
                                 msg::messageDateBlank, msg::messageDateBlankAtSave}) {
        // caller() and handling() run here, once the base class is built, because the controls
        // they make belong to this form.
        setContent(
            Stack{Beside{caller(), handling()}, Section{"", Line{memo(svevent.askmemo, "留        言", 4).phrases()},
                                                        Line{memo(svevent.wksos, "回　　覆", 4).phrases()}}});
    }

private:
    // The boxes are bound to fields of svevent, so they stand for the current record, and two
    // boxes in one Line share a row.
    Item caller() {
        return Section{"[留言資料]",
                       Line{numberBox("留言單號", "seeksvevent")},
                       Line{dateBox("留言日期"), timeBox(*this, svevent.tradetime, "留言時間")},
                       Line{customerBox(*this).beside(findCustomerButton(*this))},
                       Line{supplierBox(*this)},
                       Line{text(svevent.ctmname, "名　　稱")},
                       Line{text(svevent.address, "公司地址")},
                       Line{text(svevent.attention, "聯   絡  人")},
                       Line{text(svevent.tel, "電        話"), text(svevent.fax, "傳        真")},
                       Line{text(svevent.email, "E-MAIL")}};
    }

    // clsdate is handed to two controls, the closed tick and a date box of its own; keep both in
    // mind when changing either.
    Item handling() {
        return Section{"[處理情形]",
                       Line{staffBox(*this, svevent.tsalesno, "建檔人員")},
                       Line{staffBox(*this, svevent.salesno, "轉交人員")},
                       Line{date(svevent.svokdate, "預計回覆日期").calendar()},
                       Line{closedTick(*this, svevent.clsmark, svevent.clsdate, "已結案")},
                       Line{date(svevent.clsdate, "結案日期").calendar()},
                       Line{text(svevent.clsdata).width(40)}};
    }

    void add() override {
        // The base class has to start the new record first, since the time is set in whatever
        // record is current.
        NumberedForm::add();
        set(svevent.tradetime, timeNow(*this));
        refresh();
    }
};

} // namespace

void registerMessageForm(FormRegistry& forms) {
    forms.add<MessageForm>({"svevent", bar("留言記錄管理系統", {7, 4}, MenuBar::Kind::Form, mark::callerId)});
}

} // namespace revoz
