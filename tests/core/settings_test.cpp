/*
 * Checks the program's settings and the strings of one-character marks inside them: their
 * defaults, their way to a file and back, and the comparison that lists changed marks. Loading
 * also repairs values, so what comes back may differ from what was saved. Passwords are sealed
 * with a key file kept beside the settings, and the saving test runs in child processes that a
 * simulated disk fault ends at ever later points.
 */
#include "core/mark_comparison.h"
#include "platform/os/files.h"
#include "support/faulty_disk.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

namespace revoz {
namespace {

TEST(Marks, ANewInstallationHasBlankTextsAmongItsZeros) {
    const auto zeros = [](int count) { return std::string(count, '0'); };
    const auto blanks = [](int count) { return std::string(count, ' '); };
    const Marks marks = Marks::fresh();
    // The runs add up to 500 characters, here 252 + 104 + 44 + 100. Positions count from 1, so the
    // first blank is at 253.
    EXPECT_EQ(marks.string('1'), zeros(252) + blanks(104) + zeros(44) + blanks(100));
    EXPECT_EQ(marks.string('2'), zeros(255) + blanks(40) + zeros(5) + blanks(40) + zeros(60) + blanks(100));
    EXPECT_EQ(marks.string('5'), "0" + blanks(40) + "0" + blanks(5) + zeros(5) + blanks(40) + zeros(308) + blanks(100));
    EXPECT_EQ(marks.string('0'), "jpg\\" + blanks(56) + zeros(340) + blanks(100));
    EXPECT_EQ(marks.string('7'), zeros(400) + blanks(100));
    EXPECT_EQ(marks.string('j'), zeros(500));
}

TEST(Settings, ComeBackByteForByteAndNormalised) {
    const TempFolder folder;
    Settings settings = Settings::fresh();
    settings.marks.string('1') = std::string(30, '1');
    settings.marks.string('3') = "  ";
    settings.marks.string('c') = "\xB3"; // half a character
    settings.marks.put(mark::customerCaptions[1], "許功蓋許功");
    settings._xtitle = "範例";
    settings._xformrgb = 0;
    settings.save(folder / "s");

    const Settings loaded = Settings::load(folder / "s");
    // The 30 saved characters are padded with blanks. Position 31 holds the date style, and a
    // blank there still means Taiwan dates, but not Taiwan years in document numbers.
    EXPECT_EQ(loaded.marks.getmark(30, 3), "1  ");
    EXPECT_EQ(loaded.marks.dateStyle(), DateStyle::Taiwan);
    EXPECT_FALSE(loaded.marks.numbersByTaiwanYear());
    // A string of nothing but blanks gives way to the defaults: a zero at position 400 and a blank
    // at 401.
    EXPECT_EQ(loaded.marks.getNmark("3", 400, 2), "0 ");
    EXPECT_EQ(loaded.marks.getNmark("c", 1, 40), "\xB3");
    // The caption loses its fifth character whole: four characters take 8 bytes in Big5.
    EXPECT_EQ(loaded.marks.text(mark::customerCaptions[1]), "許功蓋許");
    EXPECT_EQ(loaded._xtitle, "範例");
    // A colour of 0 counts as not set and is replaced by the default.
    EXPECT_EQ(loaded._xformrgb, 14215660);
}

TEST(Settings, PasswordsAreSealedAndSurviveAWorkstationWithoutTheKey) {
    const TempFolder folder;
    const Path file = folder / "s", key = folder / Settings::keyFileName;
    Settings settings = Settings::fresh();
    settings.marks.put(mark::smsPassword, "sms-secret");
    settings._xftppwd = "ftp-secret";
    settings.save(file);
    EXPECT_THAT(readFile(file), testing::Not(HasSubstr("-secret")));
    EXPECT_EQ(std::filesystem::status(key).permissions(), std::filesystem::perms(0600));

    fileSystem().rename(key, folder / "away");
    const Settings keyless = Settings::load(file);
    EXPECT_EQ(keyless.marks.text(mark::smsPassword), "");
    // Saving without the key must carry the sealed passwords along unread; writing the empty text
    // seen here would lose them for good.
    keyless.save(file);
    fileSystem().rename(folder / "away", key);
    EXPECT_EQ(Settings::load(file).marks.text(mark::smsPassword), "sms-secret");
    EXPECT_EQ(Settings::load(file)._xftppwd, "ftp-secret");

    // Position 73, after the 72 zeros, starts the password. A file that holds it unsealed must
    // still load.
    replaceFile(file, R"({"version": 1, "settings": {"_xsysmark": "", "_xsysmark5": ")" + std::string(72, '0') +
                          R"(clear"}})");
    EXPECT_EQ(Settings::load(file).marks.text(mark::smsPassword), "clear");
}

TEST(Settings, AKillOrAPowerCutWhileSavingLeavesTheOldFileOrTheNew) {
    const TempFolder folder;
    for (const auto fault : {FaultyDisk::Fault::Kill, FaultyDisk::Fault::PowerCut}) {
        // The fault comes one step later in each round, until the save finishes before it strikes
        // and the child returns 0. The old title is accepted only from a child that was killed.
        for (int nth = 1, result = Child::killed; result == Child::killed; ++nth) {
            Settings settings = Settings::fresh();
            settings._xtitle = "old";
            settings.save(folder / "s");
            settings._xtitle = "new";
            result = Child([&] {
                         const FaultyDisk disk(fault, nth);
                         settings.save(folder / "s");
                         return 0;
                     }).wait();
            const QString found = Settings::load(folder / "s")._xtitle;
            EXPECT_TRUE(found == "new" || (found == "old" && result == Child::killed)) << nth;
        }
    }
}

TEST(Marks, TheComparisonListsChangedPositionsAndHidesThePassword) {
    Office office;
    EXPECT_EQ(chksysMark(office.app, "INIT"), "INIT");
    EXPECT_EQ(chksysMark(office.app, "COMP"), "");
    office.app.marks.put(mark::dateStyle, '2');
    office.app.marks.put(mark::messageNumbering, '3');
    office.app.marks.put(mark::smsPassword, "Q");
    // Entries read position:old/new, grouped by mark string. The password's change is listed, but
    // both of its values appear as asterisks.
    EXPECT_EQ(chksysMark(office.app, "COMP"), "<參 >  31:0/2,<參5>  49:0/3,  73:*/*,");
    EXPECT_THAT(office.said(), IsEmpty());
}

} // namespace
} // namespace revoz
