/*
 * Drives the windows for system parameters, company title, balance check, counters and program
 * information as a user would, by typing and clicking in forms opened by name on an office of the
 * test's own. The settings tests then load the settings file afresh and hold it against the marks
 * in memory, since a save has to get both right. The balance and counter tests read the tables
 * back instead. What the user was told is compared through office.said(), so an extra or missing
 * box fails a test too.
 */
#include "platform/os/files.h"
#include "shell/rules/system_parameters.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// Reads from the disk and not from office.app.settings, so a check shows what a save really wrote.
Settings savedSettings(const Office& office) {
    return Settings::load(office.app.resolve(Settings::fileName));
}

TEST(SystemParameters, EachBoxWritesItsOwnPositionsOnly) {
    Office office;
    Marks& marks = office.app.marks;
    // Two positions the form is given no entry for: the blank at index 30 has to come back as "0",
    // and the x at index 449 has to survive the save untouched.
    marks.string('1')[30] = ' ';
    marks.string('0')[449] = 'x';
    office.app.settings.save(office.app.resolve(Settings::fileName));
    Marks expected = marks;
    office.with("setmark", [&](Form& form) {
        type(form, "\t2"); // from the date style, where the form opens, to the login
        fill(form, parameter::temporaryFolder, " 功");
        fill(form, parameter::decimals, "2");
        fill(form, parameter::text(mark::salesFolder), " D:\\進銷\\");
        fill(form, parameter::text(mark::voucherItems[7]), "1141");
        form.set(parameter::text(mark::supplierCaptions[4]), "區域");
        form.set(parameter::tick(mark::customerShown[1]), true);
        // Options count from one here but are stored from zero: 4 is expected below as "3" in
        // string 3, just as the login's 2 becomes "1" at position 40.
        form.set(parameter::option(mark::voucherNumbering), 4);
        click(form, "Command1");
    });
    // Positions count from one, so 31 is index 30. As many bytes are replaced as the text is wide,
    // which keeps the string's length and everything behind the text in place.
    const auto write = [&](char string, int position, const Text& text) {
        expected.string(string).replace(position - 1, text.width(), text.bytes());
    };
    write('1', 31, "0");
    write('1', 40, "1");
    write('1', 252, "2");
    write('1', 273, "D:\\進銷\\");
    write('1', 349, "1141");
    write('2', 333, "區域");
    write('2', 297, "1");
    write('3', 243, "3");
    // Whole sets of marks are compared, so a box that writes into a neighbour's position fails
    // here as well.
    EXPECT_TRUE(savedSettings(office).marks == expected);
    EXPECT_TRUE(marks == expected);
    EXPECT_EQ(savedSettings(office)._xtemppath, "功\\"); // whose second byte is a backslash
    EXPECT_TRUE(isFolder(office.app.folder / "功"));
    EXPECT_THAT(office.said(), ElementsAre("系統參數更新完成"));
}

TEST(SystemParameters, ASaveKeepsWhatOthersSavedMeanwhile) {
    Office first;
    // Both offices work on one folder and so on one settings file, but each has its own marks in
    // memory, loaded before the other saves.
    Office second(first.app.folder);
    const int decimals = second.app.marks.amountDecimals();
    first.with("setmark", [&](Form& form) {
        fill(form, parameter::decimals, "3");
        click(form, "Command1");
    });
    // This workstation still holds the old decimals. Were its save to write all it has in memory,
    // the 3 just saved would be lost.
    second.with("settitle", [&](Form& form) {
        type(form, "青山");
        click(form, "Command1");
    });
    EXPECT_EQ(savedSettings(first).marks.amountDecimals(), 3);
    EXPECT_EQ(savedSettings(first)._xtitle.trimmed(), "青山");
    EXPECT_EQ(second.app.marks.amountDecimals(), decimals); // until its next start

    // A restore replaces the file under a running workstation, whose next save keeps what was restored.
    Settings restored = savedSettings(first);
    // Written past the running workstation, which goes on with the settings it had in memory.
    restored._xaddress = "還原的地址";
    restored.marks.put(mark::amountDecimals, '1');
    restored.save(first.app.resolve(Settings::fileName));
    first.with("qztool", [](Form& form) { type(form, "g\nwork\n0\n"); });
    EXPECT_EQ(savedSettings(first)._xaddress, "還原的地址");
    EXPECT_EQ(savedSettings(first).marks.amountDecimals(), 1);
    EXPECT_EQ(savedSettings(first)._xtemppath, "work\\");
    EXPECT_EQ(savedSettings(first)._xtitle.trimmed(), "青山");
}

TEST(CompanyTitle, ComesIntoForceOnlyWhenItIsSaved) {
    Office office;
    const auto enter = [&](const char* button) {
        office.with("settitle", [&](Form& form) {
            type(form, "青山 實業");
            click(form, button);
        });
    };
    enter("Command2");
    EXPECT_EQ(office.app.settings._xtitle, "");
    enter("Command1");
    // The title is filled up to 60 bytes: four Chinese characters of two bytes, one blank between
    // them and 51 behind.
    EXPECT_EQ(savedSettings(office)._xtitle, "青山 實業" + QString(51, ' '));
    office.with("versview", [](Form& form) { EXPECT_EQ(form.editor(TextField("company", 1)).value(), "青山實業"); });

    office.app.settings._xtitle = "原名";
    // A folder now stands where the settings file belongs, so the save fails, and the title in
    // memory has to stay as it was.
    std::filesystem::remove(office.app.resolve(Settings::fileName));
    makeFolders(office.app.resolve(Settings::fileName) / "in the way");
    enter("Command1");
    EXPECT_EQ(office.app.settings._xtitle, "原名");
}

TEST(BalanceCheck, SetsEveryBalanceOrNone) {
    Office office;
    const auto line = [](const Text& code, int in, int out) {
        return bkioitem.blankRow().set(bkioitem.accno, code).set(bkioitem.pricea, in).set(bkioitem.priceb, out);
    };
    // Code A is there twice and IDLE has no lines. All start at 77, so a balance left alone would
    // show.
    for (const char* code : {"A", "IDLE", "A"})
        office.add(account, {account.blankRow().set(account.accno, code).set(account.cash, 77)});
    // A comes to 1000 + 500 - 300 = 1200, which goes to the first row of that code; its duplicate
    // and IDLE get 0. The line for GONE, which has no account, stops nothing.
    office.add(bkioitem, {line("A", 1000, 0), line("GONE", 5, 0), line("A", 500, 300)});
    Form& form = office.open("ckaccount");
    click(form, "Command1");
    EXPECT_THAT(office.all(account.cash), ElementsAre(1200, 0, 0));

    // A alone would now come to 1201, but IDLE's 1,800,000,000 does not fit its field, so A keeps
    // its 1200 too.
    office.add(bkioitem, {line("A", 1, 0), line("IDLE", 900'000'000, 0), line("IDLE", 900'000'000, 0)});
    click(form, "Command1");
    EXPECT_THAT(office.all(account.cash), ElementsAre(1200, 0, 0));
    EXPECT_THAT(office.said(), ElementsAre("存檔完畢!", "存檔不成功!請重存!(0)\n數值超出欄位範圍"));
}

TEST(Counters, AreFoundByPeriodAndAddedOnlyAfterAsking) {
    Office office;
    office.add(seqno, {seqno.blankRow().set(seqno.bkseqno, "91010007")});
    office.with("chgtradeno", [&](Form& form) {
        // A period is found by its year and month: 910199 leads to 91010007 through 9101, whatever
        // the day, while 91 is too short.
        for (const auto& [period, found] : {std::pair{"", ""}, {"91", ""}, {"910199", "91010007"}}) {
            fill(form, TextField("period", 10), period);
            click(form, "seabtn");
            EXPECT_EQ(form.get(seqno.bkseqno), found);
        }
        // The first number belongs to 9101 and replaces the one in the existing row. The second is
        // of 9102, which has no row, so the one Yes below lets a new row be added.
        type(form, "\t\t91010003\n \n91020001\n ");
        office.dialogs.answers = {Answer::Yes};
        click(form, "Command1");
    });
    EXPECT_THAT(office.said(), ElementsAre("請輸入年月或年月日", "資金預估單無此日期資料,是否新增", "更新完成"));
    EXPECT_THAT(office.all(seqno.bkseqno), ElementsAre("91010003", ""));
    EXPECT_THAT(office.all(seqno.pcashioseqno), ElementsAre("", "91020001"));
}

TEST(AboutBox, LinksLeadToTheVendorUnlessBlankOrUnbranded) {
    Office office;
    office.app.settings._xdesignmail = "help@example.test";
    office.with("versview", [&](Form& form) {
        EXPECT_FALSE(form.control("web")); // no address, no row
        click(form, "mail");
        office.desktop.failure = "no mail program";
        click(form, "mail");
    });
    EXPECT_THAT(office.desktop.opened, IsEmpty());
    EXPECT_EQ(office.desktop.mails.at(0).recipient, "help@example.test");
    EXPECT_THAT(office.said(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員"));

    // An empty odm.ini in the program's folder is enough to change the caption and drop the mail
    // row, though the address is still set.
    replaceFile(office.app.folder / "odm.ini", "");
    office.with("versview", [](Form& form) {
        EXPECT_EQ(form.caption(), "關於ERP系統");
        EXPECT_FALSE(form.control("mail"));
    });
}

} // namespace
} // namespace revoz
