#include "platform/os/files.h"
#include "shell/start_up.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLineEdit>

namespace revoz {
namespace {

TEST(Console, OpensInPlaceOfTheProgramAndSavesEachChange) {
    Office office;
    const QString address = QString(35, u'路');
    office.app.marks.put(mark::rights, '1');
    office.app.settings._xaddress = address;
    office.app.settings.save(office.app.resolve(Settings::fileName));
    replaceFile(office.app.folder / "SYSINIT.EXE", "");
    office.whenOpens("qztool", [](Form& form) {
        type(form, "1\n401\n40\n0\n"); // position 401 is not taken
        type(form, "a\n129\n!\n");
        type(form, "b\n_XADDRESS\n\n"); // 70 bytes, handed back as they are
        type(form, "b\n_xformrgb\n");
        type(form, "g\nwork\nk\n");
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

TEST(Console, NeverShowsAPassword) {
    Office office;
    office.app.marks.put(mark::smsPassword, "Qsecret");
    office.app.settings._xftppwd = "Qother";
    office.with("qztool", [](Form& form) {
        for (const char* keys : {"5\n73\n", "b\n_xftppwd\n", "b\n_xsysmark5\n"}) {
            type(form, keys);
            EXPECT_FALSE(form.findChild<QLineEdit*>()->displayText().contains('Q')) << keys;
            press(form, Qt::Key_End);
            type(form, QString(keys).contains("mark") ? "1\n" : "\n");
        }
    });
    EXPECT_EQ(office.app.marks.text(mark::smsPassword), "Qsecret");
    EXPECT_EQ(office.app.marks.at({'5', 401}), '1');
}

} // namespace
} // namespace revoz
