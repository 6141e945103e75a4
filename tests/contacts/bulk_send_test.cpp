// One SMS text or one e-mail to many customers: through a stand-in gateway on loopback, or a stand-in mail program.
#include "contacts/rules/send_list.h"
#include "framework/web_get.h"
#include "framework/window_dialogs.h"
#include "support/office.h"
#include "support/stand_in_mailer.h"
#include "support/testing.h"
#include "support/web_stand_in.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace revoz {
namespace {

using ::testing::ElementsAre;

// These fields address the boxes of the send windows, so that fill() and set() can reach them by
// name.
const TextField messageBox("smbody", 400), subjectBox("subject", 150), bodyBox("body", 8000), postalBox("areano", 10);

// Postal code 100 has four customers, of whom C4 has neither a mobile number nor a mail address,
// so a run reaches three. C5 has code 1000 and would turn up if the filter matched only the
// beginning.
class BulkSend : public ::testing::Test {
protected:
    BulkSend() {
        const auto customer = [](const char* code, const char* mobile, const char* mail, const char* area) {
            return ctm.blankRow()
                .set(ctm.ctmno, code)
                .set(ctm.ctmname, QString("客戶") + code)
                .set(ctm.mobtel, mobile)
                .set(ctm.email, mail)
                .set(ctm.areano, area);
        };
        office.add(ctm, {customer("C1", "0911", "a@example.com", "100"), customer("C2", "0922", "b@example.com", "100"),
                         customer("C3", "0933", "c@example.com", "100"), customer("C4", "", "", "100"),
                         customer("C5", "0955", "e@example.com", "1000")});
    }

    /// Loads the customers of postal code 100, ticks them all, and sends.
    void sendToAll(const QString& form, const std::function<void(Form&)>& compose) {
        office.with(form, [&](Form& window) {
            fill(window, postalBox, "100");
            click(window, "loadbtn");
            click(window, "allbtn");
            compose(window);
            click(window, "sendbtn");
            click(window, "exitbtn");
        });
    }

    Office office;
};

TEST_F(BulkSend, SmsGoesToEachTickedRowWithANumberAndTellsTheOneThatFailed) {
    WebStandIn peer;
    office.app.settings._xsmshost = "127.0.0.1";
    office.app.marks.put(mark::smsGateway, '0');
    // Requests keep their content and only change their port, so the real networkGet is exercised.
    // The number is read by position, as the third query pair, and a change in that order would
    // stop 0922 from failing. The function refers to peer, so it must not be called after the test
    // body.
    office.app.webGet = [&](WebRequest request) {
        const bool failing = request.query[2].second == "0922";
        request.port = failing ? 1 : peer.port(); // nobody listens on port 1
        return networkGet(request);
    };
    sendToAll("smsgctm", [](Form& window) { window.set(messageBox, "本月票據已到期"); });
    ASSERT_EQ(peer.requests().size(), 2);
    EXPECT_TRUE(peer.requests()[0].contains("dstaddr=0911&"));
    EXPECT_TRUE(peer.requests()[1].contains("dstaddr=0933&"));
    // One failure does not end the run: 0933 is still tried, and the closing message says done
    // because others went through. The number is padded to 20 characters.
    EXPECT_THAT(office.said(),
                ElementsAre("0922" + QString(16, ' ') + "傳送有誤,請檢查!", "簡訊傳送完成!" + QDir::currentPath()));
    EXPECT_EQ(office.dialogs.lookOf(office.dialogs.told.at(0)), "訊息視窗 stop") << "a failure, not information";
    EXPECT_THAT(office.dialogs.waits,
                ElementsAre("傳送簡訊中,共    3筆/目前第    1筆 0911", "傳送簡訊中,共    3筆/目前第    2筆 0922",
                            "傳送簡訊中,共    3筆/目前第    3筆 0933"));

    // This gateway setting cannot send, so the run is refused with one message and the peer still
    // counts two requests.
    office.app.marks.put(mark::smsGateway, '1');
    sendToAll("smsgctm", [](Form& window) { window.set(messageBox, "x"); });
    EXPECT_THAT(office.said(), ElementsAre("簡訊ISP2沒有傳送功能,簡訊未送出,請至「簡訊精靈參數設定」改選ISP1"));
    EXPECT_EQ(peer.requests().size(), 2);
}

TEST_F(BulkSend, ARunInWhichNoNumberWentIsNotToldDoneAndOneWithNoAnswersIsToldUnconfirmed) {
    WebStandIn silent;
    silent.silent = true;
    office.app.settings._xsmshost = "127.0.0.1";
    office.app.marks.put(mark::smsGateway, '0');
    // The two rounds differ in what can be known. A refused connection means the text surely did
    // not go; a request taken but not answered may have been sent, so the messages must ask the
    // clerk to check before sending again. The short timeout keeps the silent round quick.
    bool answers = false; // nobody listens, or the gateway takes the request and never answers
    office.app.webGet = [&](WebRequest request) {
        request.port = answers ? silent.port() : 1;
        request.timeout = std::chrono::milliseconds(300);
        return networkGet(request);
    };
    for (const auto& [silence, each, last] :
         {std::tuple{false, "傳送有誤,請檢查!", "簡訊沒有任何一筆傳送成功,請檢查"},
          {true, "簡訊主機未回覆,可能已送出,請確認!", "簡訊主機未回覆,簡訊可能已送出,請先確認再決定是否重送"}}) {
        answers = silence;
        sendToAll("smsgctm", [](Form& window) { window.set(messageBox, "x"); });
        const QStringList said = office.said();
        ASSERT_EQ(said.size(), 4);
        EXPECT_EQ(said.front(), "0911" + QString(16, ' ') + each);
        EXPECT_EQ(said.back(), last);
        EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
    }
    // Only the second round reaches the silent gateway, once for each of the three numbers.
    EXPECT_EQ(silent.requests().size(), 3);
}

/// The stop button of the real wait window, which is up while a run sends.
QPushButton& stopButton() {
    // Both the window and its button must be visible, so a hidden one is never clicked. Throwing
    // when none is found spares the callers a null check and fails the test with a reason.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "wait" && window->isVisible())
            if (auto* button = window->findChild<QPushButton*>("stopbtn"); button && button->isVisible())
                return *button;
    throw std::runtime_error("no wait window that can be stopped");
}

TEST_F(BulkSend, TheClerkStopsARunBeforeTheNextNumberAndThenSendsOnlyToThoseNotYetTried) {
    WindowDialogs screen;
    // The real wait window is needed here, because the test presses its stop button while a number
    // is being sent.
    office.dialogs.stoppableOn = &screen;
    WebStandIn peer;
    office.app.settings._xsmshost = "127.0.0.1";
    office.app.marks.put(mark::smsGateway, '0');
    std::function<void()> meanwhile; // what the clerk does while a number is sent
    office.app.webGet = [&](WebRequest request) {
        request.port = peer.port();
        request.timeout = std::chrono::milliseconds(300);
        // The action is taken out before it runs, so it happens during the first request of a run
        // only and cannot fire again for the next number.
        if (meanwhile)
            std::exchange(meanwhile, {})();
        return networkGet(request);
    };
    office.with("smsgctm", [&](Form& window) {
        click(window, "loadbtn");
        click(window, "allbtn"); // four with a number
        window.set(messageBox, "x");
        // The gateway takes the first request and never answers: the message may have gone.
        QStringList shown;
        meanwhile = [&] {
            peer.silent = true;
            QPushButton& stop = stopButton();
            QTest::mouseClick(&stop, Qt::LeftButton);
            shown << stop.window()->findChild<QLabel*>()->text() << (stop.isEnabled() ? "enabled" : "disabled");
        };
        // Silence starts and the stop comes during 0911, so that number ends as "perhaps sent" and
        // the other three as not sent. The button must already be disabled while the reply is
        // still awaited.
        click(window, "sendbtn");
        EXPECT_THAT(shown, ElementsAre("停止中,等候簡訊主機回覆…", "disabled")) << "taken at once";
        EXPECT_THAT(office.said(), ElementsAre("0911" + QString(16, ' ') + "簡訊主機未回覆,可能已送出,請確認!",
                                               "簡訊傳送已停止,已傳送0筆,可能已送出1筆,未傳送3筆"));
        EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
        peer.silent = false;
        meanwhile = [&] {
            click(window, "exitbtn"); // held back while the run goes on
            press(window, Qt::Key_Escape);
        };
        // Leaving during a run only stops it: 0922 is finished, two remain, and the window stays
        // open. The count also shows that 0911, which may have gone, is not tried again.
        click(window, "sendbtn");
        EXPECT_TRUE(window.isOpen());
        EXPECT_THAT(office.said(), ElementsAre("簡訊傳送已停止,已傳送1筆,未傳送2筆"));
        meanwhile = [] { QTest::mouseClick(&stopButton(), Qt::LeftButton); };
        click(window, "sendbtn");
        EXPECT_THAT(office.said(), ElementsAre("簡訊傳送已停止,已傳送1筆,未傳送1筆"));
        click(window, "sendbtn");
        EXPECT_THAT(office.said(), ElementsAre("簡訊傳送完成!" + QDir::currentPath()));
        click(window, "exitbtn");
    });
    QStringList sent;
    // The text "dstaddr=" has 8 characters and the numbers here have 4 digits, so this cuts out
    // just the number.
    for (const QByteArray& line : peer.requests())
        sent << line.mid(line.indexOf("dstaddr=") + 8, 4);
    EXPECT_THAT(sent, ElementsAre("0911", "0922", "0933", "0955")) << "each once";
}

TEST_F(BulkSend, AnSmsListWithoutTicksOrTextSendsNothingAndKeepsItsRows) {
    WebStandIn peer;
    office.app.settings._xsmshost = "127.0.0.1";
    office.app.marks.put(mark::smsGateway, '0');
    office.app.webGet = [&](WebRequest request) {
        request.port = peer.port();
        return networkGet(request);
    };
    office.with("smsgctm", [&](Form& window) {
        fill(window, postalBox, "999");
        click(window, "loadbtn");
        click(window, "sendbtn");
        fill(window, postalBox, "100");
        click(window, "loadbtn");
        click(window, "sendbtn"); // nothing ticked: the loaded rows stay
        click(window, "allbtn");
        // Ticks were checked before the text at the earlier press, which is why the missing text
        // is only told now. The rows survive this refusal, and the next press sends to all three
        // without another load.
        click(window, "sendbtn"); // the list is pruned before the text is looked at
        window.set(messageBox, "x");
        click(window, "sendbtn");
        click(window, "exitbtn");
    });
    EXPECT_THAT(office.said(), ElementsAre("無此期間資料", "傳送資料未建立!", "傳送資料未建立!", "簡訊內容未輸入",
                                           "簡訊傳送完成!" + QDir::currentPath()));
    EXPECT_EQ(peer.requests().size(), 3);
}

TEST_F(BulkSend, TheOptionalFiltersSayThatBlankMeansAll) {
    for (const auto& [form, notes] : {std::pair{"smsgctm", 2}, {"smsgsup", 1}, {"mailctm", 2}, {"mailsup", 1}}) {
        office.with(form, [&](Form& window) {
            int count = 0;
            for (const QLabel* label : window.findChildren<QLabel*>())
                count += label->text() == "(空白表全部)";
            EXPECT_EQ(count, notes) << form;
        });
    }
}

/// Each message's recipient and its body's bytes as they travel.
std::string mailed(const StandInMailer& mailer, int n) {
    // Decoding the payload undoes the transfer encoding, and printing it as bytes makes the line
    // ends visible as \r\n. Files are numbered from 1, in the order in which the mail program took
    // the messages.
    return python(R"(
import email, email.policy
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
print(m['to'], m['subject'], m.get_body(('plain',)).get_payload(decode=True))
)",
                  mailer.folder() / ("mail-" + std::to_string(n) + ".eml"));
}

TEST_F(BulkSend, MailGoesToEachTickedRowWithCrLfBetweenTheLines) {
    const StandInMailer mailer;
    office.desktop.mailer = &nativeDesktop();
    office.app.marks.put(mark::mailShowsWindow, '1'); // a bulk run never shows the composer
    sendToAll("mailctm", [](Form& window) {
        window.set(subjectBox, " 票據到期通知 ");
        window.set(bodyBox, "您好\n請查收");
    });
    ASSERT_EQ(mailer.count(), 3);
    // Python builds the expected body as well, so both sides are written by the same repr. The
    // blanks typed around the subject must be gone.
    EXPECT_EQ(mailed(mailer, 1),
              "a@example.com 票據到期通知 " + python("print(repr('您好\\r\\n請查收'.encode()))", {}));
    EXPECT_EQ(mailed(mailer, 3).substr(0, 14), "c@example.com ");
    EXPECT_THAT(office.desktop.mailedBy, ElementsAre("send", "send", "send"));
    EXPECT_THAT(office.said(), ElementsAre("通知郵件傳送完成!" + QDir::currentPath()));
    EXPECT_THAT(office.dialogs.waits,
                ElementsAre("傳送郵件中,共    3筆/目前第    1筆", "傳送郵件中,共    3筆/目前第    2筆",
                            "傳送郵件中,共    3筆/目前第    3筆"));
}

TEST_F(BulkSend, AMailErrorStopsTheRunAndTheNextPressMailsOnlyThoseNotSurelyMailed) {
    office.desktop.mailer = &nativeDesktop();
    office.desktop.mailPatience = std::chrono::milliseconds(300);
    struct Case {
        // A 0 in either number means that the mail program does not fail, or does not hang, at
        // all.
        int failsFrom, hangsAt; // the mail program fails from its second message on, or takes it and never answers
        QString subject;
        int taken; // by the first mail program
        QStringList said;
        QStringList next; // whom the next press mails
    };
    // What the next press mails depends on how sure the failure was. After an error at the second
    // message, b and c are mailed. After a hang there, b may already have its mail, so only c
    // follows. A tab in the subject is refused before anything is handed over, so all three
    // remain.
    for (const auto& [failsFrom, hangsAt, subject, taken, said, next] :
         {Case{2, 0, "x", 1, {"電子郵件服務程式未安裝完整,請洽硬體資訊人員"}, {"b@example.com", "c@example.com"}},
          Case{0,
               2,
               "x",
               1,
               {"b@example.com郵件傳送程式未回覆,可能已送出,請確認!",
                "郵件傳送已停止,已傳送1筆,可能已送出1筆,未傳送1筆"},
               {"c@example.com"}},
          Case{0,
               0,
               "月\t報",
               0,
               {"收件人及主旨不可含有換行或控制字元"},
               {"a@example.com", "b@example.com", "c@example.com"}}}) {
        office.with("mailctm", [&](Form& window) {
            fill(window, postalBox, "100");
            click(window, "loadbtn");
            click(window, "allbtn");
            window.set(subjectBox, subject);
            {
                // The inner block ends the faulty mail program before the working one below is set
                // up.
                const StandInMailer first(failsFrom, hangsAt);
                click(window, "sendbtn");
                EXPECT_EQ(first.count(), taken);
            }
            EXPECT_EQ(office.said(), said);
            EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
            const StandInMailer mailer;
            window.set(subjectBox, "x");
            click(window, "sendbtn");
            QStringList to;
            // Addresses here are all 13 characters long, so the cut leaves out subject and body.
            for (int i = 1; i <= mailer.count(); ++i)
                to << QString::fromStdString(mailed(mailer, i).substr(0, 13));
            EXPECT_EQ(to, next) << hangsAt;
            EXPECT_THAT(office.said(), ElementsAre("通知郵件傳送完成!" + QDir::currentPath()));
            click(window, "exitbtn");
        });
    }
}

TEST(SendList, TakesFiltersWholeAndTicksAllOrNone) {
    // An existing CR LF must stay one line end and not be doubled, while a lone LF or CR becomes a
    // full pair.
    EXPECT_EQ(withCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    ResultSet list(ctm.shape().with({sendmark}));
    list.add().set(ctm.ctmno, "C1").set(sendmark, 1);
    list.add().set(ctm.ctmno, "C2").set(sendmark, 0);
    // A list with some ticks is cleared first: C2 stays at 0 after this call, and only the second
    // call ticks both.
    tickAll(list);
    EXPECT_EQ(list.at(1)[sendmark], 0);
    tickAll(list);
    EXPECT_EQ(list.at(0)[sendmark], 1);
    EXPECT_EQ(list.at(1)[sendmark], 1);
}

} // namespace
} // namespace revoz
