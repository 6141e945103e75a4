// `newsvevent` and `newwkmsg`: one record of a day's list, edited and written back. The save writes only the fields
// changed in the window, so that what another workstation stored meanwhile in the others stays.
#include "contacts/contracts.h"
#include "contacts/forms.h"

#include "contacts/party_boxes.h"
#include "contacts/record_boxes.h"
#include "contacts/rules/messages.h"
#include "contacts/rules/records.h"
#include "framework/focus_gate.h"
#include "framework/windows/calendar_window.h"
#include "schema/databases.h"

namespace revoz {
namespace {

/// What both one-record edits do: they show the list's current row, and write back what was changed in them.
class OneRecordEdit : public Form {
protected:
    OneRecordEdit(const Opening& opening, const QString& caption, const Table& table)
        : Form(opening, caption), table_(table),
          rows_(given(messageEdit).rows) { // the two edits share one contract's struct
        if (!rows_)
            rows_ = std::make_shared<ResultSet>(table.shape());
        internalName = "newsvevent"; // both edits share one adjust script
        setModal(true);
        setRecord(*rows_);
        asRead_ = rows_->row();
        saveButton = &button("存檔", [this] { save(); }).named("savebtn").primary();
        cancelButton = &button("取消", [this] { cancel(); }).named("cancelbtn").skipsLeaveTest();
        setFooter(Beside{space(), *saveButton, *cancelButton});
    }

private:
    void save() {
        if (!gate().leave())
            return;
        if (!writeEdited(app.data, table_, asRead_, rows_->row())) {
            app.say(msg::noData);
            return finish();
        }
        app.say(msg::processed);
        finish();
    }

    /// Nothing is stored; the list's next query shows the record as it is on file.
    void cancel() {
        if (!rows_->pastEnd())
            rows_->remove();
        finish();
    }

    const Table& table_;
    std::shared_ptr<ResultSet> rows_;
    Row asRead_;
};

/// `newsvevent`: one message of the day's list.
class MessageEdit : public OneRecordEdit {
public:
    explicit MessageEdit(const Opening& opening) : OneRecordEdit(opening, "客服記錄單建立系統", svevent) {
        Editor& day = date(svevent.tradedate, "留言日期").readOnly();
        day.with(pictureButton("qzcalendar", "萬年曆", [this] { pickDate(); }).whileEditing());
        Button& history =
            button("留言記錄", [this] { showHistory(); }).tip("依客戶名稱參考服務記錄").named("historybtn").aside();
        setContent(Stack{
            Beside{Section{"", Line{text(svevent.tradeno, "服務單號").readOnly()},
                           Line{day, text(svevent.tradetime, "留言時間").readOnly()},
                           Line{customerBox(*this).beside(findCustomerButton(*this))}, Line{supplierBox(*this)},
                           Line{text(svevent.ctmname, "客戶名稱").beside(history)},
                           Line{text(svevent.address, "公司地址")}, Line{text(svevent.attention, "聯   絡  人")},
                           Line{text(svevent.tel, "電         話"), text(svevent.fax, "傳         真")},
                           Line{text(svevent.email, "E-MAIL")}},
                   Section{"", Line{staffBox(*this, svevent.tsalesno, "建檔人員")},
                           Line{staffBox(*this, svevent.salesno, "轉交人員")},
                           Line{date(svevent.svokdate, "預計回覆日期").calendar()},
                           Line{closedTick(*this, svevent.clsmark, svevent.clsdate, "已結案")},
                           Line{date(svevent.clsdate, "結案日期").calendar()}, Line{text(svevent.clsdata).width(40)}}},
            Section{"", Line{memo(svevent.askmemo, "留        言", 4).phrases()},
                    Line{memo(svevent.wksos, "回　　覆", 4).phrases()}}});
    }

private:
    void pickDate() {
        if (get(svevent.tradedate).empty())
            set(svevent.tradedate, app._xtoday);
        showCalendar(app, get(svevent.tradedate), [this](Date day) { set(svevent.tradedate, day); });
        refresh();
    }

    void showHistory() {
        ResultSet found = app.data.read([&](Reader& db) { return messageHistory(db, get(svevent.ctmname)); });
        if (found.empty())
            return void(app.say(msg::noMessageHistory));
        app.open("looksvev1", {.given = Listing{std::make_shared<ResultSet>(std::move(found))}});
    }
};

/// `newwkmsg`: one to-do item of the day's list.
class TodoEdit : public OneRecordEdit {
public:
    explicit TodoEdit(const Opening& opening) : OneRecordEdit(opening, "待辦事項建立系統", wkmsg) {
        setContent(
            todoScreen(*this, {text(wkmsg.tradeno, "待辦單號").readOnly(), date(wkmsg.tradedate, "建檔日期").readOnly(),
                               text(wkmsg.tradetime, "建檔時間").readOnly()}));
    }
};

} // namespace

void registerRecordEdits(FormRegistry& forms) {
    forms.add<MessageEdit>({messageEdit.form, opened});
    forms.add<TodoEdit>({todoEdit.form, opened});
}

} // namespace revoz
