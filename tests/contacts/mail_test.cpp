// E-mail to customers and suppliers, handed to a stand-in mail program on the path.
#include "contacts/contracts.h"
#include "platform/os/files.h"
#include "support/office.h"
#include "support/stand_in_mailer.h"
#include "support/testing.h"

namespace revoz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sends mail from the addmail window and checks either the file the mail program received or the
// words the user was shown. In most tests OneMail's send() opens the window for customer C001,
// applies the test's changes, clicks the send button and reports whether the window stayed open.
// The mark mailShowsWindow picks the way: with 0 the mail goes straight to the mail program, and
// with 1 the composer is shown, which the tests see in desktop.mailedBy.
const TextField codeBox("ctno", 10), kindBox("cttype", 4), nameBox("ctname", 50), addressBox("email", 60),
    attachmentBox("attach", 60), subjectBox("subject", 60), bodyBox("body", 8000);

/// Subject, body, and each attachment's name and bytes, as a mail reader sees them.
std::string readMail(const Path& file) {
    // repr keeps a line break in the body visible as \n, so the output stays on one line.
    return python(R"(
import email, email.policy
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
print(m['to'], m['subject'], repr(m.get_body(('plain',)).get_content()),
      [(a.get_filename(), a.get_content()) for a in m.iter_attachments()])
)",
                  file);
}

class OneMail : public ::testing::Test {
protected:
    // Mail takes the native way to the mail program unless a test sets this to null, as those do
    // that look for "compose" in mailedBy.
    OneMail() { office.desktop.mailer = &nativeDesktop(); }

    /// Opened as a customer's form opens it, with `work` before the send; answers whether it stayed open.
    bool send(const std::function<void(Form&)>& work) {
        bool open = false;
        office.with("addmail", {.given = MailTo{"客戶", "C001", "青山商行", "a@example.com"}}, [&](Form& form) {
            EXPECT_EQ(form.get(kindBox), "客戶");
            EXPECT_EQ(form.get(codeBox), "C001");
            EXPECT_EQ(form.get(nameBox), "青山商行");
            work(form);
            click(form, "sendbtn");
            // Read after the click, since the window is expected to stay open whether the mail
            // went or not.
            open = form.isOpen();
        });
        return open;
    }

    Office office;
};

TEST_F(OneMail, GoesToTheMailProgramWithAChineseSubjectAndTheAttachment) {
    const StandInMailer mailer;
    // The control byte shows that the attachment arrives byte for byte.
    replaceFile(office.app.folder / "對帳單.txt", "A\x01");
    office.app.marks.put(mark::mailShowsWindow, '0');
    EXPECT_TRUE(send([&](Form& form) {
        fill(form, subjectBox, " 三月份對帳單 ");
        form.set(bodyBox, "您好\n請查收");
        // The file dialog's answer is queued first, because the click on attachbtn asks for it at
        // once.
        office.dialogs.files.push_back(office.app.folder / "對帳單.txt");
        click(form, "attachbtn");
    }));
    EXPECT_THAT(office.said(), IsEmpty());
    ASSERT_EQ(mailer.count(), 1);
    // The blanks round the subject are gone, and the attachment keeps its Chinese name but not its
    // folder.
    EXPECT_EQ(readMail(mailer.folder() / "mail-1.eml"),
              "a@example.com 三月份對帳單 '您好\\n請查收' [('對帳單.txt', b'A\\x01')]\n");
}

TEST_F(OneMail, ShowsTheComposerWhenTheSettingsSaySoAndTellsWhyAMailDidNotGo) {
    office.desktop.mailer = nullptr;
    office.app.marks.put(mark::mailShowsWindow, '1');
    EXPECT_TRUE(send([](Form&) {}));
    EXPECT_THAT(office.desktop.mailedBy, ElementsAre("compose"));

    office.desktop.mailer = &nativeDesktop();
    office.app.marks.put(mark::mailShowsWindow, '0');
    // Keeps the wait for the hanging program short.
    office.desktop.mailPatience = std::chrono::milliseconds(300);
    // The first pair makes the program fail from the first mail on, the second makes it hang at
    // the first. They give the two messages below in that order, and the second one warns that the
    // mail may have gone.
    for (const auto& [failsFrom, hangsAt] : {std::pair{1, 0}, {0, 1}}) {
        const StandInMailer failing(failsFrom, hangsAt);
        EXPECT_TRUE(send([](Form&) {}));
        EXPECT_EQ(failing.count(), 0);
    }
    EXPECT_THAT(office.said(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員",
                                           "郵件傳送程式未回覆,郵件可能已送出,請先確認再決定是否重送"));

    // What is wrong with the message itself is told as it is, by either way to the mail program.
    const StandInMailer mailer;
    const QString refused = "收件人及主旨不可含有換行或控制字元";
    const Path missing = office.app.folder / "不在.txt";
    // A line break in an address or subject would begin a new header line in the mail, so both
    // boxes refuse it, along with a tab and the delete character. The missing attachment is told
    // with its full path, although only its name was entered.
    for (const auto& [shows, box, typed, said] :
         {std::tuple{'0', &addressBox, QString("a@example.com\nBcc: b@example.com"), refused},
          {'1', &addressBox, QString("a@example.com\rBcc: b@example.com"), refused},
          {'0', &subjectBox, QString("月報\x7f"), refused},
          {'1', &subjectBox, QString("月報\tBcc: b@example.com"), refused},
          {'0', &attachmentBox, QString("不在.txt"), QString("找不到檔案(%1)").arg(missing.c_str())}}) {
        office.app.marks.put(mark::mailShowsWindow, shows);
        // The text is set and not typed, because a tab or line break typed into a box would act as
        // a key.
        EXPECT_TRUE(send([&](Form& form) { form.set(*box, typed); }));
        EXPECT_THAT(office.said(), ElementsAre(said)) << typed.toStdString();
        EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
    }
    EXPECT_EQ(mailer.count(), 0);
}

TEST_F(OneMail, AnEmptyAddressIsSaidToBeMissingUnlessTheMailProgramAsksForIt) {
    const StandInMailer mailer;
    office.app.marks.put(mark::mailShowsWindow, '0');
    // Two blanks count as no address when the mail is to go without a composer.
    EXPECT_TRUE(send([](Form& form) { fill(form, addressBox, "  "); }));
    EXPECT_THAT(office.said(), ElementsAre("電子郵件地址未輸入"));
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
    EXPECT_EQ(mailer.count(), 0);

    office.desktop.mailer = nullptr;
    // With the composer shown, an empty address is let through and nothing is said, since it can
    // still be filled in there.
    office.app.marks.put(mark::mailShowsWindow, '1');
    EXPECT_TRUE(send([](Form& form) { fill(form, addressBox, ""); }));
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_THAT(office.desktop.mailedBy, ElementsAre("compose"));
}

TEST_F(OneMail, FromTheDesktopStartsEmpty) {
    // Opened without a MailTo, so the boxes have no party to be filled from.
    office.with("addmail", [&](Form& form) {
        for (const TextField* box : {&codeBox, &kindBox, &nameBox, &addressBox})
            EXPECT_EQ(form.get(*box), "");
    });
}

} // namespace
} // namespace revoz
