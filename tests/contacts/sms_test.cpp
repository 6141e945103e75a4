// SMS through a stand-in gateway on loopback, which keeps each request line.
#include "contacts/contracts.h"
#include "framework/web_get.h"
#include "support/office.h"
#include "support/testing.h"
#include "support/web_stand_in.h"

#include <QTest>

namespace revoz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const TextField mobileBox("mobtel", 20), messageBox("smbody", 400);

class Sms : public ::testing::Test {
protected:
    Sms() {
        office.app.settings._xsmshost = "127.0.0.1";
        office.app.marks.put(mark::smsGateway, '0');
        office.app.marks.put(mark::smsAccount, "acct");
        office.app.marks.put(mark::smsPassword, "pw");
        // Reads port and peer at each call, so a test can change them between two sends.
        office.app.webGet = [this](WebRequest request) {
            EXPECT_EQ(request.port, 9600);
            request.port = port ? port : peer.port();
            // Kept short, so that the silent gateway does not hold up the test.
            request.timeout = std::chrono::milliseconds(400);
            return networkGet(request);
        };
    }

    /// Sends from `addmsg2` and answers whether the window closed.
    bool send(const Text& number, const QString& message) {
        bool closed = false;
        office.with("addmsg2", {.given = SmsTo{number}}, [&](Form& form) {
            EXPECT_TRUE(hasFocus(form, "mobtel"));
            EXPECT_EQ(form.get(mobileBox), number);
            form.set(messageBox, message);
            click(form, "sendbtn");
            closed = !form.isOpen();
        });
        return closed;
    }

    Office office;
    WebStandIn peer;
    int port = 0;
};

TEST_F(Sms, OneMessageGoesWithItsEightKeysInOrderEachValueEncodedFromBig5) {
    // Blanks around both values are dropped and those inside are kept as %20. The second byte of
    // 北, 5F, is the underscore, which needs no encoding: hence %A5_.
    EXPECT_TRUE(send(" 0912-345 678 ", "  a&b=c#d e\n北 "));
    EXPECT_THAT(office.said(), ElementsAre("已成功傳送"));
    EXPECT_THAT(office.dialogs.waits, ElementsAre("簡訊傳送中...."));
    // 北 is A55F in Big5.
    EXPECT_THAT(peer.requests(), ElementsAre("GET /SmSendGet.asp?username=acct&password=pw&dstaddr=0912-345%20678"
                                             "&DestName=&dlvtime=&vldtime=&smbody=a%26b%3Dc%23d%20e%0A%A5_"
                                             "&response= HTTP/1.1"));
}

TEST_F(Sms, TheLengthGoesByBytesAndEmptyBoxesAreRefused) {
    // 80 characters of two bytes each make 160, which still fits; the blanks around them are not
    // counted, or it would be 162.
    EXPECT_TRUE(send("0912", QString(" %1 ").arg(QString(80, u'台'))));
    // 161 bytes, one too many.
    EXPECT_FALSE(send("0912", QString(160, 'a') + "b"));
    EXPECT_FALSE(send("   ", "x"));
    EXPECT_FALSE(send("0912", "  "));
    EXPECT_THAT(office.said(), ElementsAre("已成功傳送", "簡訊長度不可超過70個中文字或160個英數字",
                                           "手機號碼或是簡訊內容未輸入", "手機號碼或是簡訊內容未輸入"));
    // Only the first send reached the gateway; the three refusals came before any request.
    EXPECT_EQ(peer.requests().size(), 1);
}

TEST_F(Sms, AGatewayThatFailsIsToldAndTheWindowStaysOpen) {
    peer.status = 500;
    EXPECT_FALSE(send("0912", "x"));
    EXPECT_EQ(office.dialogs.boxes.at(0).icon, MessageBox::Icon::Stop) << "a failure, not information";
    peer.silent = true; // it has the request, and may have sent the message
    EXPECT_FALSE(send("0912", "x"));
    {
        // Takes a free port and gives it up at the closing brace, so that nobody listens there and
        // the connection fails at once.
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost);
        port = gone.serverPort();
    }
    EXPECT_FALSE(send("0912", "x"));
    EXPECT_THAT(office.said(), ElementsAre("傳送有誤,請檢查", "簡訊主機未回覆,簡訊可能已送出,請先確認再決定是否重送",
                                           "傳送有誤,請檢查"));
    port = 0;
    // With no host set the send must fail with the same message as a broken connection.
    office.app.settings._xsmshost.clear();
    EXPECT_FALSE(send("0912", "x"));
    EXPECT_THAT(office.said(), ElementsAre("傳送有誤,請檢查"));
}

TEST_F(Sms, TheOtherGatewaysSendNothingAndSaySo) {
    office.app.marks.put(mark::smsGateway, '2');
    EXPECT_FALSE(send("0912", "x"));
    EXPECT_THAT(office.said(), ElementsAre("簡訊ISP3沒有傳送功能,簡訊未送出,請至「簡訊精靈參數設定」改選ISP1"));
    EXPECT_THAT(peer.requests(), IsEmpty());
}

} // namespace
} // namespace revoz
