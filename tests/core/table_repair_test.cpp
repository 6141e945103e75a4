/*
 * Damages dBASE-style tables and memo files in known ways, runs the repair functions on them and
 * checks the return codes, the bytes left behind and the messages shown. A Python library writes
 * sound tables and the tests then patch header bytes, so the right result is known beforehand.
 * UFIXDBF and UFIXFPT are called alone, and FixTable for a whole repair with its optional copy. An
 * Office supplies the application, its folder and scripted dialogs, which hand out queued answers
 * and record what is said.
 */
#include "core/table_repair.h"
#include "platform/os/files.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

/// A table of twelve records written by another program, with its count then set to `count`.
Path otherTable(const Path& folder, int count = 12, std::optional<char> type = {}) {
    // The name is fixed, so a second call in the same folder overwrites the first table. Callers
    // that need the earlier bytes must read them before calling again.
    const Path path = folder / "other.dbf";
    python("import dbf\nt = dbf.Table(sys.argv[1], 'name C(10)', dbf_type='db3')\nt.open(dbf.READ_WRITE)\n"
           "for i in range(12): t.append(('n%d' % i,))\nt.close()",
           path);
    std::string bytes = readFile(path);
    // Bytes 4 to 7 hold the record count, low byte first. Only the lowest byte is set here, so
    // `count` must stay below 256: 10 becomes 0A 00 00 00 while twelve records follow the header.
    bytes.replace(4, 4, std::string{char(count), 0, 0, 0});
    if (type)
        bytes[0] = *type;
    replaceFile(path, bytes);
    return path;
}

int typeOf(const Path& path) {
    return std::uint8_t(readFile(path)[0]);
}

/// A table file of the open data folder.
Path anOpenTable(const Office& office) {
    // Each match replaces the one before, and the standard leaves the iterator's order open.
    // Callers may rely on getting some table of the folder, but not on which one.
    Path table;
    for (const auto& entry : std::filesystem::directory_iterator(office.app.data.path()))
        if (QString::fromStdString(entry.path().extension().string()).toLower() == ".dbf")
            table = entry.path();
    return table;
}

// UnMSBLSB reads the high byte first but a table stores its count low byte first, so the bytes are
// handed over reversed: 0C 00 00 00 becomes 00 00 00 0C, which is 12.
std::uint32_t countOf(const Path& path) {
    const std::string bytes = readFile(path);
    return UnMSBLSB(std::string{bytes[7], bytes[6], bytes[5], bytes[4]});
}

TEST(TableRepair, ByteConversionsGoBothWays) {
    // The Word pair works low byte first, as table headers do, and a lone byte counts as the low
    // one. The MSBLSB pair works high byte first, as memo files do.
    EXPECT_EQ(Dec2Word(0x1234), "\x34\x12");
    EXPECT_EQ(Word2Dec("\x34\x12"), 0x1234u);
    EXPECT_EQ(Word2Dec("\x34"), 0x34u);
    EXPECT_EQ(UnMSBLSB(std::string("\x00\x01\x11\x70", 4)), 70000u);
    EXPECT_EQ(ToMSBLSB(70000, 4), std::string("\x00\x01\x11\x70", 4));
    EXPECT_EQ(ToMSBLSB(0x41), "A");
}

TEST(TableRepair, TheRecordCountFollowsTheFileAndTheTypeByteIsChecked) {
    Office office;
    const Path folder = office.app.folder / "copies";
    makeFolders(folder);
    const auto name = [](const Path& path) { return QString::fromStdString(path.string()); };

    const Path table = otherTable(folder, 10);
    // A repaired file returns its type byte, 0x03 here, and one with nothing to repair returns 0.
    // The second call therefore shows that the first one really wrote the count.
    EXPECT_EQ(UFIXDBF(office.app, name(table)), 0x03);
    EXPECT_EQ(UFIXDBF(office.app, name(table)), 0);
    EXPECT_EQ(python("import dbfread\nprint(len(list(dbfread.DBF(sys.argv[1]))))", table), "12\n");

    for (const char type : {'\x31', '\x32'}) {
        const Path kept = otherTable(folder, 3, type);
        EXPECT_EQ(UFIXDBF(office.app, name(kept)), std::uint8_t(type));
        EXPECT_EQ(typeOf(kept), std::uint8_t(type));
    }

    // Seventy thousand records, counted as four bytes.
    std::string many = readFile(otherTable(folder, 0));
    const std::size_t start = Word2Dec(many.substr(8, 2)), length = Word2Dec(many.substr(10, 2));
    many.resize(start);
    // A record that starts with a blank is not deleted, so spaces alone make valid empty records.
    // 70000 is above 65535, so a count kept in two bytes would fail here.
    many.append(70000 * length, ' ');
    replaceFile(table, many);
    EXPECT_EQ(UFIXDBF(office.app, name(table)), 0x03);
    EXPECT_EQ(readFile(table).substr(4, 4), std::string("\x70\x11\x01\x00", 4));

    Path unknown = otherTable(folder, 10, '\x00');
    // UFIXDBF alone refuses a type byte of 0. FixTable sets it to 0x30 and also corrects the count
    // from 10 to 12, two repairs, hence the 2.
    EXPECT_EQ(UFIXDBF(office.app, name(unknown)), repair::unknownType);
    EXPECT_EQ(FixTable(office.app, name(unknown)), 2);
    EXPECT_EQ(typeOf(unknown), 0x30);
    EXPECT_EQ(countOf(unknown), 12u);

    // With 0x03 in every byte the header length reads 0x0303, or 771, which a file of 64 bytes
    // cannot hold.
    replaceFile(table, std::string(64, '\x03'));
    EXPECT_EQ(UFIXDBF(office.app, name(table)), repair::tooShort);
    EXPECT_EQ(UFIXDBF(office.app, name(folder / "none.dbf")), -ENOENT);
}

TEST(TableRepair, FixTableCopiesFirstAndTellsEachStepInOrder) {
    Office office;
    const Path folder = office.app.folder / "copies";
    makeFolders(folder);
    const Path table = otherTable(folder, 10);
    const std::string before = readFile(table);
    // The third argument asks for a copy beside the table with the ending .FIX, the fourth for
    // messages on the steps. The result is the number of errors repaired.
    EXPECT_EQ(FixTable(office.app, QString::fromStdString(table.string()), 1, 1), 1);
    EXPECT_EQ(readFile(folder / "other.FIX"), before);
    EXPECT_EQ(office.dialogs.waits,
              QStringList({"------開始檢查文件錯誤\r1、檢查文件類型字節", "2、檢查表記錄數目     錯誤！！已修復！"}));
    EXPECT_THAT(office.said(), ElementsAre("共修覆    1個錯誤,修覆完成"));

    office.dialogs.waits.clear();
    // An empty name makes FixTable ask for a file, and the dialog hands out this one path. The
    // last call finds no path left, as if the choice were cancelled, and returns -1.
    office.dialogs.files = {table};
    EXPECT_EQ(FixTable(office.app, {}, 0, 1), 0);
    EXPECT_EQ(office.dialogs.waits.back(), "2、檢查表記錄數目     正常");
    EXPECT_THAT(office.said(), ElementsAre("檢查無誤,或無法修覆"));
    EXPECT_EQ(FixTable(office.app), -1);

    errHandler(office.app, 12, "m", "x = 1", "prg", 7);
    EXPECT_EQ(office.dialogs.waits.back(), "Error number: 12\rError message: m\rLine of code with error: x = 1\r"
                                           "Line number of error: 7\rProgram with error: prg");
}

TEST(TableRepair, WhatIsNotATableOrAMemoFileIsLeftAsItWas) {
    Office office;
    const Path folder = office.app.folder / "copies";
    makeFolders(folder);
    const std::string good = readFile(otherTable(folder));
    std::string noHeaderLength = readFile(otherTable(folder, 10));
    noHeaderLength.replace(8, 2, std::string(2, '\0'));
    std::string text;
    // The text must be longer than the 512 bytes of a memo header; otherwise UFIXFPT would answer
    // tooShort and its judgement of the header would not be tested.
    while (text.size() < 600)
        text += "Cheques due this week: 12, total 48,000.\n";
    // Ten descriptors of 32 bytes, the 32 before them, the end mark and the 263 bytes that Visual
    // FoxPro reserves give a header of 616 bytes. That exceeds a memo header's 512, so UFIXFPT
    // answers badHeader and not tooShort.
    const Path wide = folder / "wide.dbf";
    python("import dbf\nt = dbf.Table(sys.argv[1], '; '.join('f%d C(5)' % i for i in range(10)), dbf_type='vfp')\n"
           "t.open(dbf.READ_WRITE)\nt.close()",
           wide);

    struct Case {
        const char* what;
        std::string bytes;
        int table, memo, fix;
    };
    const std::vector<Case> cases{
        {"an empty file", "", repair::tooShort, repair::tooShort, repair::tooShort},
        {"a text file", text, repair::badHeader, repair::badHeader, repair::badHeader},
        {"a table whose header length is 0", noHeaderLength, repair::badHeader, repair::tooShort, repair::badHeader},
        {"a sound table", good, 0, repair::tooShort, 0},
        {"an empty table of many fields", readFile(wide), 0, repair::badHeader, 0},
    };
    const Path file = folder / "given.dbf";
    const QString name = QString::fromStdString(file.string());
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        replaceFile(file, one.bytes);
        EXPECT_EQ(UFIXDBF(office.app, name), one.table);
        EXPECT_EQ(UFIXFPT(office.app, name), one.memo);
        EXPECT_EQ(FixTable(office.app, name), one.fix);
        EXPECT_EQ(readFile(file), one.bytes);
    }
    replaceFile(file, text);
    // Copy and messages are both asked for, yet the file is judged first: one refusal, no step
    // told and no .FIX left behind.
    EXPECT_EQ(FixTable(office.app, name, 1, 1), repair::badHeader);
    EXPECT_THAT(office.said(), ElementsAre(name + " 不是可修復的資料表,未作任何修改"));
    EXPECT_THAT(office.dialogs.waits, IsEmpty());
    EXPECT_FALSE(isFile(folder / "given.FIX"));
}

TEST(TableRepair, WithoutTheCopyAskedForNothingIsRepaired) {
    Office office;
    const Path folder = office.app.folder / "copies";
    // A folder under the copy's name keeps the copy from being made.
    makeFolders(folder / "other.FIX");
    const Path table = otherTable(folder, 10);
    const std::string before = readFile(table);
    EXPECT_EQ(FixTable(office.app, QString::fromStdString(table.string()), 1, 1), repair::noCopy);
    EXPECT_EQ(readFile(table), before);
    const QStringList said = office.said();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("無法建立備份檔 " + QString::fromStdString((folder / "other.FIX").string()) +
                                   ",未作任何修改\n"))
        << said[0].toStdString();
    EXPECT_THAT(office.dialogs.waits, IsEmpty());
}

// Writing the copy through a link would overwrite the linked file, which may be an open table.
// FixTable must give up with noCopy and leave both the link's target and the table to be repaired
// untouched.
TEST(TableRepair, TheCopyNeverWritesThroughALinkAtItsName) {
    Office office;
    const Path live = anOpenTable(office);
    const Path folder = office.app.folder / "copies";
    makeFolders(folder);
    const Path elsewhere = office.app.folder / "letter.txt";
    replaceFile(elsewhere, "Dear customer,\n");
    const Path copy = folder / "other.FIX";

    struct Case {
        const char* what;
        std::function<void(const Path& target)> link;
        Path target;
    };
    const auto soft = [&](const Path& target) { std::filesystem::create_symlink(target, copy); };
    const auto hard = [&](const Path& target) { std::filesystem::create_hard_link(target, copy); };
    for (const Case& one : std::vector<Case>{{"a symbolic link to an open table", soft, live},
                                             {"a hard link to an open table", hard, live},
                                             {"a symbolic link to a file outside", soft, elsewhere},
                                             {"a hard link to a file outside", hard, elsewhere}}) {
        SCOPED_TRACE(one.what);
        const Path table = otherTable(folder, 10);
        const std::string before = readFile(table), targetBefore = readFile(one.target);
        // Takes away the link of the round before, not its target. Creating a link fails if the
        // name is already there.
        std::filesystem::remove(copy);
        one.link(one.target);
        EXPECT_EQ(FixTable(office.app, QString::fromStdString(table.string()), 1, 1), repair::noCopy);
        EXPECT_EQ(readFile(one.target), targetBefore);
        EXPECT_EQ(readFile(table), before);
        const QStringList said = office.said();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith("無法建立備份檔 " + QString::fromStdString(copy.string()) + ",未作任何修改\n"))
            << said[0].toStdString();
        EXPECT_THAT(said[0].toStdString(), HasSubstr("連結"));
        EXPECT_THAT(office.dialogs.waits, IsEmpty());
        // Nothing is left of the copy that was begun.
        EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder),
                                        [](const auto& entry) { return entry.path().filename().string()[0] == '~'; }),
                  0);
    }

    // A table whose own name is that of its copy.
    const Path same = folder / "same.FIX";
    // The copy's name is the table's with its ending changed to .FIX, so here both are one file,
    // and writing the copy would put the source at risk.
    std::filesystem::copy_file(otherTable(folder, 10), same);
    const std::string sameBefore = readFile(same);
    EXPECT_EQ(FixTable(office.app, QString::fromStdString(same.string()), 1, 0), repair::noCopy);
    EXPECT_EQ(readFile(same), sameBefore);

    // An old copy of its own is replaced.
    std::filesystem::remove(copy);
    replaceFile(copy, "an old copy");
    const Path table = otherTable(folder, 10);
    const std::string before = readFile(table);
    EXPECT_EQ(FixTable(office.app, QString::fromStdString(table.string()), 1, 0), 1);
    EXPECT_EQ(readFile(copy), before);
}

// A table in use must be recognised by the file itself and not by how its path is written. The
// full path, relative paths with dots, a hard link and a symbolic link each give -EBUSY, and -2
// from FixTable.
TEST(TableRepair, TheOpenDataFolderRepairsItsOwnTablesUnderAnyName) {
    Office office;
    const Path file = anOpenTable(office);
    const Path outside = office.app.folder / "copies";
    makeFolders(outside);
    std::filesystem::create_hard_link(file, outside / "hard.dbf");
    std::filesystem::create_symlink(file, outside / "soft.dbf");
    const std::string table = file.filename().string(), before = readFile(file);
    for (const std::string& name : std::vector<std::string>{file.string(), "data/./" + table, "copies/../data/" + table,
                                                            (outside / "hard.dbf").string(), "copies/soft.dbf"}) {
        SCOPED_TRACE(name);
        const QString ours = QString::fromStdString(name);
        EXPECT_EQ(UFIXDBF(office.app, ours), -EBUSY);
        EXPECT_EQ(UFIXFPT(office.app, ours), -EBUSY);
        EXPECT_EQ(FixTable(office.app, ours, 1, 1), -2);
        EXPECT_THAT(office.said(), ElementsAre("表格開啟確誤!"));
        EXPECT_EQ(readFile(file), before);
    }
}

TEST(TableRepair, TheNextMemoBlockComesAfterAPartlyFilledOne) {
    Office office;
    const Path memo = office.app.folder / "notes.fpt";
    // The header alone, and the header with the start of a text entry of one byte.
    const std::string header = std::string(6, '\0') + ToMSBLSB(64, 2) + std::string(504, '\0');
    // The first four bytes of the header are the next free block, and the two at offset 6 the
    // block size, 64. 512 / 64 gives block 8. Eight more bytes make 520, which reaches into block
    // 8, so the next free one is 9; rounding down would hand out a block in use.
    for (const auto& [bytes, next] : {std::pair(header, 8), {header + ToMSBLSB(1, 4) + ToMSBLSB(1, 4), 9}}) {
        replaceFile(memo, bytes);
        EXPECT_EQ(UFIXFPT(office.app, QString::fromStdString(memo.string())), 0);
        EXPECT_EQ(UnMSBLSB(readFile(memo).substr(0, 4)), std::uint64_t(next));
    }

    // Another program's memo file, whose last block is only partly filled and whose pointer is behind.
    const Path table = office.app.folder / "memos.dbf", memos = office.app.folder / "memos.fpt";
    python("import dbf\nt = dbf.Table(sys.argv[1], 'name C(10); note M', dbf_type='vfp')\nt.open(dbf.READ_WRITE)\n"
           "t.append(('a', 'first'))\nt.close()",
           table);
    std::string bytes = readFile(memos);
    const std::uint64_t block = UnMSBLSB(bytes.substr(6, 2));
    // Rounds the size up to a whole block, so that LASTBLOCK starts a block of its own: with
    // blocks of 64, 530 bytes would become 576.
    bytes.resize(std::size_t((bytes.size() + block - 1) / block * block));
    bytes += "LASTBLOCK";
    // This division rounds down, so the pointer names the very block that holds LASTBLOCK.
    // Unrepaired, the next memo would be written over it.
    bytes.replace(0, 4, ToMSBLSB(bytes.size() / block, 4));
    replaceFile(memos, bytes);
    EXPECT_EQ(UFIXFPT(office.app, QString::fromStdString(memos.string())), 0);
    python("import dbf\nt = dbf.Table(sys.argv[1])\nt.open(dbf.READ_WRITE)\nt.append(('b', 'second'))\nt.close()",
           table);
    EXPECT_EQ(readFile(memos).substr(bytes.size() - 9, 9), "LASTBLOCK");
    EXPECT_EQ(python("import dbf\nt = dbf.Table(sys.argv[1])\nt.open()\nprint([r.note.strip() for r in t])", table),
              "['first', 'second']\n");
}

} // namespace
} // namespace revoz
