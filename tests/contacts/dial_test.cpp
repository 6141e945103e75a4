// Calls made through a stand-in telephony host, whose tables the test writes and reads as another program would.
#include "framework/controls/grid.h"
#include "framework/controls/grid_view.h"
#include "platform/os/files.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the host's two tables with a Python library, dials from the customer's window and from
// the dial pad, and reads the tables back with another Python library, so the check does not lean
// on the program's own reading or writing. The Dialling fixture names the folder, sets _xtelidno
// to 21 and stops the clock, and the rows expected below are made up of these values. Both tables
// must exist before a call is made, because a missing one stops the whole call.
void makeHostTable(const Path& folder, const char* name) {
    python(QString(R"(
import dbf
dbf.Table(sys.argv[1] + '/%1', 'callid C(20); telidno C(10); wstatus C(1); datadate D; ttime C(5); DateM T',
          dbf_type='vfp', codepage='cp950').close()
)")
               .arg(name),
           folder);
}

/// Each row as "callid telidno wstatus datadate ttime".
std::string hostRows(const Path& file) {
    // repr puts quotes round TELIDNO, so stray blanks or a missing value would show in the
    // comparison.
    return python(R"(
import dbfread
for r in dbfread.DBF(sys.argv[1], encoding='cp950'):
    print(r['CALLID'], repr(r['TELIDNO']), r['WSTATUS'], r['DATADATE'], r['TTIME'])
)",
                  file);
}

class Dialling : public ::testing::Test {
protected:
    Dialling() {
        // The folder has to be there before Python can create the tables in it.
        makeFolders(app.resolve("host"));
        for (const char* table : {"fstatus.dbf", "tfstatus.dbf"})
            makeHostTable(app.resolve("host"), table);
        app.marks.put(mark::callerId, '1');
        // The blank in front and the slash at the end are deliberate: the folder must still be
        // found as "host".
        app.marks.put(mark::telephonyFolder, " host/");
        app._xtelidno = "21";
        // The 30 seconds must not appear, since the time is stored as hours and minutes, 14:07.
        app.clock = [] { return QDateTime(QDate(2025, 3, 15), QTime(14, 7, 30)); };
        office.add(ctm,
                   {ctm.blankRow().set(ctm.ctmno, "C001").set(ctm.tel1, " 02-2345-6789 ").set(ctm.tellist, "111,222")});
    }

    /// Presses the dial button of the numbers' first row in the customer's dial window.
    QStringList dialFirst() {
        // Stays empty when the dial window never opens, so a test that compares the result fails
        // then.
        QStringList listed;
        office.whenOpens("callout", [&](Form& window) {
            auto& grid = dynamic_cast<Grid&>(*window.control("xbrowse1"));
            for (int row = 0; row < grid.view().model()->rowCount(); ++row)
                listed << grid.view().model()->index(row, 0).data().toString();
            // Column 1 of the grid holds the dial buttons, and row 0 is the customer's first
            // number.
            QTest::mouseClick(grid.view().viewport(), Qt::LeftButton, {}, grid.view().cellRect(0, 1).center());
            click(window, "exitbtn");
        });
        office.with("ctm", {MenuPosition{6, 1}, KeyToShow{"C001"}}, [](Form& form) {
            click(form, "calloutbtn");
            form.finish();
        });
        return listed;
    }

    Office office;
    // Declared after office because it refers to a part of it, and members are initialised in the
    // order of declaration.
    Workspace& app = office.app;
};

TEST_F(Dialling, AppendsOneCallToMakeToEachTableWithoutDashes) {
    EXPECT_THAT(dialFirst(), ElementsAre("02-2345-6789", "111")); // text after the last comma is no number
    // " 02-2345-6789 " is listed without its blanks and dialled without its dashes as 0223456789.
    const std::string row = "0223456789 '21' 2 2025-03-15 14:07\n";
    EXPECT_EQ(hostRows(app.resolve("host/fstatus.dbf")), row);
    EXPECT_EQ(hostRows(app.resolve("host/tfstatus.dbf")), row);
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Dialling, WritesNothingWhenEitherTableIsMissing) {
    std::filesystem::remove(app.resolve("host/tfstatus.dbf"));
    // The whole file is compared byte by byte, so even a change to the table's header would be
    // noticed.
    const std::string before = readFile(app.resolve("host/fstatus.dbf"));
    dialFirst();
    EXPECT_THAT(office.said(), ElementsAre("撥號主機設定錯誤,請檢查"));
    EXPECT_EQ(readFile(app.resolve("host/fstatus.dbf")), before);
    // The missing table must not be created on the way either.
    EXPECT_FALSE(isFile(app.resolve("host/tfstatus.dbf")));
}

TEST_F(Dialling, TheDialPadAppendsItsKeysAndTakesAPartysNumbers) {
    const TextField numberBox("callid", 30), codeBox("ctmno", 10), nameBox("ctmname", 50);
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C002").set(ctm.ctmname, "乙公司").set(ctm.mobtel, "0911-1")});
    // Set by hand as if a call were going on; closing the pad must bring it back to 0.
    app._xtelstatus = 1;
    office.whenOpens("lookctm", [](Form& result) { result.finish(Text("C002")); });
    office.with("phonecall", [&](Form& pad) {
        EXPECT_TRUE(hasFocus(pad, "callid"));
        type(pad, " 02-");
        for (const char* key : {"key1", "key*", "key#"})
            click(pad, key);
        type(pad, "5"); // after the pad's keys, not over them
        // The blank typed first is gone, but the dash stays in the box and is dropped only on
        // dialling.
        EXPECT_EQ(pad.editor(numberBox).typed(), "02-1*#5");
        click(pad, "dialbtn");
        fill(pad, nameBox, "乙");
        click(pad, "findctmbtn");
        // C002 has only a mobile number, so that one replaces what was typed and is also the
        // grid's first row.
        EXPECT_EQ(pad.get(numberBox), "0911-1");
        auto& grid = dynamic_cast<Grid&>(*pad.control("xbrowse1"));
        EXPECT_EQ(grid.view().model()->index(0, 0).data().toString(), "0911-1");
        QTest::mouseClick(grid.view().viewport(), Qt::LeftButton, {}, grid.view().cellRect(0, 1).center());
        click(pad, "exitbtn");
    });
    EXPECT_EQ(app._xtelstatus, 0);
    // The first row comes from dialbtn, where 02-1*#5 loses its dash but keeps * and #; the second
    // comes from the grid's button, where 0911-1 becomes 09111.
    EXPECT_EQ(hostRows(app.resolve("host/fstatus.dbf")),
              "021*#5 '21' 2 2025-03-15 14:07\n09111 '21' 2 2025-03-15 14:07\n");
    EXPECT_THAT(office.said(), IsEmpty());
}

} // namespace
} // namespace revoz
