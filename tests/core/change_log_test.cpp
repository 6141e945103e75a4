/*
 * Checks the log of user actions, from writing its rows to moving them into a CSV archive, and
 * then the CSV writer by itself. The fixture switches logging on and has the log table made ready;
 * tests then write through a form or insertlog, or append blank rows to reach the archiving limit.
 * Results are read back from the table, from the archive's line count or through Python, so the
 * files must also make sense to another program.
 */
#include "core/change_log.h"
#include "core/csv_writer.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

class ChangeLog : public testing::Test {
protected:
    ChangeLog() {
        app.marks.put(mark::changeLog, '1');
        ensureChangeLog(app);
    }

    void grow(int rows) {
        FreeTable log(table, FreeTable::Access::Write);
        log.append(std::vector(rows, Row(log.shape())));
    }
    std::uint32_t rows() const { return FreeTable(table).recordCount(); }
    // Counts the heading too, so an archive of one row has two lines.
    int archivedLines() const { return std::ranges::count(readFile(app.folder / "upd/qzlog20250315_09.csv"), '\n'); }

    Office office;
    Workspace& app = office.app;
    const Path table = app.folder / "sysqzlog.dbf";
};

TEST_F(ChangeLog, NotesEntryUndoAndExitButNoSave) {
    app._xnowuser = "amy";
    office.with("ctm", [](Form& form) {
        // C1 is saved and C2 undone. The save leaves no row, and the closing row names C1, the
        // record that remains once C2 is given up.
        for (const char* key : {"C1", "C2"}) {
            alt(form, 'A');
            type(form, QString(key) + '\n');
            alt(form, key[1] == '1' ? 'S' : 'U');
        }
        alt(form, 'C');
    });
    const std::string run = "amy 20250315/" + app._xsysrunid.toStdString() + '\n';
    EXPECT_EQ(python("import dbfread\nfor r in dbfread.DBF(sys.argv[1]): print(*[r[f] for f in 'SYSNAME TRADENO "
                     "CMDNAME DBUSER TRANSNOTE'.split()])",
                     table),
              "客戶基本資料管理系統 進入處理 Form1 " + run + "客戶基本資料管理系統 C2 放棄 " + run +
                  "客戶基本資料管理系統 C1 closebtn " + run);
}

TEST_F(ChangeLog, IsSkippedSilentlyWhenOffOrBusy) {
    {
        // The inner block ends the exclusive hold before rows() opens the table again.
        const FreeTable archiving(table, FreeTable::Access::Exclusive);
        insertlog(app, {"忙"});
    }
    app.marks.put(mark::changeLog, '0');
    insertlog(app, {"關"});
    EXPECT_EQ(rows(), 0u);
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(ChangeLog, IsArchivedPastTenThousandRowsAndNoArchiveIsOverwritten) {
    grow(10'000);
    archiveChangeLog(app);
    EXPECT_EQ(rows(), 10'000u);
    grow(1);
    {
        const FreeTable inUse(table);
        // A single call uses up both answers while the table is open elsewhere. The line count
        // further down shows that this attempt added nothing to the archive.
        office.dialogs.answers = {Answer::No, Answer::Yes};
        archiveChangeLog(app);
        EXPECT_EQ(office.said().size(), 2);
    }
    archiveChangeLog(app);
    EXPECT_EQ(rows(), 0u);
    grow(10'002);
    archiveChangeLog(app);
    // One heading and both batches: the second archiving appends to the same file and writes no
    // second heading.
    EXPECT_EQ(archivedLines(), 1 + 10'001 + 10'002);

    grow(10'001);
    // With the folder gone the archive cannot be written, and the rows must then stay in the
    // table.
    removeTree(app.folder / "upd");
    EXPECT_THROW(archiveChangeLog(app), FileError);
    EXPECT_EQ(rows(), 10'001u);
}

TEST_F(ChangeLog, OfTheOlderLayoutIsArchivedBeforeItIsReplaced) {
    const Shape older{DateField("datadate")};
    FreeTable::create(table, older, {Row(older)});
    ensureChangeLog(app);
    EXPECT_EQ(archivedLines(), 2);
    EXPECT_TRUE(FreeTable(table).shape().find("rem"));
}

TEST(Csv, IsReadByAnotherProgramAndRunsNoFormula) {
    const TempFolder folder;
    Row row(Shape{checkin.checkno, checkin.paybank, checkin.amount, checkin.cashdate, checkin.rem});
    row.set(checkin.checkno, "=1+1")
        .set(checkin.paybank, "-")
        .set(checkin.amount, "-1234.5"_dec)
        .set(checkin.cashdate, Office::today);
    CsvWriter csv(row.shape(), CsvWriter::Memos::Included);
    csv.add(row.set(checkin.rem, "許\"功\",\r\n蓋"));
    csv.save(folder / "a.csv");
    // Only the text that begins with "=" gets an apostrophe; the lone "-" and the negative amount
    // stay as they are. Opening with newline='' keeps the line break inside the quoted field.
    EXPECT_EQ(
        python("import csv\nprint(*csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')))", folder / "a.csv"),
        R"(['checkno', 'paybank', 'amount', 'cashdate', 'rem'] ["'=1+1", '-', '-1234.5', '2025-03-15', '許"功",\r\n蓋'])"
        "\n");
}

} // namespace
} // namespace revoz
