/*
 * Checks what the program keeps on the server outside its documents: the strings of marks in
 * sysinit and the log entries in sysqzlog. Marks are changed in the office, saved column by
 * column, wiped and loaded back, with the return codes telling success from the kinds of failure.
 * Log entries are provoked by opening and leaving a form, then read through the witness
 * connection. The last test types connection settings into the console and checks that neither the
 * settings file nor the current connection is lost by it.
 */
#include "core/change_log.h"
#include "core/server_access.h"
#include "core/server_marks.h"
#include "framework/look.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "remote/server.h"
#include "support/office.h"

#include <QLineEdit>

namespace revoz {
namespace {

// The string with suffix '1' is kept in the column sysmark. A column sysmark1 exists too, yet
// savesqlmark refuses that name.
const QString markColumns = "sysmark varchar(500), sysmark1 varchar(500), sysmark2 varchar(500), "
                            "sysmark3 varchar(500), sysmark4 varchar(500), sysmark5 varchar(500), "
                            "sysmark6 varchar(500), sysmark7 varchar(500), sysmark8 varchar(500), "
                            "sysmark9 varchar(500), sysmark0 varchar(500), sysmarka varchar(500), "
                            "sysmarkb varchar(500), sysmarkc varchar(500), sysmarkd varchar(500), "
                            "sysmarke varchar(500), sysmarkf varchar(500), sysmarkg varchar(500), "
                            "sysmarkh varchar(500), sysmarki varchar(500), sysmarkj varchar(500)";

TEST(ServerMarks, AStringIsSavedWhole500BytesAndLoadedBack) {
    ServerDatabase server;
    server.run("create table sysinit (prgname varchar(20), " + markColumns + ")");
    Office office;
    server.connect(office.app);
    ASSERT_NE(sharedConnection(office.app), nullptr);

    std::string& fifth = office.app.marks.string('5');
    // Four characters of two bytes each replace eight bytes, so the string stays 500 bytes long,
    // though it is now only 496 characters.
    fifth.replace(60, 8, Text("台北分行").bytes());
    ASSERT_EQ(fifth.size(), 500u);
    EXPECT_EQ(savesqlmark(office.app, "X'1", "sysmark5"), 1);
    EXPECT_EQ(server.witness().scalar("select count(*) from sysinit"), Value(Decimal(1)));
    fifth.replace(0, 1, "1");
    // The first save inserts the row and this one updates it, so the count stays 1. The column
    // name is accepted in capitals as well.
    EXPECT_EQ(savesqlmark(office.app, "X'1", "SYSMARK5"), 1);
    EXPECT_EQ(server.witness().scalar("select count(*) from sysinit"), Value(Decimal(1)));
    EXPECT_EQ(savesqlmark(office.app, "X'1", "sysmark"), 1);
    // One name stands for a column that exists but is not used, one for no column at all, and one
    // for a real column that holds no marks. All three give -4.
    for (const char* wrong : {"sysmark1", "sysmarkk", "prgname"})
        EXPECT_EQ(savesqlmark(office.app, "X'1", wrong), -4) << wrong;

    // A copy, taken before the marks are replaced by fresh ones, so that a match after loading can
    // only come from the server.
    const Marks saved = office.app.marks;
    office.app.marks = Marks::fresh();
    EXPECT_EQ(getsqlmark(office.app, "X'1"), 1);
    EXPECT_EQ(office.app.marks.string('5'), saved.string('5'));
    EXPECT_EQ(office.app.marks.string('1'), saved.string('1'));
    // A name without a row gives -2, while a missing table gives -1 further down.
    EXPECT_EQ(getsqlmark(office.app, "X'2"), -2);

    // Every string of the row, each its own, loads.
    Marks all = saved;
    for (const char suffix : Marks::suffixes) {
        // The suffix is part of the text, so two columns swapped in saving or loading would show.
        // The text is five bytes, two for each wide character and one for the suffix, and replaces
        // five.
        all.string(suffix).replace(470, 5, Text(QString("標") + suffix + "記").bytes());
        office.app.marks = all;
        const QString column = suffix == '1' ? QString("sysmark") : QString("sysmark") + suffix;
        EXPECT_EQ(savesqlmark(office.app, "ALL", column), 1) << suffix;
    }
    office.app.marks = Marks::fresh();
    EXPECT_EQ(getsqlmark(office.app, "ALL"), 1);
    // Loading leaves the marks normalised, so the expected ones must be too before they are
    // compared.
    all.normalise();
    EXPECT_EQ(office.app.marks, all);

    // A row with only one string set: the others come out as a settings file without them would.
    server.run("insert into sysinit (prgname, sysmarkc) values ('ONE', 'abc')");
    EXPECT_EQ(getsqlmark(office.app, "ONE"), 1);
    Marks expected;
    // The column returns the three bytes that were stored; loading has to fill the string up to
    // its full 500 again.
    expected.string('c') = Text("abc").padded(500);
    expected.normalise();
    EXPECT_EQ(office.app.marks, expected);

    server.run("drop table sysinit");
    EXPECT_EQ(getsqlmark(office.app, "ONE"), -1);
    EXPECT_EQ(savesqlmark(office.app, "ONE", "sysmark"), -1);
}

// Holds the columns that differ from entry to entry; logRows checks some of the others as it reads
// them.
struct LogRow {
    QString sysname, tradeno, cmdname, transnote;
};

std::vector<LogRow> logRows(RemoteConnection& witness, const QString& table) {
    std::vector<LogRow> rows;
    // Sorted by tradeno and not by time. The test finds the entry in rows[0] because 進入處理 sorts
    // before 離開列印.
    for (const Row& row : witness.select("select * from " + table + " order by tradeno")) {
        const auto text = [&](const char* name) { return row.value(TextField(name, 20)).as<Text>().str(); };
        rows.push_back({text("sysname"), text("tradeno"), text("cmdname"), text("transnote")});
        EXPECT_EQ(text("datadate").size(), 8);
        EXPECT_EQ(text("starttime").size(), 8);
        // The column holds 20, so the machine's real name is cut to that before it is compared;
        // the user's name below likewise.
        EXPECT_EQ(Text(text("hostid")), Text(QString::fromStdString(hostName())).cut(20));
        EXPECT_EQ(Text(text("osuser")), Text(QString::fromStdString(osUserName())).cut(20));
    }
    return rows;
}

const QString logColumns = " (datadate varchar(8), sysname varchar(20), tradeno varchar(20), starttime varchar(15), "
                           "cmdname varchar(15), hostid varchar(20), osuser varchar(20), dbuser varchar(20), "
                           "okmark varchar(15), transnote varchar(20))";

TEST(ServerLog, EntriesAndReportExitsGoToTheServerWhenTheProgramWorksThere) {
    ServerDatabase server;
    server.run("create table sysqzlog" + logColumns);
    server.run("create table sysqzlog_B2" + logColumns);
    Office office;
    server.connect(office.app);
    // The log goes to the server here with the change log switched on and the program version set
    // to "SQL", both before the form opens.
    office.app.marks.put(mark::changeLog, '1');
    office.app.settings._xprgver = "SQL";
    office.app._xsysrunid = "RUN0000001";

    // Opening the form writes one entry and the exit button a second, hence two rows for one
    // visit.
    office.with("pckin", [](Form& form) { click(form, "exitbtn"); });
    const auto rows = logRows(server.witness(), "sysqzlog");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0].sysname), Text(rows[1].sysname));
    EXPECT_LE(Text(rows[0].sysname).width(), 20);
    EXPECT_EQ(rows[0].tradeno, "進入處理");
    EXPECT_EQ(rows[0].cmdname, "Form1");
    EXPECT_EQ(rows[1].tradeno, "離開列印");
    EXPECT_EQ(rows[1].cmdname, "exitbtn");
    EXPECT_EQ(rows[0].transnote, QString::fromStdString(office.app._xtoday.digits()) + "/RUN0000001");

    // Fifteen wide characters take a width of 30. The column allows 20, so ten of them are left.
    // The command is stored as the button's caption and not by its name.
    LogEntry entry{QString(15, u'長'), "K'1", "abortbtn"};
    entry.channel = LogEntry::Channel::Server;
    // The table is named by its ending alone: "B2" leads to sysqzlog_B2.
    entry.table = "B2";
    insertlog(office.app, entry);
    const auto cut = logRows(server.witness(), "sysqzlog_B2");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].sysname, QString(10, u'長'));
    EXPECT_EQ(cut[0].cmdname, "放棄");
    // Emptied so that the two rows counted next can only come from the form.
    server.run("delete from sysqzlog_B2");

    office.app.settings._xlog_head = "B2";
    office.with("pckin", [](Form& form) { click(form, "exitbtn"); });
    EXPECT_EQ(logRows(server.witness(), "sysqzlog_B2").size(), 2u);

    // A table that is not there is told, and the form opens all the same.
    for (const QString head : {"C3", "x; drop table sysqzlog"}) {
        office.app.settings._xlog_head = head;
        bool opened = false;
        office.with("pckin", [&](Form&) { opened = true; });
        EXPECT_TRUE(opened);
        // A name that is no name is refused before any statement is sent.
        const QStringList said = office.said();
        if (head == "C3")
            EXPECT_THAT(said, ElementsAre("通道無法建立,請重新進入", "LOG通道無法建立"));
        else
            EXPECT_THAT(said, ElementsAre("LOG通道無法建立"));
    }
    // Still the two rows of the first visit: the default table stands, and entries meant for
    // another table did not fall back to it.
    EXPECT_EQ(logRows(server.witness(), "sysqzlog").size(), 2u);
}

TEST(ServerConsole, KeyJTriesAConnectionAndSavesNothing) {
    ServerDatabase server;
    Office office;
    server.connect(office.app);
    office.app._xnowpwd.clear();
    office.app.settings.save(office.app.resolve(Settings::fileName));
    // Taken after the save, so that the comparison at the end is against the file exactly as the
    // console found it.
    const std::string before = readFile(office.app.resolve(Settings::fileName));
    const ConnectionSettings reach = server.settings();
    for (const auto& [password, said] :
         {std::pair(reach.password, "通道測試成功"), std::pair(QString("wrong"), "通道無法建立,測試失敗")}) {
        office.with("qztool", [&](Form& form) {
            auto* box = form.findChild<QLineEdit*>();
            type(form, "j\n");
            // Each value may be 40 characters long, in a box 15 wide.
            EXPECT_EQ(box->width(), look::widthFor(15));
            EXPECT_EQ(box->maxLength(), 40);
            type(form, reach.server + "\n");
            EXPECT_EQ(box->width(), look::widthFor(15));
            // The next box opens with text already in it, which has to be cleared before the
            // database name is typed.
            press(form, Qt::Key_End);
            for (int i = 0; i < 5; ++i)
                press(form, Qt::Key_Backspace);
            type(form, reach.database + "\n" + reach.user + "\n" + password);
            // Looks at the text as displayed, since the box still has to hold the real password
            // for the attempt.
            EXPECT_EQ(box->displayText().contains(password.left(3)), false);
            EXPECT_EQ(box->width(), look::widthFor(15));
            type(form, "\n");
            EXPECT_EQ(box->width(), look::widthFor(70)); // the menu's choice, in the window's width again
            type(form, "\n\n");
        });
        EXPECT_THAT(office.said(), ElementsAre(said));
    }
    // Trying a connection, even one that fails, must leave the program's own connection current.
    EXPECT_NE(currentConnection(office.app), nullptr);
    EXPECT_EQ(readFile(office.app.resolve(Settings::fileName)), before);
}

} // namespace
} // namespace revoz
