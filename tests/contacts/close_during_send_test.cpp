// A window asked to close while it sends: through a stand-in gateway on loopback and a stand-in mail program, with the
// real wait window up.
#include "contacts/contracts.h"
#include "contacts/rules/wizard_settings.h"
#include "framework/web_get.h"
#include "framework/window_dialogs.h"
#include "support/office.h"
#include "support/stand_in_mailer.h"
#include "support/testing.h"
#include "support/web_stand_in.h"

#include <QDir>
#include <QWindow>

namespace revoz {
namespace {

using ::testing::ElementsAre;

// Checks that a window refuses to close during its own send, and that the send still runs to its
// end with nothing lost or repeated. All the cases go through one loop, which opens the window,
// fills it in and clicks the button. The close is asked from inside the transport, by the replaced
// webGet or by the mail side's whileSending hook. The variables shown and stayed link the loop to
// that hook, so both are set anew for each case before the click.
const TextField messageBox("smbody", 400), subjectBox("subject", 60);

struct Send {
    const char* form;
    Arguments arguments;
    std::function<void(Form&)> compose;
    const char* button;
    // Empty when a successful send says nothing, as with addmail; the loop then expects no message
    // at all.
    QString said;
    int sent; ///< requests the gateway had, or messages the mail program took
};

TEST(CloseDuringASend, TheWindowStaysTheSendGoesOnToItsEndAndItsOutcomeIsTold) {
    Office office;
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.mobtel, "0911").set(ctm.email, "a@example.com"),
                     ctm.blankRow().set(ctm.ctmno, "C2").set(ctm.mobtel, "0922").set(ctm.email, "b@example.com"),
                     ctm.blankRow().set(ctm.ctmno, "C3").set(ctm.mobtel, "0933").set(ctm.email, "c@example.com")});
    office.app.changeSettings([](Settings& settings) {
        settings._xsmshost = "127.0.0.1";
        settings.marks.put(mark::smsGateway, '0');
        settings.marks.put(mark::mailShowsWindow, '0');
    });
    WindowDialogs screen;
    office.dialogs.stoppableOn = &screen;
    WebStandIn peer;
    // The balance case reads this reply: 350 here becomes "目前簡訊剩餘350通".
    peer.body = "AccountPoint=350";
    StandInMailer mailer;
    office.desktop.mailer = &nativeDesktop();

    // The close is asked while the first request or message is under way, as the window manager asks it.
    Form* shown = nullptr;
    // Empty until the close has been asked. Only the first request of a case asks it, and a case
    // that never reached the transport stays empty and fails the comparison with true.
    std::optional<bool> stayed;
    // QWindow::close() answers false when the window refuses, and isOpen() confirms that the form
    // agrees.
    const auto meanwhile = [&] {
        if (!stayed)
            stayed = !shown->windowHandle()->close() && shown->isOpen();
    };
    // Only the port is changed here, since the settings already name loopback as the host; the
    // close is asked before the request goes out.
    office.app.webGet = [&](WebRequest request) {
        request.port = peer.port();
        meanwhile();
        return networkGet(request);
    };
    office.desktop.whileSending = meanwhile;

    const auto loadAll = [](Form& form) -> Form& {
        click(form, "loadbtn");
        click(form, "allbtn");
        return form;
    };
    const QString folder = QDir::currentPath();
    for (const Send& send : {
             Send{"smsgctm",
                  {},
                  [&](Form& form) { loadAll(form).set(messageBox, "x"); },
                  "sendbtn",
                  "簡訊傳送完成!" + folder,
                  3},
             Send{"mailctm",
                  {},
                  [&](Form& form) { loadAll(form).set(subjectBox, "x"); },
                  "sendbtn",
                  "通知郵件傳送完成!" + folder,
                  3},
             Send{"addmsg2",
                  {.given = SmsTo{"0912"}},
                  [](Form& form) { form.set(messageBox, "x"); },
                  "sendbtn",
                  "已成功傳送",
                  1},
             Send{"addmail", {.given = MailTo{"客戶", "C1", "", "a@example.com"}}, [](Form&) {}, "sendbtn", "", 1},
             Send{"advmark", Arguments{MenuPosition{7, 11}, WizardPage{2}}, [](Form&) {}, "balance",
                  "目前簡訊剩餘350通", 1},
         }) {
        SCOPED_TRACE(send.form);
        stayed.reset();
        // Both counts run on through all the cases, so each case is judged by the difference:
        // addmsg2 starts at 6 after two sends of 3 and must end at 7. Adding them lets one check
        // serve texts and mails.
        const qsizetype before = peer.requests().size() + mailer.count();
        office.with(send.form, send.arguments, [&](Form& form) {
            shown = &form;
            send.compose(form);
            click(form, send.button);
            // A window may end itself after its send, so it is finished only when still open.
            if (form.isOpen())
                form.finish();
        });
        EXPECT_EQ(stayed, true);
        EXPECT_EQ(peer.requests().size() + mailer.count() - before, send.sent) << "each once";
        EXPECT_EQ(office.said(), send.said.isEmpty() ? QStringList() : QStringList{send.said});
    }
}

} // namespace
} // namespace revoz
