/*
 * Drives the console form qztool with scripted keys and checks what it says, stores and shows. Two
 * tests put a sysinit.exe into the program's folder and call startUp, which asks for a login, may
 * open the console, removes the file and returns no main window. Scripts passed to whenOpens must
 * be registered before startUp, since they run while it is at work. Changes are judged by loading
 * the settings file again. The last test opens the form directly.
 */
#include "platform/os/files.h"
#include "shell/start_up.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLineEdit>

namespace revoz {
namespace {

/// Users who sign in with the password "pw" (kept plain, as an earlier store did), with these rights for the system
/// parameters.
void addUsers(Office& office, const std::vector<std::pair<Text, Text>>& users) {
    for (const auto& [id, rights] : users) {
        office.add(usermark, {usermark.blankRow().set(usermark.logno, id).set(usermark.logid, "pw")});
        office.add(
            useritem,
            {useritem.blankRow().set(useritem.logno, id).set(useritem.funno, "08-04").set(useritem.usright, rights)});
    }
}

TEST(Console, OpensInPlaceOfTheProgramAndSavesEachChange) {
    Office office;
    const QString address = QString(35, u'路');
    addUsers(office, {{"amy", "1111111111"}});
    office.app.marks.put(mark::rights, '1');
    office.app.settings._xaddress = address;
    office.app.settings.save(office.app.resolve(Settings::fileName));
    replaceFile(office.app.folder / "SYSINIT.EXE", "");
    office.whenOpens("getpass", [](Form& login) { type(login, "amy\npw\n"); });
    office.whenOpens("qztool", [](Form& form) {
        // After the refusal the console asks for a position again, so 40 follows without a second
        // command. The 0 stored there turns off the rights mark that was put to 1 above.
        type(form, "1\n401\n40\n0\n"); // position 401 is not taken
        type(form, "a\n129\n!\n");
        type(form, "b\n_XADDRESS\n\n"); // 70 bytes, handed back as they are
        type(form, "b\n_xformrgb\n");
        type(form, "g\nwork\nk\n");
        // The failing second line must not lose n from the first: the third line still computes 2
        // * 1 and shows "2", without the leading S. The empty line ends the script, and one more
        // closes the console.
        type(form, "c\nvar n = 2\nnonsense(\nmsgbox('S' + n * getmark(78, 1))\n\n");
        EXPECT_TRUE(form.isOpen());
        type(form, "\n");
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_FALSE(startUp(office.app));
    EXPECT_FALSE(isFile(office.app.folder / "SYSINIT.EXE"));
    const QStringList said = office.said();
    ASSERT_EQ(said.size(), 8);
    EXPECT_EQ(said[3], "無此文字變數(_xformrgb)");
    EXPECT_TRUE(said[6].contains("SyntaxError"));
    EXPECT_EQ(said[7], "2");

    const Settings saved = Settings::load(office.app.folder / Settings::fileName);
    EXPECT_FALSE(saved.marks.rightsOn());
    EXPECT_TRUE(saved.marks.switchesKeyboardLayout());
    EXPECT_EQ(saved._xaddress, address);
    EXPECT_EQ(saved._xtemppath, "work\\");
}

TEST(Console, WithLoginsOnOpensOnlyForAUserWhoMaySetTheParameters) {
    Office office;
    // Only the first position differs: bob's 0 there refuses him the function.
    addUsers(office, {{"amy", "1111111111"}, {"bob", "0111111111"}});
    office.app.marks.put(mark::rights, '1');
    office.app.settings.save(office.app.resolve(Settings::fileName));
    const auto start = [&](const QString& keys) {
        replaceFile(office.app.folder / "sysinit.exe", "");
        office.whenOpens("getpass", [keys](Form& login) {
            // No keys stands for giving up the login by its button.
            if (keys.isEmpty())
                return click(login, "Command2");
            type(login, keys);
        });
        EXPECT_FALSE(startUp(office.app));
        EXPECT_FALSE(isFile(office.app.folder / "sysinit.exe"));
        return office.said();
    };
    EXPECT_THAT(start(""), IsEmpty()); // an unexpected console would be noted
    EXPECT_THAT(start("bob\npw\n"), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_EQ(office.dialogs.lastLook(), "訊息視窗 stop") << "a refusal, under the warning icon";

    // Needed because an empty said() alone would not tell a console that opened and closed quietly
    // from one that never came.
    bool opened = false;
    office.whenOpens("qztool", [&](Form& console) {
        opened = true;
        type(console, "0\n");
    });
    EXPECT_THAT(start("amy\npw\n"), IsEmpty());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Settings::load(office.app.folder / Settings::fileName).marks.rightsOn());
}

TEST(Console, NeverShowsAPassword) {
    Office office;
    office.app.marks.put(mark::smsPassword, "Qsecret");
    office.app.settings._xftppwd = "Qother";
    office.with("qztool", [](Form& form) {
        for (const char* keys : {"5\n73\n", "b\n_xftppwd\n", "b\n_xsysmark5\n"}) {
            type(form, keys);
            EXPECT_FALSE(form.findChild<QLineEdit*>()->displayText().contains('Q')) << keys;
            // Moves behind the stored text, so that the 1 typed into _xsysmark5 is added at
            // position 401 and the password inside stays whole.
            press(form, Qt::Key_End);
            type(form, QString(keys).contains("mark") ? "1\n" : "\n");
        }
    });
    EXPECT_EQ(office.app.marks.text(mark::smsPassword), "Qsecret");
    EXPECT_EQ(office.app.marks.at({'5', 401}), '1');
}

} // namespace
} // namespace revoz
