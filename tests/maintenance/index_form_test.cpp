/*
 * Checks the maintenance form, whose two main buttons pack and index the tables or rebuild them in
 * the current structure, and the rule functions beneath it. What a button does hangs on the entry
 * typed beside it: a word in capitals, a command after @, or a folder ending in a backslash. Each
 * test prepares tables, presses a button through run, and reads the data back through its tags, so
 * a pass that left an index wrong would fail too. Several tests also hold the data open, in this
 * process or another, to see the passes refused.
 */
#include "maintenance/folders.h"
#include "maintenance/gendbc.h"
#include "maintenance/rules/backup.h"
#include "maintenance/rules/sample_folder.h"
#include "platform/os/waiting.h"
#include "platform/tables/free_table.h"
#include "schema/sample_company.h"
#include "support/processes.h"

#include <QLabel>

namespace revoz {
namespace {

// Starts with the pair A and keeps, beside what was said, how the last run ended: the form's
// answer, its percentage and whether it stayed open.
class IndexForm : public testing::Test {
protected:
    IndexForm() { addPair(office.app.data, "A"); }

    /// Presses a button with this entry, leaves if the form is still open, and returns what was said.
    QString run(const QString& button, const QString& entry, const QString& name = "autondx") {
        // Ends up empty when the form gave no answer, as after a successful pass, and is FAILED
        // after a refused source.
        answer = office.with(name, [&](Form& form) {
            form.set(Gendbc::entryField, entry);
            click(form, button);
            percentage = form.findChild<QLabel*>("percentage")->text();
            // Assigns and tests at once: a form the button has already closed must not be asked to
            // quit again.
            if ((stayedOpen = form.isOpen()))
                click(form, "quit");
        });
        // Messages are joined in the order they came, so two of them read as here|Completion of
        // the data index.
        return office.said().join('|');
    }

    // Counts the rows of maintainedTables() only. The message tables are not among them, which is
    // why this can be 0 while messages remain.
    std::size_t rowsInAll() {
        std::size_t rows = 0;
        for (const Table* table : maintainedTables())
            rows += office.all(*table).size();
        return rows;
    }

    Office office;
    const Path data = office.app.data.path(), bak = office.app.resolve("bak");
    std::optional<Text> answer;
    QString percentage;
    bool stayedOpen = false;
};

TEST_F(IndexForm, MaintenancePacksAndRebuildsMissingAndDamagedContainers) {
    addPair(office.app.data, "B");
    // Leaves a removed row for the pass to pack away; the record count of 1 at the end shows it
    // has left the file.
    office.app.data.write([](Transaction& db) { db.remove(ctm, db.find(ctm.ctmno, "A")->id()); });
    // One container is unreadable and another is missing, so the pass has to rebuild both before
    // pairsIn can find anything through a tag.
    replaceFile(data / "CK.DBC", "no container");
    fileSystem().remove(data / "ST.DBC");

    // In small letters zap is not the emptying word: customer B and both cheques survive.
    EXPECT_EQ(run("maintain", "zap"), "資料索引完成");
    EXPECT_EQ(percentage, "100%");
    EXPECT_FALSE(stayedOpen || answer);
    EXPECT_EQ(pairsIn(data), "許B/A/B");
    EXPECT_EQ(FreeTable(data / "CTM.DBF").recordCount(), 1);
}

TEST_F(IndexForm, ZapAndNewEmptyEveryTableAndTakeNoBackup) {
    EXPECT_EQ(run("maintain", "ZAP"), "資料索引完成");
    EXPECT_EQ(rowsInAll(), 0);
    // Fills the tables again, or the second emptying would have nothing to prove.
    office.loadSample();
    EXPECT_EQ(run("restructure", "NEW"), "資料結構更新完成");
    EXPECT_EQ(rowsInAll(), 0);
    EXPECT_THAT(contentsOf(bak), IsEmpty());
}

TEST_F(IndexForm, MessagesAndToDoItemsOutliveEveryPassAndGetTheirTagsRebuilt) {
    office.add(svevent, {svevent.blankRow().set(svevent.tradeno, "M1").set(svevent.askmemo, "請回電")});
    office.add(wkmsg, {wkmsg.blankRow().set(wkmsg.tradeno, "W1")});
    office.add(crseqno, {crseqno.blankRow().set(crseqno.sveventno, "A00001")});
    // Spoils the container of the message tables, so the lookups in kept work only if the pass
    // rebuilds their tags.
    replaceFile(data / "CR.DBC", "no container");
    // Reads one value from each of three tables and joins them: 請回電, W1 and A00001. The first two
    // rows are found through tags, so a kept row with a lost index would fail as well.
    const auto kept = [&] {
        return office.app.data.read([](Reader& db) {
            return db.find(svevent.tradeno, "M1").value()[svevent.askmemo] +
                   db.find(wkmsg.tradeno, "W1").value()[wkmsg.tradeno] +
                   db.all(crseqno).toVector().at(0)[crseqno.sveventno];
        });
    };

    EXPECT_EQ(run("maintain", "ZAP"), "資料索引完成");
    EXPECT_EQ(rowsInAll(), 0);
    EXPECT_EQ(kept(), "請回電W1A00001");
    EXPECT_EQ(run("restructure", "NEW"), "資料結構更新完成");
    EXPECT_EQ(kept(), "請回電W1A00001");
    layOutSampleFolder(office.app);
    office.dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(run("sample", "").endsWith("資料結構更新完成"));
    EXPECT_GT(rowsInAll(), 0);
    EXPECT_EQ(kept(), "請回電W1A00001");
    // Called without the form, this pass empties the maintained tables too and must spare the
    // messages likewise.
    _index(office.app);
    EXPECT_EQ(rowsInAll(), 0);
    EXPECT_EQ(kept(), "請回電W1A00001");
}

TEST_F(IndexForm, AMessageTableOfAnOlderShapeOpensOnlyAfterTheStructureUpdate) {
    // Replaces the message table with one of only three columns and no index.
    python(R"(
import dbf, os
for name in os.listdir(sys.argv[1]):
    if name.upper().startswith('SVEVENT.'):
        os.remove(sys.argv[1] + '/' + name)
t = dbf.Table(sys.argv[1] + '/SVEVENT.DBF', 'tradeno C(10); ctmname C(40); askmemo M', dbf_type='vfp', codepage='cp950')
t.open(dbf.READ_WRITE)
t.append(('M1', '許田包裝', '請回電'))
t.close()
)",
           data);
    EXPECT_THAT(errorOf([&] { office.all(svevent); }), HasSubstr("資料表結構不符"));
    // NEW empties the maintained tables, yet the message is carried into the current shape: its
    // texts stay, the added clsmark starts at 0, and it can be found by its number.
    EXPECT_EQ(run("restructure", "NEW"), "資料結構更新完成");
    const std::vector<Row> messages = office.all(svevent);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][svevent.ctmname] + messages[0][svevent.askmemo], "許田包裝請回電");
    EXPECT_EQ(office.app.data.find(svevent.tradeno, "M1").value()[svevent.clsmark], 0);
}

// An entry that begins with @ is run as a command instead of starting a pass, and an error in it
// is told as a message.
TEST_F(IndexForm, CommandsRunAndLeaveTheFormOpen) {
    EXPECT_EQ(run("maintain", "@_xtel='1'"), "完成_xtel='1'指令,請繼續<@QUIT結束>");
    EXPECT_EQ(office.app.settings._xtel, "1");
    EXPECT_THAT(run("maintain", "@misspelt()").toStdString(), HasSubstr("misspelt is not defined"));
    EXPECT_EQ(run("maintain", "@quit"), "結束資料維護");
    // The quit command only reports the end; the form was still open and run closed it with its
    // own button.
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(answer);
}

TEST_F(IndexForm, UpdateFromBakBacksUpFirstAndLeavesWhatItDoesNotKnow) {
    makeFolders(data / "scans");
    // Three files that are no tables: one in a subfolder of the data, one beside the tables and
    // one in the old backup.
    for (const Path& file : {data / "scans/1.jpg", data / "notes.txt", bak / "stale.txt"})
        replaceFile(file, "kept");
    const auto before = contentsOf(data);

    EXPECT_EQ(run("restructure", "bak\\"), "資料結構更新完成");
    EXPECT_THAT(office.dialogs.waits, ElementsAre("資料整理中,請稍後!", "資料回覆中請稍後!"));
    // The current data was copied to bak before being reloaded from there, so bak holds notes.txt
    // and has lost stale.txt.
    EXPECT_TRUE(contentsOf(bak) == before);
    EXPECT_EQ(pairsIn(data), "許A/A");
    // contentsOf does not look into subfolders, so the picture is read on its own.
    EXPECT_EQ(readFile(data / "scans/1.jpg") + readFile(data / "notes.txt"), "keptkept");

    // Data that cannot be reloaded does not replace the backup.
    std::filesystem::resize_file(data / "CHECKIN.DBF", 100);
    EXPECT_THAT(run("restructure", "BAK\\").toStdString(), HasSubstr("CHECKIN.DBF"));
    // The table cut to 100 bytes stopped the update before its backup step, so the good copy in
    // bak is still the earlier one.
    EXPECT_TRUE(contentsOf(bak) == before);
}

TEST_F(IndexForm, ASourceWithoutTablesOrTheDataItselfIsRefused) {
    // Has real tables, so its path is refused below only because the closing backslash is chopped
    // off.
    Office other;
    const auto before = contentsOf(data);
    // The entries fail for different reasons: no folder given, words that mean nothing to this
    // button, a folder without tables, a missing backslash, and the data folder itself in two
    // spellings.
    for (const QString& entry : QStringList{"", "ZAP", "@1", "new", "SMP\\", "BAK", "..\\DATA\\", asEntry(data),
                                            asEntry(other.app.data.path()).chopped(1)}) {
        EXPECT_THAT(run("restructure", entry).toStdString(), HasSubstr("資料未變更")) << entry.toStdString();
        EXPECT_EQ(answer, Text("FAILED"));
    }
    EXPECT_TRUE(contentsOf(data) == before);
}

TEST_F(IndexForm, BothPassesRefuseWhileAnybodyIsInTheData) {
    Office other(office.app.folder);
    const auto before = contentsOf(data);
    // Being inside oneself counts as much as another office being inside. The hold ends with each
    // round, so each is tested alone.
    for (Office* inside : {&other, &office}) {
        const DataUse use = inside->app.data.enter();
        for (const char* button : {"maintain", "restructure"})
            EXPECT_EQ(run(button, "BAK\\"), "本系統目前有使用使用中,請使用者離線後,再執行");
        // The rule functions refuse by themselves, so a caller that bypasses the form is held back
        // as well.
        EXPECT_THROW(updateStructure(office.app, {}), FileInUse);
        EXPECT_THROW(packTables(office.app.data, {maintainedTables()}), FileInUse);
    }
    EXPECT_TRUE(contentsOf(data) == before);
}

TEST_F(IndexForm, AnotherWorkstationOnItsDesktopKeepsMaintenanceRestoreAndTheUpdateOut) {
    // Gives the restore further down a complete source, made before anyone attends.
    backUp(office.app, {data, bak});
    // Two files serve as signals between the processes: the child writes started once it attends,
    // and leaves when stop appears.
    const Path started = office.app.folder / "started", stop = office.app.folder / "stop";
    // A separate process that reaches the folder through a second mount, so the refusal cannot
    // rest on anything kept in this process's memory.
    Child desktop([&] { // the program runs there with no form open
        DataFolder there(throughSecondMount(data), allDatabases());
        there.attend();
        replaceFile(throughSecondMount(started), "");
        waitUntil([&] { return isFile(throughSecondMount(stop)); });
        return 0;
    });
    ASSERT_TRUE(waitUntil([&] { return isFile(started); }, std::chrono::seconds(60)));
    const auto before = contentsOf(data);
    for (const char* button : {"maintain", "restructure"})
        EXPECT_EQ(run(button, "BAK\\"), "本系統目前有使用使用中,請使用者離線後,再執行");
    EXPECT_THROW(updateStructure(office.app, {}), FileInUse);
    EXPECT_THROW(restore(office.app, {bak, data}), FileInUse);
    EXPECT_TRUE(contentsOf(data) == before);

    replaceFile(stop, "");
    // Waits for the child to end, as its attendance has to be over before the restore is tried.
    EXPECT_EQ(desktop.wait(), 0);
    EXPECT_NO_THROW(restore(office.app, {bak, data}));
    EXPECT_EQ(run("maintain", "BAK\\"), "資料索引完成");
    EXPECT_FALSE(office.app.data.anyoneInside());
}

TEST_F(IndexForm, LoadsTheSampleCompanyAfterAsking) {
    // An empty phrase table is already in the sample folder when the rest is laid out. It has to
    // be left as it is, which is why phrase ends with 0 rows and the others with the sample's.
    const Path own = office.app.folder / "SMP/phrase.dbf";
    makeFolders(own.parent_path());
    FreeTable::create(own, phrase.shape());
    layOutSampleFolder(office.app);

    EXPECT_EQ(run("sample", ""), "載入範例將會覆蓋原有資料,無法回覆");
    EXPECT_EQ(office.dialogs.told.at(0).preselected, Answer::No); // a stray Enter replaces nothing
    EXPECT_EQ(pairsIn(data), "許A/A");
    office.dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(run("sample", "").endsWith("資料結構更新完成"));
    for (const auto& [table, rows] : sampleCompany(office.app.marks, Office::today))
        EXPECT_EQ(office.all(*table).size(), table == &phrase ? 0 : rows.size()) << table->name();
}

// Python that writes tables as an office might bring them: other widths and types, an unknown
// column, a deleted row. AMOUNT is filled in by the test. The @@ is swapped for the bytes FA 40 in
// the finished file; being two bytes as well, they leave the record layout intact.
const char* const officeTables = R"(
import dbf, sys, datetime
def table(name, fields, rows, deleted=()):
    t = dbf.Table(sys.argv[1] + '/' + name + '.dbf', fields, dbf_type='vfp', codepage='cp950')
    t.open(dbf.READ_WRITE)
    for row in rows: t.append(row)
    for index in deleted: dbf.delete(t[index])
    t.close()
table('ctm', 'ctmname C(60); ctmno C(6); extra N(3,0); rem M; payday C(4)',
      [('@@功', 'C1', 1, '會' * 400, '30'), ('gone', 'C2', 2, '', ''), ('x' + '許' * 29, 'C3', 3, '', '')], [1])
table('checkin', 'checkno C(10); amount N(17,2); cashdate D', [('K1', AMOUNT, datetime.date(2024, 2, 29))])
table('usermark', 'logno C(20); logid C(20)', [('amy', 'secret')])
table('useritem', 'logno C(20); logid C(20)', [('amy', 'secret')])
path = sys.argv[1] + '/ctm.dbf'
content = open(path, 'rb').read().replace(b'@@', b'\xfa\x40')
open(path, 'wb').write(content)
)";

TEST_F(IndexForm, AnOfficesOwnTablesComeAcross) {
    const Path old = office.app.folder / "old";
    makeFolders(old);
    python(QString(officeTables).replace("AMOUNT", "123456789.25"), old);
    const auto source = contentsOf(old);

    EXPECT_EQ(run("restructure", "..\\OLD\\"), "資料結構更新完成");
    // C2 was deleted and does not come across. The long name is cut between characters: x and 24
    // two-byte characters make 49 bytes, and a 25th would need 51.
    EXPECT_THAT(office.all(ctm.ctmname),
                ElementsAre(Text::fromBytes("\xFA\x40") + "功", "x" + QString("許").repeated(24)));
    EXPECT_THAT(office.all(ctm.rem), ElementsAre(QString("會").repeated(400), Text()));
    // The old column holds text: 30 becomes the number 30 and a blank becomes 0.
    EXPECT_THAT(office.all(ctm.payday), ElementsAre(30, 0));
    EXPECT_EQ(office.app.data.find(checkin.cashdate, Date(2024, 2, 29)).value()[checkin.amount],
              Decimal::parse("123456789.25"));
    EXPECT_THAT(office.all(usermark.logid), ElementsAre("secret"));
    // Unlike in usermark, the logid of useritem is not taken over.
    EXPECT_THAT(office.all(useritem.logid), ElementsAre(Text()));
    EXPECT_THAT(office.all(kind), IsEmpty());
    // The source is only read: its bytes are the same and no helper file stays behind.
    EXPECT_TRUE(contentsOf(old) == source);
    EXPECT_EQ(fileSystem().list(old).size(), source.size());
}

// The amount fits the old column, 14 digits with two decimals in a width of 17, but not the
// present one.
TEST_F(IndexForm, AnAmountThatDoesNotFitFailsTheWholeUpdate) {
    const TempFolder old;
    python(QString(officeTables).replace("AMOUNT", "12345678901234"), old.path());
    EXPECT_EQ(run("restructure", asEntry(old.path())).toStdString(),
              "數值超出欄位範圍(" + (old / "checkin.dbf").string() + " 第1筆)");
    // Customers would have loaded without trouble, yet they are unchanged too: one bad row stops
    // the whole update.
    EXPECT_EQ(pairsIn(data), "許A/A");
}

TEST_F(IndexForm, ThePanelsOwnPassesKeepToTheHostsTables) {
    struct Host : Gendbc {
        // arrange() is called from Host's own constructor because virtual calls reach Host's
        // pTablelist only once Gendbc has been constructed.
        explicit Host(const Opening& opening) : Gendbc(opening, "") { arrange(); }
        void pTablelist() override {
            cDbcname = "ST";
            cTable = {"SUP", "CTM"};
        }
    };
    office.app.forms.add<Host>("host");
    office.app.marks.string('0')[96] = '!';
    Office other;
    addPair(other.app.data, "B");

    // Only the listed tables are taken from the other office, so the customer becomes B while the
    // cheque remains A.
    EXPECT_EQ(run("restructure", asEntry(other.app.data.path()), "host"), "Data structure update is complete");
    EXPECT_EQ(pairsIn(data), "許B/A");
    // The data as it was before the update went to bak.
    EXPECT_EQ(pairsIn(bak), "許A/A");
    EXPECT_EQ(run("maintain", "#CTM@msgbox('Shere')", "host"), "here|Completion of the data index");
    EXPECT_EQ(run("maintain", "ZAP", "host"), "Completion of the data index");
    // Emptying keeps to the list as well: the customer is gone and the cheque, which the host does
    // not name, is still there.
    EXPECT_EQ(pairsIn(data), "/A");
}

} // namespace
} // namespace revoz
