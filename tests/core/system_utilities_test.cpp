/*
 * Checks routines that reach outside the program: code page conversion of texts and whole tables,
 * system and network information, faxing, placed lookup windows and chart data. Results are mostly
 * judged from outside, by Python, by the hostname command or by the fax server's own queue. The
 * fax tests share one pattern: a session goes through connecting, setting a document and sending,
 * and npassokmark tells after each step how it went. A fake service shows which calls are made,
 * and a real server shows what arrives.
 */
#include "core/chart_data.h"
#include "core/code_pages.h"
#include "core/fax.h"
#include "core/script_library.h"
#include "core/system_utilities.h"
#include "platform/os/desktop/fax_client.h"
#include "platform/os/files.h"
#include "platform/remote/server_browse.h"
#include "schema/st.h"
#include "support/faulty_disk.h"
#include "support/fax_server.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

#include <sched.h>

namespace revoz {
namespace {

TEST(CodePages, TextsGoToGbAndBackCharacterForCharacter) {
    const std::string big5 = Text("臺灣銀行").bytes();
    // With true the text is also turned into simplified characters; with false only the encoding
    // changes. Either way a Chinese character takes two bytes, so the length stays the same.
    const std::string gb = big2gb(big5, true);
    EXPECT_EQ(QString::fromStdString(
                  outputOf("/usr/bin/python3", {"-c", "import sys; print(bytes.fromhex(sys.argv[1]).decode('gbk'))",
                                                QString::fromLatin1(QByteArray::fromStdString(gb).toHex())})),
              "台湾银行\n");
    EXPECT_EQ(big2gb(big5, false).size(), big5.size());
    // 臺 does not come back: it had become 台, which is a Big5 character in its own right.
    EXPECT_EQ(gb2big(gb), Text("台灣銀行").bytes());
    // A character the other code page lacks becomes a question mark.
    EXPECT_EQ(gb2big(big2gb(Text("A").bytes(), true)), "A");
}

/// A copy of the customers, outside the data folder: a free table.
Path customersCopy(Office& office) {
    Row one(ctm.shape());
    one.set(ctm.ctmno, Text("C1")).set(ctm.ctmname, Text("臺灣銀行股份有限公司")).set(ctm.rem, Text("備註：資料"));
    one.set(ctm.credit, 120);
    office.add(ctm, {one});
    const Path copy = office.app.folder / "copy";
    makeFolders(copy);
    // The data folder may spell file names in either case, so they are compared and copied in
    // lower case. The memo file has to come along, since the table holds only pointers to the text
    // of rem.
    for (const auto& entry : std::filesystem::directory_iterator(office.app.data.path())) {
        const QString name = QString::fromStdString(entry.path().filename().string()).toLower();
        if (name == "ctm.dbf" || name == "ctm.fpt")
            copyFile(entry.path(), copy / name.toStdString());
    }
    return copy / "ctm.dbf";
}

// Reads the table with a separate library under a given encoding, so a row left in the other code
// page would show up as wrong text.
std::string read(const Path& table, const char* encoding) {
    return python(QString("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='%1'):\n"
                          "    print(r['CTMNO'], r['CTMNAME'], r['REM'], r['CREDIT'])")
                      .arg(encoding),
                  table);
}

TEST(CodePages, AWholeTableChangesAllRowsOrNone) {
    Office office;
    const Path table = customersCopy(office);
    const QString name = QString::fromStdString(table.string());
    setdb_code(office.app, name, "gb");
    EXPECT_EQ(read(table, "gbk"), "C1 台湾银行股份有限公司 备注：资料 120\n");
    // "up" names no code page and must leave the table alone. The names themselves work in small
    // and capital letters.
    setdb_code(office.app, name, "up");
    EXPECT_EQ(read(table, "gbk"), "C1 台湾银行股份有限公司 备注：资料 120\n");
    setdb_code(office.app, name, "big");
    EXPECT_EQ(read(table, "cp950"), "C1 台灣銀行股份有限公司 備注：資料 120\n");
    // Going there and back now changes nothing, because the first conversion has already turned 臺
    // into 台.
    setdb_code(office.app, name, "GB");
    setdb_code(office.app, name, "BIG");
    EXPECT_EQ(read(table, "cp950"), "C1 台灣銀行股份有限公司 備注：資料 120\n");

    const std::string before = readFile(table);
    // Lets one disk operation fail, a later one in each round, until a conversion ends without
    // meeting the fault.
    for (int nth = 1;; ++nth) {
        FaultyDisk disk(FaultyDisk::Fault::FailOnce, nth);
        const std::string error = errorOf([&] { setdb_code(office.app, name, "GB"); });
        if (!disk.struck())
            break;
        // An error must leave the table byte for byte as it was. Without an error the fault hit a
        // step that the conversion can do without, so the table must be fully converted, and its
        // old bytes are put back for the next round.
        if (!error.empty()) {
            ASSERT_EQ(read(table, "cp950"), "C1 台灣銀行股份有限公司 備注：資料 120\n") << nth;
            EXPECT_EQ(readFile(table), before) << nth;
        } else {
            ASSERT_EQ(read(table, "gbk"), "C1 台湾银行股份有限公司 备注：资料 120\n") << nth;
            replaceFile(table, before);
        }
    }

    // A table of the data folder changes in one transaction.
    setdb_code(office.app, "ctm", "GB2");
    // "GB2" changes the encoding but keeps the traditional characters, the same as big2gb with
    // false.
    EXPECT_EQ(office.all(ctm.ctmname),
              std::vector{Text::fromBytes(big2gb(Text("臺灣銀行股份有限公司").bytes(), false))});
}

TEST(CodePages, TheConvertedCopyWritesThroughNoLinkBesideTheTable) {
    Office office;
    const Path table = customersCopy(office);
    const Path letter = office.app.folder / "letter.txt";
    replaceFile(letter, "Dear customer,\n");
    // These are names that a working copy beside the table could use. Opening one of them for
    // writing would change the letter, through a symbolic link as well as through a hard link,
    // which is the same file under a second name.
    for (const char* side : {"ctm~cp.dbf", "~cp.dbf", "ctm.dbf~"})
        std::filesystem::create_symlink(letter, table.parent_path() / side);
    for (const char* side : {"ctm~cp.fpt", "~cp.fpt"})
        std::filesystem::create_hard_link(letter, table.parent_path() / side);
    setdb_code(office.app, QString::fromStdString(table.string()), "gb");
    EXPECT_EQ(readFile(letter), "Dear customer,\n");
    // The table itself must end as a real file, not as a link that was moved into its place.
    EXPECT_FALSE(std::filesystem::is_symlink(table));
    EXPECT_EQ(read(table, "gbk"), "C1 台湾银行股份有限公司 备注：资料 120\n");
}

TEST(SystemRoutines, VersionNamesAndTheBitnessOfTheRunningProgram) {
    struct Case {
        std::optional<QString> version;
        bool workstation;
        int bits;
        QString expected;
    };
    // The same version number names a different system on a workstation and on a server: 6.01 is
    // WIN7 or WIN2008R2. A version that is not in the list still shows its bitness; with no
    // version at all, that is left out too.
    const std::vector<Case> cases{
        {"WINDOWS 6.02", true, 64, "WIN8 (64-bit)"},
        {"Windows 6.01", true, 32, "WIN7 (32-bit)"},
        {"Windows 6.01", false, 64, "WIN2008R2 (64-bit)"},
        {"Windows 6.00", false, 64, "WIN2008 (64-bit)"},
        {"Windows 5.01", true, 32, "WINXP (32-bit)"},
        {"Windows NT 4.00", true, 32, "WINNT (32-bit)"},
        {"Windows 4.10", true, 32, "WIN98 (32-bit)"},
        {"Windows 10.00", true, 64, "(Unknown) (64-bit)"},
        {std::nullopt, true, 64, "(Unknown)"},
    };
    for (const Case& one : cases)
        EXPECT_EQ(getOS(one.version, one.workstation, one.bits), one.expected) << one.expected.toStdString();
    EXPECT_EQ(getOS(), "(Unknown)");
}

TEST(SystemRoutines, TheNthFieldOfASeparatedText) {
    // Fields count from 1. A separator at the end does not disturb the last field, and both an
    // empty field and one past the end give an empty text.
    EXPECT_EQ(getMarkStr("a,b,c", ",", 2), "b");
    EXPECT_EQ(getMarkStr("a,b,c", ",", 3), "c");
    EXPECT_EQ(getMarkStr("a,b,c,", ",", 3), "c");
    EXPECT_EQ(getMarkStr("a,b,c", ",", 1), "a");
    EXPECT_EQ(getMarkStr("a,,c", ",", 2), "");
    EXPECT_EQ(getMarkStr("a,b,c", ",", 4), "");
    EXPECT_EQ(getMarkStr("甲;乙", ";", 2), "乙");
}

TEST(SystemRoutines, TheAddressIsAnIpv4OneOfThisMachineAndNoneWithOnlyTheLoopback) {
    // The machine may have several addresses, so any one from the list is accepted. The test needs
    // a network address besides the loopback.
    const QStringList addresses = QString::fromStdString(outputOf("hostname", {"-I"})).split(' ', Qt::SkipEmptyParts);
    EXPECT_TRUE(addresses.contains(GetLoIp())) << GetLoIp().toStdString();
    // Runs in a child because leaving the network namespace lasts for the rest of the process. The
    // new namespace has only a loopback, for which the answer is "!!!!". Exit code 2 means that
    // the system refused the namespace, 1 that the address was wrong.
    Child alone([] {
        if (::unshare(CLONE_NEWNET) != 0)
            return 2;
        return GetLoIp() == "!!!!" ? 0 : 1;
    });
    EXPECT_EQ(alone.wait(), 0);
}

TEST(SystemRoutines, ScriptsSeeThoseThatTakeAndGivePlainValues) {
    Office office;
    ScriptHost host;
    offerReadingLibrary(host, office.app);
    // The first part is a text, so the numbers are joined to it rather than added: 9 for the
    // length of "(Unknown)", then 4660 and 70000. The last one is above 65535 and so needs more
    // than two bytes.
    EXPECT_EQ(host.run("getMarkStr('a,b,c', ',', 2) + big2gb('臺灣', true) + gb2big('台湾') + getOS().length + "
                       "Word2Dec(Dec2Word(4660)) + UnMSBLSB(ToMSBLSB(70000, 4))",
                       "a"),
              "b台湾台灣9466070000");
}

TEST(SystemRoutines, ServerNamesFromBrowseAnswers) {
    // The list starts with one empty entry, which gives way once a name is found and remains if
    // there is none.
    QStringList servers{QString()};
    // Blanks around a name are dropped, empty names are skipped, and (LOCAL) becomes the name of
    // this machine.
    addBrowsedServers(servers, "SERVER:Server={alpha, (LOCAL),Beta,,};UID:Login ID=?", "HERE");
    EXPECT_EQ(servers, QStringList({"alpha", "HERE", "Beta"}));
    // Names are compared without regard to case, so only gamma is new.
    addBrowsedServers(servers, "SERVER:Server={ALPHA,gamma,here}", "HERE");
    EXPECT_EQ(servers, QStringList({"alpha", "HERE", "Beta", "gamma"}));
    addBrowsedServers(servers, "nothing in braces", "HERE");
    EXPECT_EQ(servers.size(), 4);

    // Neither driver is installed here, so nothing is found; that is no error.
    Office office;
    EXPECT_EQ(GetSQLServersList(office.app), QStringList{QString()});
    EXPECT_THAT(office.dialogs.waits, ElementsAre("尋找可用的 SQL 伺服器 ... 請稍待"));
}

// Stands in for a fax server: it notes the calls in order, and its three flags decide whether
// connecting, taking a document and sending succeed.
class FakeFax : public FaxService {
public:
    bool up = true, takes = true, sends = true;
    QStringList calls;
    FaxAddress sentTo;

    bool connect(const QString& server) override {
        calls << "connect " + server;
        return up;
    }
    bool createDocument(const QString& file) override {
        calls << "document " + file;
        return takes;
    }
    std::optional<int> send(const FaxAddress& address) override {
        calls << "send";
        sentTo = address;
        return sends ? std::optional(41) : std::nullopt;
    }
    void releaseDocument() override { calls << "release"; }
    void disconnect() override { calls << "disconnect"; }
};

TEST(Fax, EachStepLeavesItsStatusAndAStepAfterAFailedOneCallsNothing) {
    Office office;
    FakeFax fax;
    FaxSession session(fax);
    // Only the first word names the server, as the recorded call "connect faxhost" shows.
    MSFaxon(session, "faxhost second");
    EXPECT_EQ(session.npassokmark, 1);
    // A step that succeeds leaves its own number, 1, 2 or 3, and one that fails leaves it
    // negative. An empty file name is refused with a message before the service is called, and the
    // step can then be repeated with a proper name.
    MSFaxSetdoc(office.app, session, "");
    EXPECT_EQ(session.npassokmark, -2);
    MSFaxSetdoc(office.app, session, "letter.pdf");
    EXPECT_EQ(session.npassokmark, 2);
    // A name without a number after it: again a message, status -3 and no call, while the document
    // stays set for the next try.
    MSFaxsend(office.app, session, {"王先生"});
    EXPECT_EQ(session.npassokmark, -3);
    MSFaxsend(office.app, session, {"王先生", "02-1234"});
    EXPECT_EQ(session.npassokmark, 3);
    EXPECT_EQ(session.njobno, 41);
    EXPECT_EQ(fax.sentTo.faxNumber, "02-1234");
    EXPECT_THAT(office.said(), ElementsAre("未設定傳真文件檔!", "未設定傳真號碼!"));
    MSFaxoff(session);
    // The two refused steps left no trace here. The document is released before the connection
    // ends.
    EXPECT_EQ(fax.calls, QStringList({"connect faxhost", "document letter.pdf", "send", "release", "disconnect"}));

    FakeFax down;
    down.up = false;
    FaxSession failed(down);
    MSFaxon(failed);
    EXPECT_EQ(failed.npassokmark, -1);
    // With no connection the later steps still set their own negative status, but the service
    // hears only the first call.
    MSFaxSetdoc(office.app, failed, "letter.pdf");
    EXPECT_EQ(failed.npassokmark, -2);
    MSFaxsend(office.app, failed, {"王先生", "02-1234"});
    EXPECT_EQ(failed.npassokmark, -3);
    EXPECT_EQ(down.calls.size(), 1);
}

TEST(Fax, ADocumentSentWaitsInTheQueueOfARealServer) {
    if (!FaxServer::canRun())
        GTEST_SKIP() << "HylaFAX's servers run only for root, as its fax user";
    FaxServer server;
    Office office;
    const TempFolder documents;
    replaceFile(documents / "對帳單.ps", "%!PS\nshowpage\n");
    const auto hylafax = systemFaxService();

    FaxSession session(*hylafax);
    MSFaxon(session, server.address() + " 其餘不看");
    ASSERT_EQ(session.npassokmark, 1);
    // A missing file fails this step only; the connection stays usable, and the next document is
    // taken.
    MSFaxSetdoc(office.app, session, (documents / "沒有這個.ps").c_str());
    EXPECT_EQ(session.npassokmark, -2);
    MSFaxSetdoc(office.app, session, (documents / "對帳單.ps").c_str());
    EXPECT_EQ(session.npassokmark, 2);
    // An "@" in the name would move the rest of it into the number.
    MSFaxsend(office.app, session, {"王@大明", "02-2345-6789", "李小姐", "02-8765-4321"});
    ASSERT_EQ(session.npassokmark, 3);
    const int job = session.njobno;
    EXPECT_THAT(server.jobs(), HasSubstr(std::to_string(job) + "|02-2345-6789|王＠大明|李小姐\n"));
    const std::string queued = server.queueFile(job);
    EXPECT_THAT(queued, HasSubstr("\ntsi:02-8765-4321\n"));
    EXPECT_THAT(queued, HasSubstr("\ncoverpages:0\n"));
    // The document stays set after a send, so it can go to a second recipient, as a job of its
    // own.
    MSFaxsend(office.app, session, {"陳先生", "03-1111"});
    EXPECT_EQ(session.npassokmark, 3);
    EXPECT_EQ(session.njobno, job + 1);

    // A server that cannot queue the job refuses it, and the status says so.
    server.stopScheduler();
    MSFaxsend(office.app, session, {"陳先生", "03-1111"});
    EXPECT_EQ(session.npassokmark, -3);
    MSFaxoff(session);
    // The refused job must not have slipped into the queue under the next number.
    EXPECT_THAT(server.jobs(), testing::Not(HasSubstr("\n" + std::to_string(job + 2) + "|")));

    // No server answers on a port that is closed.
    QTcpServer closed;
    // Listening for a moment makes the system choose a free port. Once it is closed, a connection
    // to it is refused.
    closed.listen(QHostAddress::LocalHost);
    const QString nobody = "127.0.0.1:" + QString::number(closed.serverPort());
    closed.close();
    MSFaxon(session, nobody);
    EXPECT_EQ(session.npassokmark, -1);
}

TEST(Fax, AValueThatBreaksALineReachesNoServer) {
    if (!FaxServer::canRun())
        GTEST_SKIP() << "HylaFAX's servers run only for root, as its fax user";
    FaxServer server;
    Office office;
    const TempFolder documents;
    const Path document = documents / "對帳單.ps";
    replaceFile(document, "%!PS\nshowpage\n");
    const auto hylafax = systemFaxService();
    FaxSession session(*hylafax);
    MSFaxon(session, server.address());
    ASSERT_EQ(session.npassokmark, 1);
    MSFaxSetdoc(office.app, session, document.c_str());
    // Somebody else's job waits in the queue.
    MSFaxsend(office.app, session, {"陳先生", "03-1111"});
    ASSERT_EQ(session.npassokmark, 3);
    const int queued = session.njobno;
    const std::string waiting = server.jobs();
    ASSERT_THAT(waiting, HasSubstr("\n" + std::to_string(queued) + "|03-1111|"));

    // The client would read what follows a break as a command of its protocol: here, one that aborts that job.
    const QString kill = "\nJKILL " + QString::number(queued) + "\nNOOP";
    const QStringList sound{"Alice", "5551234", "Bob", "5559999"};
    const auto with = [&](qsizetype at, const QString& value) {
        QStringList values = sound;
        values[at] = value;
        return values;
    };
    std::vector<QStringList> refused;
    // Puts the break into the names and numbers of both sides in turn, since each of the four
    // values is sent to the server.
    for (qsizetype at = 0; at < sound.size(); ++at)
        refused.push_back(with(at, sound[at] + kill));
    // Besides the line feed there are other line breaks and control characters. They stand in the
    // middle of the name, where trimming would not remove them, and are built from a QChar because
    // a plain literal would end at the zero character.
    for (const char16_t other : {u'\r', u'\t', u'\0', u'\x7F', u'\x85', u'\u2028', u'\u2029'})
        refused.push_back(with(0, "Al" + QString(QChar(other)) + "ice"));
    for (const QStringList& values : refused) {
        SCOPED_TRACE(values.join('|').toStdString());
        MSFaxsend(office.app, session, values);
        // The status must fall back to -3 each time, and the one message names all the values that
        // are checked.
        EXPECT_EQ(session.npassokmark, -3);
        EXPECT_THAT(office.said(), ElementsAre("傳真的收件人、傳真號碼及發件人不可含有換行或控制字元"));
    }
    // The client's own door refuses them too.
    EXPECT_THROW(sendFax({server.address(), document, "Alice", "5551234" + kill, {}, {}}), Error);
    // Compares the whole queue: no job was added, and the waiting one is still there unchanged.
    EXPECT_EQ(server.jobs(), waiting);
    MSFaxoff(session);
}

} // namespace
} // namespace revoz

namespace revoz {
namespace {

TEST(SystemRoutines, ALookupWindowStartsAtTheTypedKeyWhereItIsPlaced) {
    Office office;
    std::vector<Row> customers;
    for (const char* code : {"C1", "C2", "C3"})
        customers.push_back(Row(ctm.shape()).set(ctm.ctmno, Text(code)));
    office.add(ctm, customers);
    QPoint near, far;
    // Enter is pressed without typing a key, so the code that comes back shows the row on which
    // the window started.
    EXPECT_EQ(office.with("seekctm", {.given = LookupStart{"C2", {{1, 1}}}},
                          [&](Form& lookup) {
                              near = lookup.window()->pos();
                              type(lookup, "\n");
                          }),
              Text("C2"));
    EXPECT_EQ(office.with("seekctm", {.given = LookupStart{"C3", {{12, 30}}}},
                          [&](Form& lookup) {
                              far = lookup.window()->pos();
                              type(lookup, "\n");
                          }),
              Text("C3"));
    // Only the order is compared: row 12, column 30 must lie below and to the right of row 1,
    // column 1, whatever the size of a character on this screen.
    EXPECT_GT(far.y(), near.y());
    EXPECT_GT(far.x(), near.x());
}

} // namespace
} // namespace revoz

namespace revoz {
namespace {

TEST(Charts, TheChosenKindKeepsItsTemplateRowWithTheDataInItsChartField) {
    Office office;
    const Path templates = office.app.folder / "graphxy.dbf", output = office.app.folder / "chart.dbf";
    // The template is made by another library, as a Visual FoxPro table with a memo field, so
    // reading it does not depend on this program's own writer.
    python("import dbf\nt = dbf.Table(sys.argv[1], 'kind C(10); olegraph M', dbf_type='vfp')\nt.open(dbf.READ_WRITE)\n"
           "for k in ('bars', 'lines', 'pie'): t.append((k, ''))\nt.close()",
           templates);
    const TextField month{"month", 6};
    const NumberField income{"income", 12, 2}, costs{"costs", 12, 2};
    ResultSet rows(Shape({month, income, costs}));
    rows.add().set(month, Text("1月")).set(income, *Decimal::parse("1200.50")).set(costs, 300);
    rows.add().set(month, Text("2月")).set(income, 800).set(costs, *Decimal::parse("99.4"));
    // Three fields are named, but only two columns of figures come out; rows has no field called
    // ignored, and asking for it must do no harm.
    Gengraph(office.app, rows, 2, "收支", "month", "income,costs,ignored", templates, output, 2);
    EXPECT_THAT(office.dialogs.waits, ElementsAre("圖表整理中,請稍後", "圖表整理完成"));
    // Only the second template row, lines, is kept. Its memo holds the title line and then a line
    // for each row, parted by tabs, with figures rounded to whole numbers: 1200.50 becomes 1201
    // and 99.4 becomes 99.
    EXPECT_EQ(python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'): print(r['KIND'], "
                     "repr(r['OLEGRAPH']))",
                     output),
              "lines ' \\t收支\\r\\n1月\\t1201\\t300\\r\\n2月\\t800\\t99\\r\\n'\n");
    // The template stays as it was.
    EXPECT_EQ(python("import dbfread\nprint(len(list(dbfread.DBF(sys.argv[1]))))", templates), "3\n");
}

} // namespace
} // namespace revoz
