// `tunknow`: a call from a number that no customer or supplier has. The user finds the caller by other data, adds
// the number to a party's telephone group, makes the caller a new party, or leaves a message for a member of staff.
#include "contacts/contracts.h"
#include "contacts/forms.h"
#include "contacts/party_search.h"
#include "contacts/record_boxes.h"
#include "contacts/rules/call_handling.h"
#include "contacts/rules/caller_id.h"
#include "contacts/rules/messages.h"
#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/layout.h"

namespace revoz {
namespace {

// These fields belong to the window, not to a table; what they hold reaches the data through
// addToGroup(), addNew() and leave().
const TextField callBox("callid", 20), codeBox("ctmno", 10), nameBox("ctmname", 50), addressBox("addressc", 60),
    phoneBox("tel1", 20), staffCode("salesno", 10), messageText("askmemo", 2000);
const DateField replyBox("svokdate");

// search() fills the party boxes and kind_, and the actions in the footer then draw on the boxes,
// the calling number and kind_.
class CallerWindow : public Form {
public:
    explicit CallerWindow(const Opening& opening) : Form(opening, "未知來電通知視窗") {
        setModal(true);
        app._xtelstatus = 1;
        const auto act = [this](const QString& caption, const QString& name, std::function<void()> action) -> Button& {
            return button(caption, std::move(action)).named(name);
        };
        Button& customer = act("查客戶", "findctmbtn", [this] { search(customers); });
        Button& supplier = act("查廠商", "findsupbtn", [this] { search(suppliers); });
        Button& clear = act("清除", "clearbtn", [this] { clearParty(); });
        setContent(Stack{Section{"", Line{text(callBox, "來電號碼").readOnly()}},
                         Section{"[來電者]", Line{text(codeBox, "代        號")}, Line{text(nameBox, "名        稱")},
                                 Line{text(addressBox, "公司地址")}, Line{text(phoneBox, "電        話")},
                                 Line{Item(space().body(), Beside{customer, supplier, clear, space()})}},
                         Section{"[留言]", Line{staffBox(*this, staffCode, "轉交業務")},
                                 Line{date(replyBox, "預計回覆日期").calendar()},
                                 Line{memo(messageText, "留        言", 4).phrases()}}});
        // Assigned before the footer is built, because the footer dereferences it.
        cancelButton = &act("離開", "exitbtn", [this] { finish(); }).skipsLeaveTest();
        setFooter(Beside{act("加入電話群組", "groupbtn", [this] { addToGroup(); }),
                         act("新增客戶", "newctmbtn", [this] { addNew(customers); }),
                         act("新增廠商", "newsupbtn", [this] { addNew(suppliers); }),
                         act("留言", "messagebtn", [this] { leave(); }), space(), *cancelButton});
        set(callBox, given(unknownCallerWindow).number);
    }

    /// However it closes.
    ~CallerWindow() override { app._xtelstatus = 0; }

private:
    // The box is read-only, so this is the number the window was opened with, less its outer
    // blanks. It may be empty, which addToGroup() and addNew() test for.
    Text number() const { return get(callBox).trimmed(); }

    // Looks for a party by what the four boxes hold and writes the chosen one back into them.
    // kind.own() maps a customer field to the matching field of the kind's table, so the same
    // lines serve customers and suppliers.
    void search(const PartnerKind& kind) {
        if (!gate().leave())
            return;
        kind_ = &kind;
        const std::optional<Row> party = chooseParty(
            app, kind, {get(codeBox), get(nameBox).trimmed(), get(phoneBox).trimmed(), get(addressBox).trimmed()});
        if (!party)
            return;
        set(codeBox, (*party)[kind.code]);
        set(nameBox, (*party)[kind.name]);
        set(phoneBox, (*party)[kind.own(ctm.tel1)]);
        set(addressBox, (*party)[kind.own(ctm.addressc)]);
        refresh();
    }

    void clearParty() {
        for (const TextField* box : {&codeBox, &nameBox, &addressBox, &phoneBox})
            set(*box, Text());
        refresh();
    }

    /// The editor of the party, where the user may open it; then this window closes.
    void openEditor(const PartnerKind& kind, const Text& code) {
        const PartyEditor editor = editorOf(kind);
        if (!app.isgetright(editor.position.pad, editor.position.function))
            app.attempt([&] { app.open(Contract<KeyToShow>{editor.form}, {code}, {editor.position}); });
        finish();
    }

    void addToGroup() {
        // Without a calling number there is nothing to add, and the click ends without a message.
        if (!gate().leave() || number().empty())
            return;
        if (kind_) {
            // openEditor() closes the window, and returning with it skips the refusals below.
            if (addToPhoneGroup(app.data, *kind_, get(codeBox), number()))
                return openEditor(*kind_, get(codeBox));
            app.say(msg::noPartyOfKindForGroup, kind_->word);
        }
        app.say(msg::noPartyForGroup);
    }

    void addNew(const PartnerKind& kind) {
        if (!gate().leave())
            return;
        // Trimmed once here, so that the blank test, the new row and the editor all use the same
        // code.
        const Text code = get(codeBox).trimmed();
        if (code.empty())
            return void(app.say(msg::partyCodeBlank, kind.word));
        // Starts from a blank row, so fields not named here have the table's blank values. The
        // calling number wins over the phone box: with a call from 5550100 and 5550199 typed, tel1
        // becomes 5550100; the typed number counts only when the call had none.
        const Row party = kind.table()
                              .blankRow()
                              .set(kind.code, code)
                              .set(kind.name, get(nameBox))
                              .set(kind.own(ctm.tel1), number().empty() ? get(phoneBox) : number())
                              .set(kind.own(ctm.addressc), get(addressBox));
        // A false result means that the code is taken; the window stays open with its boxes, so
        // another code can be tried.
        if (!addParty(app.data, kind, party))
            return void(app.say(msg::partyExists, kind.word));
        app.say(msg::partyAdded);
        openEditor(kind, code);
    }

    void leave() {
        if (!gate().leave())
            return;
        if (const Message* refusal = messageRefusal(app.marks, get(messageText), get(staffCode)))
            return void(app.say(*refusal));
        // kind_ is still null when no search was made, so a message can come from a caller not
        // tied to a customer or supplier.
        const LeftMessage message{kind_,    get(codeBox),   get(nameBox),  get(addressBox),
                                  number(), get(staffCode), get(replyBox), get(messageText)};
        // Only a stored message closes the window; after a failure the text is still there to try
        // again.
        if (app.attempt([&] { leaveMessage(app.data, app.marks, message, app.clock()); })) {
            app.say(msg::messageLeft);
            finish();
        }
    }

    const PartnerKind* kind_ = nullptr; ///< of the last search, whether it found anything or not
};

} // namespace

void registerCallerWindow(FormRegistry& forms) {
    // The name comes from the contract that openers use, so the two cannot drift apart.
    forms.add<CallerWindow>({unknownCallerWindow.form, opened});
}

} // namespace revoz
