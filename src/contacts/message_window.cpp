// `addmsg`: telephone messages for a member of staff about the customer or supplier on screen, one after another,
// with that party's earlier messages and a way to mail or text it.
#include "contacts/forms.h"
#include "contacts/record_boxes.h"
#include "contacts/rules/call_handling.h"
#include "contacts/rules/messages.h"
#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/layout.h"
#include "masterdata/contracts.h"

namespace revoz {
namespace {

const TextField codeBox("ctmno", 10), kindBox("cttype", 4), nameBox("ctmname", 50), staffCode("salesno", 10),
    messageText("askmemo", 2000);
const DateField replyBox("svokdate");

// The party is fixed when the window opens: its kind and code sit in read-only boxes, and the
// actions on the party read them from there.
class MessageWindow : public Form {
public:
    explicit MessageWindow(const Opening& opening) : Form(opening, "留言記錄視窗") {
        setModal(true);
        const auto act = [this](const QString& caption, const QString& name, std::function<void()> action) -> Button& {
            return button(caption, std::move(action)).named(name);
        };
        setContent(Section{"", Line{text(codeBox, "代        號").readOnly(), text(kindBox, "類別").readOnly()},
                           Line{text(nameBox, "名        稱")}, Line{staffBox(*this, staffCode, "轉交業務")},
                           Line{date(replyBox, "預計回覆日期").calendar()},
                           Line{memo(messageText, "留        言", 5).phrases()}});
        // Assigned first, because the footer dereferences it.
        cancelButton = &act("離開", "exitbtn", [this] { finish(); }).skipsLeaveTest();
        setFooter(Beside{act("留言", "messagebtn", [this] { leave(); }).primary(),
                         act("歷史", "historybtn", [this] { showHistory(); }),
                         act("傳郵件", "mailbtn", [this] { mail(); }), act("傳簡訊", "smsbtn", [this] { sms(); }),
                         space(), *cancelButton});
        const MessageAbout about = given(messageWindow);
        set(kindBox, about.kind);
        set(codeBox, about.code);
        set(nameBox, about.name);
    }

private:
    // The text 廠商 means a supplier; any other, blank included, gives customers.
    const PartnerKind& kind() const { return get(kindBox) == "廠商" ? suppliers : customers; }

    void leave() {
        if (!gate().leave())
            return;
        // A null result lets the message through; otherwise it is what the user is told, and
        // nothing is stored.
        if (const Message* refusal = messageRefusal(app.marks, get(messageText), get(staffCode)))
            return void(app.say(*refusal));
        // kind() always gives a kind, so unlike in the caller window this pointer is never null.
        // The window has no boxes for an address or a calling number, so those go in as not given.
        const LeftMessage message{&kind(), get(codeBox),   get(nameBox),  std::nullopt,
                                  {},      get(staffCode), get(replyBox), get(messageText)};
        // After a failure the boxes keep their text, so the message can be tried again.
        if (!app.attempt([&] { leaveMessage(app.data, app.marks, message, app.clock()); }))
            return;
        app.say(msg::messageLeft);
        // The next message starts afresh; the party stays.
        for (const TextField* box : {&nameBox, &staffCode, &messageText})
            set(*box, Text());
        set(replyBox, Date());
        refresh();
    }

    void showHistory() {
        ResultSet found = app.data.read([&](Reader& db) { return partyMessages(db, kind(), get(codeBox)); });
        // A party without messages gets a notice instead of an empty list.
        if (found.empty())
            return void(app.say(msg::noPartyHistory, kind().word));
        // The rows are moved into a shared set, so they can outlive this method while the list
        // window uses them.
        app.open("looksvev1", {.given = Listing{std::make_shared<ResultSet>(std::move(found))}});
    }

    // Hands over no address, so the mail window starts with that box empty.
    void mail() { app.open(mailWindow, {get(kindBox), get(codeBox), get(nameBox), Text()}); }

    void sms() {
        // The party is read afresh for its number; if the code is not found, the text message
        // window opens with a blank number.
        const auto party = app.data.read([&](Reader& db) { return db.find(kind().code, get(codeBox)); });
        app.open(smsWindow, {party ? (*party)[kind().own(ctm.mobtel)] : Text()});
    }
};

} // namespace

void registerMessageWindow(FormRegistry& forms) {
    forms.add<MessageWindow>({messageWindow.form, opened});
}

} // namespace revoz
