/*
 * Starts whole workstations on folders on disk and checks what the user is told and what is left
 * in the files. ColdStart builds a workspace on a folder and runs startUp as the program does; a
 * second one on the same folder plays the next start. Between the two, tests let a workstation
 * die, remove a table or spoil a file. The NewVersion fixture stores an older version number
 * instead, so that startUp asks before it runs the form autondx.
 */
#include "core/environment.h"
#include "framework/windows/help_window.h"
#include "platform/os/files.h"
#include "platform/tables/data_lock.h"
#include "platform/tables/free_table.h"
#include "shell/start_up.h"
#include "support/dead_workstation.h"
#include "support/faulty_disk.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

namespace revoz {
namespace {

/// A workstation that has not started yet.
struct ColdStart {
    // The forms have to be registered before start(), as startUp opens them by name.
    explicit ColdStart(const Path& folder) : app(folder, allDatabases(), dialogs, desktop) {
        registerAllForms(app.forms);
    }

    /// As main() does it.
    bool start() {
        // Two failures are told apart from success here: attempt covers a start broken off by an
        // error, and an empty window one that ended without a main window.
        return app.attempt([&] { window = startUp(app); }) && window;
    }

    // app is built with dialogs and desktop, so they must be declared before it. The window comes
    // last and is therefore destroyed first.
    ScriptedDialogs dialogs;
    RecordingDesktop desktop;
    Workspace app;
    std::unique_ptr<MainWindow> window;
};

TEST(StartUp, InAnEmptyFolderAsksNothingAndMakesAnInstallation) {
    const TempFolder folder;
    ColdStart first(folder.path());
    ASSERT_TRUE(first.start());
    EXPECT_THAT(first.dialogs.said(), IsEmpty());
    EXPECT_TRUE(first.window->isMaximized());
    EXPECT_FALSE(first.app.data.anyoneInside());
    for (const char* name : {"upd", "bak", "jpg", "prg", "rpt", "tmp"})
        EXPECT_TRUE(isFolder(folder / name)) << name;
    // The tables are read by dbfread, a reader independent of this program, so that an error
    // shared by its own writing and reading would show. The first line printed gives the tables,
    // fields and records without MENUITEM. Field indexes count from 0: fields[22] is the 23rd
    // field.
    EXPECT_EQ(python(R"(
import dbfread, glob, os
tables = {os.path.basename(p)[:-4]: dbfread.DBF(p, load=True) for p in glob.glob(sys.argv[1] + '/*.DBF') if 'MENUITEM' not in p}
print(len(tables), sum(len(t.fields) for t in tables.values()), sum(len(t) for t in tables.values()))
print(*[(f.name, f.type, f.length, f.decimal_count) for f in (tables['CHECKIN'].fields[22], tables['CTM'].fields[23], tables['SEQNO'].fields[2])])
print(*tables['KIND'].records[0].values())
print(*[(f.name, f.type, f.length) for f in (tables['SVEVENT'].fields[14], tables['SVEVENT'].fields[80], tables['WKMSG'].fields[10])])
)",
                     folder / "data"),
              "28 474 40\n('DISCOND', 'N', 10, 4) ('ATTENTION1', 'C', 30, 0) ('PCASHIOSEQ', 'C', 10, 0)\n11 流動資產 \n"
              "('ASKMEMO', 'M', 4) ('FIXTIME', 'C', 20) ('WKHOUR', 'N', 6)\n");

    first.app.settings._xtitle = "範例 實業";
    first.app.settings.save(first.app.resolve(Settings::fileName));
    // The first workstation still exists, so the second starts beside it. It knows the new title
    // from the saved file alone, and the window shows it without the blank.
    ColdStart second(folder.path());
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.window->windowTitle(), "璞洹管理系統 公司名稱:範例實業   軟體版本:V06.00.0016(實用版)");
}

TEST(StartUp, AfterACrashOneWaitWindowStandsFromTheWatchToTheEndOfTheRepair) {
    for (const auto& [where, die] : {std::pair{"in a save", &dieInASave}, {"in a pack", &dieInAPack}}) {
        const TempFolder folder;
        // This workstation is a temporary and gone by the end of the line, so the one that dies
        // next finds a finished installation.
        ASSERT_TRUE(ColdStart(folder.path()).start());
        ASSERT_TRUE(die(folder.path())) << where;
        ColdStart next(folder.path());
        // One repair, from the watch of the dead workstation's slot to the end of the repair of what it left.
        std::vector<bool> told;
        // The capture copies the former handler before the new one replaces it. Calling it keeps
        // the wait window coming, which is checked below.
        next.app.data.onRepair = [&, shown = next.app.data.onRepair](bool begun) {
            told.push_back(begun);
            shown(begun);
        };
        ASSERT_TRUE(next.start()) << where;
        // Exactly one begin and one end: two separate repairs would give true, false, true, false.
        EXPECT_THAT(told, ElementsAre(true, false)) << where;
        EXPECT_THAT(next.dialogs.waits, testing::Contains("正在修復上次未正常結束留下的資料,請稍候…"));
        EXPECT_FALSE(DataLock(folder / "data").readNote().unfinished) << where;
        EXPECT_FALSE(isFile(folder / "data" / "SWAP.LST")) << where;
    }
}

TEST(StartUp, AnInstallationWithoutMessagesGetsAnEmptyCrAndAStoredOneStaysAsItIs) {
    const TempFolder folder;
    const Path data = folder / "data";
    // Maps each file of the cr database to its bytes. Files are matched by the name before the dot
    // in lower case, so a table's memo file is taken along with it.
    const auto crFiles = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& name : fileSystem().list(data)) {
            const QString stem = QString::fromStdString(name).section('.', 0, 0).toLower();
            if (stem == "cr" || std::ranges::any_of(crDatabase.tables, [&](const Table* table) {
                    return stem.toStdString() == table->name();
                }))
                files[name] = readFile(data / name);
        }
        return files;
    };
    ASSERT_TRUE(ColdStart(folder.path()).start());
    // crFiles() has read the folder to its end before the loop begins, so removing files here does
    // not disturb the listing.
    for (const auto& [name, content] : crFiles())
        fileSystem().remove(data / name); // as an installation of the last version has it

    {
        // The block closes this workstation before the files are read for comparison.
        ColdStart older(folder.path());
        ASSERT_TRUE(older.start());
        EXPECT_THAT(older.dialogs.said(), IsEmpty());
        older.app.data.write(
            [](Transaction& db) { db.append(svevent, svevent.blankRow().set(svevent.tradeno, "A00001")); });
    }
    const auto stored = crFiles();
    EXPECT_EQ(stored.size(), 8); // the container, five tables and two memo files
    ColdStart again(folder.path());
    ASSERT_TRUE(again.start());
    // Compares names and bytes, so even a rewrite with the same records but another header would
    // fail.
    EXPECT_TRUE(crFiles() == stored);
    EXPECT_EQ(again.app.data.read([](Reader& db) { return db.all(svevent).toVector().at(0)[svevent.tradeno]; }),
              "A00001");
}

TEST(StartUp, ADamagedSettingsFileOrAReadOnlyFolderStopsItWithOneBox) {
    const TempFolder folder;
    {
        FaultyDisk disk;
        // Plays a folder that can be read but not written: making a folder or opening a file that
        // does not exist fails, while existing files still open.
        disk.before = [](std::string_view call, const Path& path) {
            if (call == "makeFolder" || (call == "open" && !std::filesystem::exists(path)))
                throw FileError(path, "唯讀");
        };
        ColdStart readOnly(folder.path());
        EXPECT_FALSE(readOnly.start());
        EXPECT_THAT(readOnly.dialogs.said(), ElementsAre(QString("唯讀(%1)").arg((folder / "sysinit.ovl").c_str())));
    }
    // The text breaks off in the middle of a name, as a write that was cut short would leave it.
    replaceFile(folder / "sysinit.ovl", "{\"version\": 1, \"sett");
    ColdStart damaged(folder.path());
    EXPECT_FALSE(damaged.start());
    EXPECT_EQ(damaged.dialogs.said().filter("sysinit.ovl").size(), 1);
    // The start must stop before it lays out folders or tables, and the damaged file has to stay
    // where it is.
    EXPECT_THAT(fileSystem().list(folder.path()), ElementsAre("sysinit.ovl"));
}

TEST(StartUp, AMissingTableOrADamagedContainerIsToldOnceAndTheMenuStillComes) {
    for (const std::string name : {"CHECKIN.DBF", "CK.DBC"}) {
        const TempFolder folder;
        ColdStart(folder.path()).start();
        const Path file = folder / "data" / name;
        name.ends_with("DBF") ? fileSystem().remove(file) : replaceFile(file, "another program's");
        ColdStart again(folder.path());
        EXPECT_TRUE(again.start());
        const QStringList said = again.dialogs.said();
        ASSERT_EQ(said.size(), 1);
        EXPECT_THAT(said[0].toStdString(), HasSubstr(name));
        // Neither fault is mended silently: the missing table is not made anew, and the foreign
        // container keeps its content.
        EXPECT_TRUE(name.ends_with("DBF") ? !isFile(file) : readFile(file) == "another program's");
    }
}

class NewVersion : public testing::Test {
protected:
    // A modal form with nothing of its own takes the place of the maintenance pass; each test's
    // script decides the result it finishes with.
    struct Maintenance : Form {
        explicit Maintenance(const Opening& opening) : Form(opening, "", UsesData::No) { setModal(true); }
    };

    NewVersion() {
        office.app.forms.add<Maintenance>("autondx");
        office.app.settings._xoldverno = "05.00.0001";
        office.app.settings.save(office.app.resolve(Settings::fileName));
    }

    // Reads the file and not the memory, because the next start goes by the stored number.
    QString recorded() const { return Settings::load(office.app.folder / Settings::fileName)._xoldverno; }

    Office office;
};

TEST_F(NewVersion, IsNotRecordedWhenDeclinedOrWhenThePassFailed) {
    // No answer has been set, so the question counts as declined and a second message follows.
    EXPECT_FALSE(startUp(office.app));
    EXPECT_THAT(office.said(), ElementsAre("請確認已先作備份及所有使用者已離線,是否繼續", "請重新確認後再執行本系統!"));

    office.dialogs.answers = {Answer::Yes};
    office.whenOpens("autondx", [](Form& form) { form.finish("FAILED"); });
    EXPECT_FALSE(startUp(office.app));
    EXPECT_EQ(office.said().size(), 1);
    // The old number stays after both attempts, so the update is offered again at the next start.
    EXPECT_EQ(recorded(), "05.00.0001");
}

TEST_F(NewVersion, LaysOutMissingFilesKeepsTheOfficesOwnAndRenewsTheGuide) {
    const Path own = office.app.folder / "rpt/RPCKIN.FRX";
    // Empties the folder, so that the office's own report is the one file there that must survive.
    removeTree(own.parent_path());
    makeFolders(own.parent_path());
    replaceFile(own, "ours");
    const Path guide = office.app.resolve("helpqz.dbf");
    FreeTable::create(guide, helpqz.shape(), {helpqz.blankRow().set(helpqz.topic, "舊版說明")});
    office.dialogs.answers = {Answer::Yes};
    office.whenOpens("autondx", [](Form& form) { form.finish(); });
    EXPECT_TRUE(startUp(office.app));
    EXPECT_EQ(office.said().last(), "版本已更新為06.00.0016");
    EXPECT_EQ(recorded(), "06.00.0016");
    EXPECT_EQ(readFile(own), "ours");
    // The own file differs from the supplied one only in case. It must count as present, or two
    // copies would lie side by side.
    EXPECT_FALSE(isFile(own.parent_path() / "rpckin.frx"));
    const std::vector<Row> topics = FreeTable(guide).rows().toVector();
    ASSERT_GT(topics.size(), 7U);
    // The single old row is gone: the table now begins with the new first topic, and its seventh
    // row is chapter CH07.
    EXPECT_EQ(topics[0][helpqz.topic], Text("開始使用與登入"));
    EXPECT_EQ(topics[6][helpqz.code], Text("CH07"));
}

TEST(StartUp, ComparesSystemVersionsAsText) {
    EXPECT_FALSE(refusesSystem("Windows 6.01"));
    EXPECT_TRUE(refusesSystem("Windows 6.03"));
    // As text "10.00" sorts before "6.01", because '1' comes before '6', so it is accepted.
    // Compared as numbers, 10.00 would lie above the refused 6.03.
    EXPECT_FALSE(refusesSystem("Windows 10.00"));
}

} // namespace
} // namespace revoz
