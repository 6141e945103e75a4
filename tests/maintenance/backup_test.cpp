/*
 * Checks backup and restore through their forms, pbackup and preduce, and the weekday backup
 * through a direct call. Each test changes an office in a temporary folder, runs a pass with
 * prepared answers, and then compares both what was said and the bytes or rows left on disk.
 * Refusals and failures are checked as closely as successes: whatever was there before must still
 * be there. The order of steps matters, since a later restore shows which state an earlier backup
 * took.
 */
#include "maintenance/folders.h"
#include "maintenance/weekday_backup.h"
#include "support/faulty_disk.h"

namespace revoz {
namespace {

const QString backedUp = "資料庫備份完成，請重新進入系統", restored = "資料庫還原成功，請重新進入系統";

// An office with one customer and one cheque, both A, and an empty temporary folder that serves as
// its backup disk.
class Backup : public testing::Test {
protected:
    Backup() {
        addPair(office.app.data, "A");
        office.app.settings._xtitle = "甲";
        office.app.settings._xbkdisk = QString::fromStdString(drive.path().string());
        // The settings file is part of a backup, so it has to exist on disk, not just in memory.
        office.app.settings.save(office.app.resolve(Settings::fileName));
    }

    /// Confirms, with these folders or with the standard ones, and returns the last thing said.
    QString run(const QString& name, const QStringList& folders = {}, Answer second = Answer::No) {
        // The first answer goes to the form's own question, the second to the one about files that
        // are not the system's. It is No unless a test says otherwise, so nothing foreign is
        // removed by default.
        office.dialogs.answers = {Answer::Yes, second};
        office.with(name, [&](Form& form) {
            if (!folders.isEmpty()) {
                form.set(TextField("source", 254), folders[0]);
                form.set(TextField("target", 254), folders[1]);
            }
            click(form, "confirm");
            // Success, refusal and failure all leave the form open.
            EXPECT_TRUE(form.isOpen());
        });
        return office.said().last();
    }

    Office office;
    TempFolder drive;
    // These paths are taken from office, which therefore has to be declared above them.
    const Path data = office.app.data.path(), bak = office.app.resolve("bak");
    const Path settings = office.app.folder / Settings::fileName;
};

TEST_F(Backup, GoesThereAndBackWithTheSettings) {
    // One file the backup has to overwrite and one it has to remove; the Yes passed as second
    // answer below allows the removal.
    replaceFile(bak / "CTM.DBF", "an older backup");
    replaceFile(bak / "older.txt", "");
    auto expected = contentsOf(data);
    expected[Settings::fileName] = readFile(settings);
    // A second office on the same folder stays in the data from here on. The backup succeeds
    // regardless, whereas the restore is refused until inside is reset.
    Office other(office.app.folder);
    DataUse inside = other.app.data.enter();
    EXPECT_EQ(run("pbackup", {}, Answer::Yes), backedUp);
    EXPECT_TRUE(contentsOf(bak) == expected);
    // contentsOf sees only files, so the full listing is counted too: a leftover folder would show
    // here.
    EXPECT_EQ(fileSystem().list(bak).size(), expected.size());

    // Changes made after the backup, which the restore has to undo: the pair B in the data and the
    // title in the settings.
    addPair(office.app.data, "B");
    office.app.settings._xtitle = "乙";
    office.app.settings.save(office.app.resolve(Settings::fileName));
    // Refused before the question, naming the data folder that somebody is in.
    EXPECT_EQ(run("preduce", {" bak ", " data "}), "data資料被暫用，請確定其他人都退出系統");
    // One message means the refusal came alone, without the question that would otherwise precede
    // it.
    EXPECT_EQ(office.dialogs.told.size(), 1u);
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
    EXPECT_EQ(pairsIn(data), "許A許B/A/B");
    EXPECT_EQ(Settings::load(settings)._xtitle, "乙");

    inside.reset();
    EXPECT_EQ(run("preduce"), restored);
    EXPECT_EQ(pairsIn(data), "許A/A");
    EXPECT_EQ(Settings::load(settings)._xtitle, "甲");
    // The settings travel in the backup folder beside the tables but go back to the office's
    // folder, not into data.
    EXPECT_FALSE(isFile(data / Settings::fileName));
    EXPECT_TRUE(contentsOf(bak) == expected);
}

TEST_F(Backup, CarriesTheMessagesAndKeepsThemWhenAnOlderBackupHasNone) {
    const auto message = [&](const char* number) {
        office.add(svevent, {svevent.blankRow().set(svevent.tradeno, number)});
    };
    message("M1");
    EXPECT_EQ(run("pbackup"), backedUp);
    message("M2");
    EXPECT_EQ(run("preduce"), restored);
    // M2 was added after the backup, so the restore takes it away again.
    EXPECT_THAT(office.all(svevent.tradeno), ElementsAre("M1"));

    // A backup from before the messages were kept.
    for (const std::string& name : fileSystem().list(bak)) {
        // Cuts the name at its first dot and lowers it: SVEVENT.DBF becomes svevent, which matches
        // a table of crDatabase, and CR.DBC becomes cr, the container itself.
        const std::string stem = QString::fromStdString(name).section('.', 0, 0).toLower().toStdString();
        if (stem == "cr" ||
            std::ranges::any_of(crDatabase.tables, [&](const Table* table) { return table->name() == stem; }))
            fileSystem().remove(bak / name);
    }
    message("M3");
    EXPECT_EQ(run("preduce"), restored);
    // With no message tables in the backup the present ones stay, M3 included, while customers and
    // cheques are still restored.
    EXPECT_THAT(office.all(svevent.tradeno), ElementsAre("M1", "M3"));
    EXPECT_EQ(pairsIn(data), "許A/A");
}

TEST_F(Backup, FoldersThatWouldLoseDataAreRefused) {
    // Gives bak contents that a wrongly accepted case would destroy.
    ASSERT_EQ(run("pbackup"), backedUp);
    // A second path to bak, so that comparing the two entries as text would not find them equal.
    std::filesystem::create_directory_symlink(bak, drive / "link");
    const auto dataBefore = contentsOf(data), bakBefore = contentsOf(bak);
    // Each case holds the form, the source, the target and the expected message. The entries also
    // vary in spelling: BAK in capitals with a backslash is still bak, and data\.. is the office's
    // own folder.
    const std::vector<QStringList> cases = {
        {"pbackup", "data", " ", "目錄不可為空白，請輸入"},
        {"pbackup", "none", "bak", "資料庫來源目錄不存在，請先建立"},
        {"pbackup", "data", "none", "資料庫存放目錄不存在，請先建立"},
        {"preduce", "bak", "none", "資料庫還原目錄不存在，請先建立"},
        {"preduce", "BAK\\", asEntry(drive / "link"), "來源與目的不可為同一目錄"},
        {"preduce", "bak", "data\\..", "目的目錄不可為系統所在的目錄"},
        {"pbackup", "bak", "DATA", "資料存放目錄不可為使用中的資料目錄"},
        {"pbackup", "upd", "bak", "資料庫來源目錄內沒有本系統的資料,原有的備份未變更"},
        {"preduce", "rpt", "data", "資料存放目錄內沒有本系統的資料,無法還原"},
    };
    for (const QStringList& given : cases)
        EXPECT_EQ(run(given[0], given.mid(1, 2)), given[3]);
    EXPECT_TRUE(contentsOf(data) == dataBefore && contentsOf(bak) == bakBefore);
}

TEST_F(Backup, ABackupThatIsNotWholeIsNotRestored) {
    for (const char* name : {"CK.DBC", "CHECKIN.DBF", Settings::fileName}) {
        // A new backup in each round replaces the file cut in the round before, so just one file
        // is damaged at a time.
        ASSERT_EQ(run("pbackup"), backedUp);
        std::filesystem::resize_file(bak / name, std::filesystem::file_size(bak / name) - 100);
        // The message has to name the damaged file, and it mentions the structure update.
        EXPECT_THAT(run("preduce").toStdString(), testing::AllOf(HasSubstr(name), HasSubstr("結構更新")));
    }
    EXPECT_EQ(pairsIn(data), "許A/A");
}

TEST_F(Backup, ARestoreFirstFinishesABackupThatStoppedInItsSwap) {
    ASSERT_EQ(run("pbackup"), backedUp);
    addPair(office.app.data, "B");
    {
        // Lives only in this block, so the fault is gone when the restore runs.
        FaultyDisk disk;
        // Lets the backup proceed until the rename of CTM.DBF, so it stops halfway through putting
        // the new files in place.
        disk.before = [](std::string_view call, const Path& path) {
            if (call == "rename" && path.filename() == "CTM.DBF")
                throw FileInUse(path);
        };
        EXPECT_THAT(run("pbackup").toStdString(), HasSubstr("檔案使用中"));
        EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop"); // a failed backup is never shown as information
    }
    addPair(office.app.data, "C");
    // The stopped backup had A and B, the data now has A, B and C. Getting A and B back shows that
    // the backup was completed first; the older one held just A.
    EXPECT_EQ(run("preduce"), restored);
    EXPECT_EQ(pairsIn(data), "許A許B/A/B");
}

TEST_F(Backup, AsksBeforeRemovingFilesThatAreNotOurs) {
    std::optional<Answer> standard;
    // Notes which answer was preselected in the box about other files. It stays empty if that box
    // never appears, which the test relies on further down.
    office.dialogs.meanwhile = [&](const MessageBox& box) {
        if (box.text.contains("其他檔案"))
            standard = box.preselected;
    };
    makeFolders(drive / "photos");
    for (const char* name : {"ADDR.DBF", "important.txt", "notes.doc"}) // a stray table beside the user's files
        replaceFile(drive / name, "");
    const QStringList folders{"data", asEntry(drive.path())};
    EXPECT_THAT(run("pbackup", folders).toStdString(),
                testing::AllOf(HasSubstr(drive.path().string()), HasSubstr("important.txt、notes.doc")));
    EXPECT_EQ(standard, Answer::No);
    // After a No the folder is as it was, the stray table included.
    EXPECT_THAT(fileSystem().list(drive.path()), ElementsAre("ADDR.DBF", "important.txt", "notes.doc", "photos"));
    EXPECT_EQ(run("pbackup", folders, Answer::Yes), backedUp);
    // A Yes removes foreign files but leaves folders alone.
    EXPECT_TRUE(!isFile(drive / "notes.doc") && isFolder(drive / "photos"));
    // Forgets the earlier box, so that a value afterwards could only come from the next run.
    standard.reset();
    EXPECT_EQ(run("pbackup", folders), backedUp); // only our own files go
    EXPECT_FALSE(standard);

    // The same rule in the other direction: a restore into a folder with a foreign file asks too,
    // and keeps the file on No.
    const Path elsewhere = drive / "photos";
    replaceFile(elsewhere / "holiday.jpg", "");
    const QStringList restoring{asEntry(drive.path()), asEntry(elsewhere)};
    EXPECT_THAT(run("preduce", restoring).toStdString(), HasSubstr("holiday.jpg"));
    EXPECT_EQ(standard, Answer::No);
    EXPECT_THAT(fileSystem().list(elsewhere), ElementsAre("holiday.jpg"));
    EXPECT_EQ(run("preduce", restoring, Answer::Yes), restored);
    EXPECT_FALSE(isFile(elsewhere / "holiday.jpg"));
}

TEST_F(Backup, AFullDiskIsToldWithItsCause) {
    ASSERT_EQ(run("pbackup"), backedUp);
    addPair(office.app.data, "B");
    // Taken after B was added, so the backup still holds only A and any partial copy of the newer
    // data would show as a difference.
    const auto before = contentsOf(bak);
    {
        FaultyDisk disk(FaultyDisk::Fault::DiskFull, 1);
        const QString said = run("pbackup");
        EXPECT_TRUE(said.startsWith("資料庫備份未完成")) << said.toStdString();
        EXPECT_TRUE(said.contains("磁碟空間不足")) << said.toStdString();
    }
    EXPECT_TRUE(contentsOf(bak) == before);
}

TEST_F(Backup, EachWeekdayReplacesItsOwnFolder) {
    const Path program = drive / "QZ_BACK/QZ_CKV60", saturday = program / "6", script = office.app.folder / "prg/a.prg";
    // The blank in front and the backslash at the end must not reach the path: the copy is
    // expected under QZ_BACK/QZ_CKV60.
    office.app.settings._xbkdir = " QZ_BACK\\";
    office.app.settings._xftppwd = "makes a key file";
    office.app.settings.save(office.app.resolve(Settings::fileName));
    replaceFile(script, "");
    office.dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(weekdayBackup(office.app));
    EXPECT_EQ(office.said().last(), "備份完成,請離開系統,重新進入!");
    // The progress text has one mark for each of seven steps. The window at index 1 shows none
    // done, and seven windows later each -- has become >>.
    EXPECT_EQ(office.dialogs.waits.value(1), "資料整理中>1--2--3--4--5--6--7--OK");
    EXPECT_EQ(office.dialogs.waits.value(8), "資料整理中>1>>2>>3>>4>>5>>6>>7>>OK");
    EXPECT_EQ(fileSystem().list(program).size(), 7);
    EXPECT_THAT(fileSystem().list(saturday), ElementsAre("SYSINIT.OVL", "data", "prg", "rpt"));

    // The second run on the same day has one file fewer and one pair more. Comparing whole folders
    // shows that the copy is replaced, not merged, since a.prg would otherwise linger in prg.
    fileSystem().remove(script);
    addPair(office.app.data, "B");
    EXPECT_TRUE(weekdayBackup(office.app));
    EXPECT_EQ(office.said().size(), 1);
    for (const char* folder : {"rpt", "data", "prg"})
        EXPECT_TRUE(contentsOf(saturday / folder) == contentsOf(office.app.folder / folder)) << folder;

    office.app.settings._xbkdir = "";
    // This clock gives a Sunday, the seventh day counted from Monday, so the tables are looked for
    // in folder 7. With _xbkdir empty that folder lies directly on the backup disk.
    office.app.clock = [] { return QDateTime({2025, 3, 16}, {}); };
    office.dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(weekdayBackup(office.app));
    EXPECT_TRUE(isFolder(drive / "QZ_CKV60/1") && holdsTables(drive / "7/data"));
}

// The result tells the caller whether the backup began: false lets the program go on, true does
// not, even when the copying failed.
TEST_F(Backup, TheProgramGoesOnOnlyWhenTheWeekdayBackupNeverBegan) {
    // No answer is prepared, and nothing is created on the disk.
    EXPECT_FALSE(weekdayBackup(office.app));
    EXPECT_THAT(fileSystem().list(drive.path()), IsEmpty());

    // A plain file stands where the folder would go, so the folder cannot be made and the backup
    // ends before it begins.
    replaceFile(drive / "QZ_BACK", "in the way");
    office.dialogs.answers = {Answer::Yes, Answer::Yes};
    EXPECT_FALSE(weekdayBackup(office.app));
    EXPECT_EQ(office.said().last(), "備份目錄無法產生,請確認權限或磁碟空間是否足夠");

    fileSystem().remove(drive / "QZ_BACK");
    // The folders can be made now but a source is missing, so the failure comes after the start
    // and the result is true.
    removeTree(office.app.folder / "prg");
    EXPECT_TRUE(weekdayBackup(office.app));
    EXPECT_TRUE(office.said().last().contains("QZ_CKV60資料被暫用或是檔案不存在"));
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");

    office.app.settings._xbkdisk = "Q";
    EXPECT_FALSE(weekdayBackup(office.app));
    EXPECT_THAT(office.said(), ElementsAre("設定備份磁碟不存在,請檢查設定"));
}

} // namespace
} // namespace revoz
