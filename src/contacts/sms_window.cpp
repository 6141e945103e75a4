// `addmsg2`: one SMS to one mobile number, through the gateway.
#include "contacts/forms.h"
#include "contacts/rules/messages.h"
#include "contacts/rules/wizard_settings.h"
#include "contacts/waiting.h"
#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/layout.h"
#include "masterdata/contracts.h"

namespace revoz {
namespace {

const TextField mobileBox("mobtel", 20);
const TextField messageBox("smbody", 400);

class SmsWindow : public Form {
public:
    explicit SmsWindow(const Opening& opening) : Form(opening, "發送簡訊視窗", UsesData::No) {
        setModal(true);
        defaultButton = nullptr;
        Button& send = button("傳送", [this] { this->send(); }).named("sendbtn").primary();
        cancelButton = &button("離開", [this] { finish(); }).named("exitbtn").skipsLeaveTest();
        setContent(Section{"", Line{text(mobileBox, "手機號碼")}, Line{memo(messageBox, "簡訊內容", 5).phrases()}});
        setFooter(Beside{space(), send, *cancelButton});
        set(mobileBox, given(smsWindow).mobile);
    }

private:
    void send() {
        if (!gate().leave())
            return;
        const Text number = get(mobileBox).trimmed();
        const Text message = get(messageBox).trimmed();
        if (number.empty() || message.empty())
            return void(app.say(msg::smsNumberOrTextMissing));
        if (!smsFits(message))
            return void(app.say(msg::smsTooLong));
        if (!gatewaySends(app.marks))
            return void(app.say(msg::smsGatewaySendsNothing, gatewayName(app.marks)));
        // The request cannot be called back once it is out: a stop is shown as taken, and the answer is told when
        // it comes. Meanwhile nothing else takes input, so no key typed during the wait answers the box after it.
        const WebReply reply = fetchShowingWait(app, smsSendRequest(app.settings, number, message),
                                                app.pick(words::smsSending), app.pick(words::smsStopping));
        // With no answer the message may have gone: the clerk checks before sending it again.
        if (reply.unanswered)
            return void(app.say(msg::smsUnconfirmed));
        if (!reply.succeeded())
            return void(app.say(msg::smsFailed));
        app.say(msg::smsSent);
        set(messageBox, Text());
        finish();
    }
};

} // namespace

void registerSmsWindows(FormRegistry& forms) {
    forms.add<SmsWindow>({smsWindow.form, opened});
}

} // namespace revoz
