// The settings form of the contact modules: what OK writes, the running serials, and the SMS credit.
#include "contacts/contracts.h"
#include "contacts/rules/wizard_settings.h"
#include "framework/web_get.h"
#include "platform/os/files.h"
#include "schema/cr.h"
#include "support/office.h"
#include "support/testing.h"
#include "support/web_stand_in.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace revoz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The fifth mark string as the file holds it.
std::string storedString5(const Office& office) {
    // Read from the disk and not from the running office, so the test sees what was really saved.
    const std::string file = readFile(office.app.resolve(Settings::fileName));
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(file)).object();
    // Latin-1 gives one byte for each character, so positions here are byte positions and the
    // two-byte characters keep both their halves.
    return document["settings"].toObject()["_xsysmark5"].toString().toLatin1().toStdString();
}

TEST(WizardSettings, OkWritesItsOwnPlacesFromEveryPageAndNoPasswordInTheClear) {
    Office office;
    // A reference into the running marks: the loop below changes the office's own string.
    std::string& five = office.app.marks.string('5');
    // Neighbouring places get different letters, so a value written one place off, or over a place
    // the form does not own, shows up.
    for (std::size_t i = 0; i < five.size(); ++i)
        five[i] = char('A' + i % 26);
    // Saved before the form opens, so that before and after are both read from the file.
    office.app.settings.save(office.app.resolve(Settings::fileName));
    const std::string before = storedString5(office);

    office.with("advmark", Arguments{MenuPosition{7, 7}, WizardPage{3}}, [&](Form& form) {
        EXPECT_TRUE(form.editor(wizard::option(mark::mailShowsWindow)).frame()->isVisible()); // the mail page
        EXPECT_FALSE(form.editor(wizard::text(mark::telephonyFolder)).frame()->isVisible());
        type(form, "\t\t"); // on to "是" of the mail window choice
        // Choices count from 1 but are stored as digits from 0: 2 becomes '1' here, and the 4
        // given for the to-do numbering becomes '3'.
        form.set(wizard::option(mark::callerId), 2);
        form.set(wizard::text(mark::telephonyFolder), "   Z:\\主機\\");
        form.set(wizard::text(mark::extension), " 12 ");
        form.set(wizard::text(mark::messageStart), "");
        form.set(wizard::option(mark::todoNumbering), 4);
        // Only one character is kept, after dropping the blank in front: Q.
        form.set(wizard::text(mark::todoStart), " QR");
        form.set(wizard::text(mark::smsAccount), "acct");
        form.set(wizard::text(mark::smsPassword), "Pw9&hidden");
        form.set(wizard::gatewayHost, " sms.example ");
        click(form, "Command1");
    });
    EXPECT_THAT(office.said(), ElementsAre("進階參數更新完成,請關閉本系統,重新進入"));

    const std::string after = storedString5(office);
    ASSERT_EQ(after.size(), before.size());
    // From here on the places are not this form's own, and OK must leave them as they were.
    for (std::size_t i = 98; i < after.size(); ++i)
        ASSERT_EQ(after[i], before[i]) << "position " << i + 1;
    EXPECT_EQ(after[95], before[95]);
    // The folder fills 40 bytes: three for the drive, five for 主機 and its backslash, then 32
    // blanks. With the leading 1 and the seven characters after it that makes 48.
    EXPECT_EQ(after.substr(0, 48), "1Z:\\" + Text("主機\\").bytes() + std::string(32, ' ') + "012   0");
    // An emptied start character is stored as a blank, not as the letter that stood there before.
    EXPECT_EQ(after[49], ' ');
    EXPECT_EQ(after.substr(96, 2), "3Q");
    EXPECT_EQ(after.substr(52, 20), "acct" + std::string(16, ' '));
    EXPECT_EQ(after.substr(72, 20), std::string(20, ' ')); // the password is sealed apart
    // Searches the whole file, as the password must not turn up outside the mark string either.
    EXPECT_EQ(readFile(office.app.resolve(Settings::fileName)).find("hidden"), std::string::npos);
    // Loading the file afresh must give the password back, so it was sealed and not just left out.
    const Settings saved = Settings::load(office.app.resolve(Settings::fileName));
    EXPECT_EQ(saved.marks.text(mark::smsPassword), "Pw9&hidden");
    EXPECT_EQ(saved._xsmshost, "sms.example");
    // The running office has the new value too, with the blanks around it dropped.
    EXPECT_EQ(office.app.marks.text(mark::extension), "12");
}

TEST(WizardSettings, AFreshStringShowsZerosAndAnEditedSerialIsStoredWithoutOk) {
    Office office;
    office.app.marks.string('5').assign(Marks::length, ' '); // as a string that was emptied
    office.app.marks.normalise();
    office.with("advmark", [&](Form& form) {
        EXPECT_EQ(form.get(wizard::text(mark::telephonyFolder)), Text(std::string(40, '0').c_str()));
        EXPECT_EQ(form.get(wizard::option(mark::messageNumbering)), 1);
        EXPECT_EQ(form.get(wizard::text(mark::messageStart)), "0");
        // The tab leaves the box, and that alone stores the counter; Escape then closes the form
        // without OK.
        fill(form, wizard::messageCounter, "A00041\t");
        press(form, Qt::Key_Escape);
    });
    EXPECT_THAT(office.all(crseqno.sveventno), ElementsAre("A00041"));
    // The row made for the message counter leaves the to-do counter blank.
    EXPECT_THAT(office.all(crseqno.wkmsgno), ElementsAre(""));
    // The counter belongs in its table and must not end up in the settings file.
    EXPECT_EQ(readFile(office.app.resolve(Settings::fileName)).find("A00041"), std::string::npos);
}

class SmsCredit : public ::testing::Test {
protected:
    SmsCredit() {
        office.app.changeSettings([](Settings& settings) {
            settings._xsmshost = "127.0.0.1";
            settings.marks.put(mark::smsGateway, '0');
            settings.marks.put(mark::smsAccount, "saved");
            settings.marks.put(mark::smsPassword, "p w");
        });
        office.app.webGet = [this](WebRequest request) {
            EXPECT_EQ(request.port, 9600);
            request.port = peer.port();
            request.timeout = std::chrono::milliseconds(400);
            return networkGet(request);
        };
    }

    // Opens the form on the SMS page, asks for the credit and closes without OK, so what `before`
    // typed is never saved. The answer holds only the messages since the last reading.
    QStringList ask(const std::function<void(Form&)>& before = {}) {
        office.with("advmark", Arguments{MenuPosition{7, 11}, WizardPage{2}}, [&](Form& form) {
            if (before)
                before(form);
            click(form, "balance");
            press(form, Qt::Key_Escape);
        });
        return office.said();
    }

    Office office;
    WebStandIn peer;
};

TEST_F(SmsCredit, ShowsTheCountAfterTheMarkerWithTheSavedAccount) {
    peer.body = "AccountPoint=350\r\n";
    // The account typed into the box is not yet saved, so the request must still carry the saved
    // one.
    EXPECT_THAT(ask([](Form& form) { form.set(wizard::text(mark::smsAccount), "unsaved"); }),
                ElementsAre("目前簡訊剩餘350通"));
    EXPECT_THAT(peer.requests(), ElementsAre("GET /SmQueryGet.asp?username=saved&password=p%20w HTTP/1.1"));
    EXPECT_THAT(office.dialogs.waits, ElementsAre("網頁讀取中...."));

    peer.body = "<p>no credit here</p>";
    // A page without the marker gives no message at all, neither a count nor a failure.
    EXPECT_THAT(ask(), IsEmpty());
}

TEST_F(SmsCredit, AFailingOrSilentGatewayIsReportedAndAnotherIspAsksNothing) {
    peer.status = 500;
    // The body would be a good answer; the status of 500 must outweigh it.
    peer.body = "AccountPoint=1";
    EXPECT_THAT(ask(), ElementsAre("查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢"));
    peer.silent = true;
    EXPECT_THAT(ask(), ElementsAre("查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢"));
    // The count is taken before the gateway is switched, so an unchanged number proves that
    // nothing was asked.
    const qsizetype asked = peer.requests().size();
    office.app.marks.put(mark::smsGateway, '1');
    EXPECT_THAT(ask(), IsEmpty());
    EXPECT_EQ(peer.requests().size(), asked);
}

TEST(SmsRules, TheCreditTakesTheHundredCharactersAfterTheWordWithoutLineBreaks) {
    // The line break is taken out and the text after it closes up to the number.
    EXPECT_EQ(smsCredit("x AccountPoint=12\r\n more"), "12 more");
    EXPECT_EQ(smsCredit("MyAccountPoints=5"), ""); // not the word: the whole page is searched for the marker
    // No marker gives no value at all, whereas a marker with nothing behind it gives an empty
    // text, as two lines further down.
    EXPECT_EQ(smsCredit("credit: none"), std::nullopt);
    // A long page is not taken whole: of the 200 digits 98 are left.
    EXPECT_EQ(smsCredit(("AccountPoint=" + std::string(200, '9')).c_str())->size(), 99 - 1);
    EXPECT_EQ(smsCredit("AccountPoint"), "");
    // The same limit that the SMS window applies: 80 characters of two bytes are 160 and fit, and
    // one more byte does not.
    EXPECT_TRUE(smsFits(Text(QString(80, u'台'))));
    EXPECT_FALSE(smsFits(Text(QString(80, u'台') + "x")));
    // 164 characters in all, but the two blanks at either end do not count.
    EXPECT_TRUE(smsFits(Text(("  " + std::string(160, 'a') + "  ").c_str())));
}

} // namespace
} // namespace revoz
