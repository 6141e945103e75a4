/*
 * Drives the user form and the sign-in through a whole program built by Office, then checks the
 * tables, the messages and the signed-in state. Tests add users through the form or straight into
 * the tables, change something, and read usermark or useritem back or sign in again. Messages
 * gather until said() collects them, so it is called wherever a later comparison should see only
 * what follows.
 */
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "shell/rules/sign_in.h"
#include "shell/rules/user_rights.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

using testing::Not;
using testing::StartsWith;

// The newline in the text moves from the id to the password, and F3 saves. Collecting the messages
// at the end keeps those of the save out of the tests' own comparisons.
void addUser(Office& office, const QString& idAndPassword) {
    office.with("usermark", [&](Form& form) {
        alt(form, 'A');
        type(form, idAndPassword);
        press(form, Qt::Key_F3);
    });
    office.said();
}

/// Edits the first user with the focus on "可用" of the first function, and leaves the form open.
Form& editRights(Office& office) {
    Form& form = office.open("usermark");
    alt(form, 'E');
    press(form, Qt::Key_F6);
    return form;
}

// An empty result means that the sign-in succeeded.
std::string refusal(Office& office, const Text& id, const Text& password) {
    return errorOf([&] { signIn(office.app, id, password); });
}

TEST(Users, ANewUserSignsInAndThePasswordReachesNoFile) {
    Office office;
    // With the change log on, a password copied into it would be found by the search at the end.
    office.app.marks.put(mark::changeLog, '1');
    addUser(office, "amy\nS3cret-許可");
    EXPECT_EQ(office.all(useritem).size(), 76U);
    EXPECT_THAT(office.all(usermark.logid).at(0).bytes(), StartsWith("$argon2id$"));

    const auto answer = office.with("getpass", [&](Form& form) {
        // Case counts in both boxes: first the id differs, then only the password, and each has
        // its own message. The last try passes in spite of the blanks around both.
        type(form, "Amy\nS3cret-許可\n");
        type(form, "amy\ns3cret-許可\n");
        press(form, Qt::Key_Escape);
        EXPECT_TRUE(office.app._xur.empty());
        type(form, "  amy\n S3cret-許可 \n");
    });
    EXPECT_THAT(office.said(), ElementsAre("密碼不符,請重新輸入", "密碼不符;請重新輸入"));
    EXPECT_TRUE(answer);
    EXPECT_EQ(office.app._xnowuser, "amy");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(office.app.folder)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(readFile(entry.path()).find("S3cret"), std::string::npos) << entry.path();
        }
    }
}

TEST(Users, TheExtensionGoesByTheAccountWhenTheCallerIdSettingsSaySo) {
    Office office;
    addUser(office, "amy\npw");
    addUser(office, "bob\npw");
    office.app.data.write([](Transaction& db) {
        for (const Row& user : db.all(usermark).toVector()) {
            if (user[usermark.logno] == "amy")
                db.update(usermark, user.id(), [](Row& row) { row.set(usermark.telidno, " 21 "); });
        }
    });
    office.app.marks.put(mark::callerId, '1');
    const auto extensionOf = [&](const char* id, char source) {
        office.app.marks.put(mark::extensionSource, source);
        // Starts from 5 each time, so a 5 afterwards shows that the sign-in left the extension
        // alone.
        office.app._xtelidno = "5";
        signIn(office.app, id, "pw");
        return office.app._xtelidno;
    };
    EXPECT_EQ(extensionOf("amy", '1'), "21");
    EXPECT_EQ(extensionOf("bob", '1'), "5"); // a blank one keeps the workstation's
    EXPECT_EQ(extensionOf("amy", '0'), "5");
}

TEST(Users, APlainPasswordIsAcceptedOnceAndReplaced) {
    Office office;
    // Written past the form, so that logid holds the password as plain text.
    office.add(usermark, {usermark.blankRow().set(usermark.logno, "old").set(usermark.logid, "12345678901234567890")});
    EXPECT_EQ(refusal(office, "old", ""), "密碼不符;請重新輸入");
    // The right password, but a user without rights: the sign-in is refused, yet by then the plain
    // text has been replaced, as the next lines check.
    EXPECT_EQ(refusal(office, "old", "12345678901234567890"), "使用等級未建立,請洽系統管理員");
    EXPECT_TRUE(office.app._xnowuser.empty());
    const Text verifier = office.all(usermark.logid).at(0);
    EXPECT_THAT(verifier.bytes(), Not(HasSubstr("1234567890")));

    for (const char* code : {"", "61-01", "01-00", "08-03"})
        office.add(useritem, {useritem.blankRow().set(useritem.logno, "old").set(useritem.funno, code)});
    // The stored text itself, given as the password, is refused like any wrong one.
    EXPECT_EQ(refusal(office, "old", verifier), "密碼不符;請重新輸入");
    // What follows the twentieth character makes no difference.
    EXPECT_EQ(refusal(office, "old", "12345678901234567890 and more"), "");
    EXPECT_EQ(office.app._xur.size(), 1U);
}

TEST(Users, ABlankIdIsRefusedAndDeletingTakesTheRightsAlong) {
    Office office;
    addUser(office, "amy");
    office.with("usermark", [&](Form& form) {
        alt(form, 'A');
        press(form, Qt::Key_F3);
        EXPECT_THAT(office.said(), ElementsAre("使用識別碼無法為空白,故不可存檔"));
        // Leaves the refused record, so that Alt+D acts on amy.
        press(form, Qt::Key_F4);
        // The answer must be waiting before the key that raises the question.
        office.dialogs.answers = {Answer::Yes};
        alt(form, 'D');
    });
    EXPECT_THAT(office.all(usermark), IsEmpty());
    EXPECT_THAT(office.all(useritem), IsEmpty());
}

TEST(Users, TheUsableTickLeadsTheOthersAndAnEmptyBoxKeepsThePassword) {
    Office office;
    addUser(office, "amy\npw");
    Form& form = editRights(office);
    type(form, " "); // the first function loses all
    press(form, Qt::Key_Down);
    type(form, "  "); // the second gets all back
    press(form, Qt::Key_Down);
    type(form, " \n "); // the third gets one right, and then is made usable
    // Ticking the first box while only the second is set gives 1100000000. In the row above, where
    // none was set, the same tick brought back all ten.
    press(form, Qt::Key_Left);
    type(form, " ");
    press(form, Qt::Key_F3);
    const std::vector<Text> rights = office.all(useritem.usright);
    EXPECT_THAT(std::vector(rights.begin(), rights.begin() + 3), ElementsAre("0000000000", "1111111111", "1100000000"));

    office.app.marks.put(mark::rights, '1');
    // The edit left the password box empty, and the old password still signs in.
    EXPECT_EQ(refusal(office, "amy", "pw"), "");
    EXPECT_TRUE(office.app.isgetright(1, 1));
    EXPECT_FALSE(office.app.isgetright(1, 3));
}

TEST(Users, AChangedTemplateCarriesRightsOverByName) {
    Office office;
    addUser(office, "amy");
    Form& form = editRights(office);
    type(form, " ");
    press(form, Qt::Key_F3);
    office.said();

    const Shape shape{useritem.funno, useritem.funname};
    // The rights cleared above are expected back under 09-01, found by that row's name. The new
    // function has no earlier rights to take over and starts with all ten.
    FreeTable::create(*office.app.find("menuitem.dbf"), shape,
                      {Row(shape).set(useritem.funno, "01-01").set(useritem.funname, "新功能"),
                       Row(shape).set(useritem.funno, "09-01").set(useritem.funname, "應收票據處理系統")});
    alt(form, 'E');
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("檢核項目有更新,請再定義權限", "存檔完畢!是否繼續"));
    EXPECT_THAT(office.all(useritem.funno), ElementsAre("01-01", "09-01"));
    EXPECT_THAT(office.all(useritem.usright), ElementsAre("1111111111", "0000000000"));
}

TEST(Users, TheLaterOfTwoAdministratorsFails) {
    Office office;
    addUser(office, "amy\npw");
    Office other(office.app.folder);
    // Both forms read amy before either saves, so the second holds an outdated copy when its turn
    // comes.
    Form &first = editRights(office), &second = editRights(other);
    type(first, " ");
    // Enter moves on one box, so the two edits touch different rights and still collide.
    type(second, "\n ");
    fill(second, TextField("password", 20), "changed");
    press(first, Qt::Key_F3);
    press(second, Qt::Key_F3);
    EXPECT_THAT(other.said().join("").toStdString(), StartsWith("存檔不成功"));
    EXPECT_EQ(office.all(useritem.usright).at(0), "0000000000");
    // The second save carried a new password too; the old one still working shows that it was not
    // stored.
    EXPECT_EQ(refusal(office, "amy", "pw"), "");
}

} // namespace
} // namespace revoz
