// The files themselves: what other programs make of ours, what we make of theirs, and of damaged ones.
#include "platform/ledger.h"
#include "platform/tables/bytes.h"
#include "platform/tables/free_table.h"
#include "platform/tables/row_converter.h"
#include "support/faulty_disk.h"

namespace revoz {
namespace {

using TableFiles = LedgerTest;

// The reading is done by dbfread, a Python library that shares no code with ours. It skips rows
// marked as deleted and gives None for empty dates and memos.
std::string asDbfreadSeesIt(const Path& table) {
    return python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'): print(*r.values(), sep='|')",
                  table);
}

void overwrite(const Path& file, std::uint64_t offset, std::string_view bytes) {
    fileSystem().open(file, OpenMode::Write)->write(offset, bytes);
}

/// Everything a program might do with a table that somebody hands it.
std::string readWhole(const Path& file) {
    FreeTable table(file);
    std::string text;
    // An opaque field adds nothing, not even a separator, so the expected texts have fewer parts
    // than such a table has columns.
    for (const Row& row : table.rows()) {
        for (const Column& column : table.shape().columns())
            text += column.type == FieldType::Opaque
                        ? ""
                        : row.valueAt(column).str(DateStyle::YearMonthDay).toStdString() + '|';
        text += '\n';
    }
    return text;
}

TEST_F(TableFiles, AnotherProgramReadsEveryKindOfFieldWeWrite) {
    // These characters have a backslash as their second byte in Big5, which careless code takes
    // for an escape. The memo is 603 bytes long: 300 characters of two bytes, the backslash and
    // one more character.
    const QString memo = QString(300, u'許') + "\\功";
    data.add(
        head,
        {aHead("A", "許功蓋", "-12345678.1234"_dec, {2025, 3, 15}).set(head.closed, true).set(head.remarksinfull, "短"),
         aHead("GONE").set(head.remarksinfull, QString(5000, 'x')), aHead("B")});
    // The memo grows from one character to 603 bytes, so the row has to point at text that no
    // longer fits its old place.
    data.change("A", [&](Row& row) { row.set(head.remarksinfull, memo); });
    data.remove("GONE");
    const std::string expected =
        "A|許功蓋|2025-03-15|-12345678.1234|True|" + memo.toStdString() + "\nB||None|0.0|False|None\n";
    EXPECT_EQ(asDbfreadSeesIt(folder / "HEAD.DBF"), expected);

    data.pack(head);
    EXPECT_EQ(asDbfreadSeesIt(folder / "HEAD.DBF"), expected);
    // The 5000 bytes of the removed row's memo must be gone after packing, while the 603 of the
    // remaining one stay.
    EXPECT_LT(readFile(folder / "HEAD.FPT").size(), 1500u);
    // B was the third record and moves up to the second, and the search by code has to follow it.
    EXPECT_EQ(data.find(head.code, "B")->id().record, 2u);
    // The field's name is cut to the ten bytes that the format has for it.
    EXPECT_EQ(python("import dbfread\nt = dbfread.DBF(sys.argv[1])\nprint(t.encoding, t.field_names[-1])",
                     folder / "HEAD.DBF"),
              "cp950 REMARKSINF\n");
}

TEST_F(TableFiles, WeReadAndWriteTheVariantsOfOtherPrograms) {
    // In each of the three files the first row is marked as deleted and must not be read. The memo
    // takes 1200 bytes, more than a single block of 512.
    python(R"(
import dbf, datetime, decimal
common = dict(code='許A', amount=-12.5, day=datetime.date(2025, 3, 15), ok=True, note='備註' * 300)
for kind in 'db3', 'fp', 'vfp':
    t = dbf.Table(f'{sys.argv[1]}/{kind}.dbf', 'code C(6); amount N(9,2); day D; ok L; note M', dbf_type=kind, codepage='cp950')
    t.open(dbf.READ_WRITE)
    t.append(dict(code='gone')); t.append(common); dbf.delete(t[0]); t.close()
t = dbf.Table(f'{sys.argv[1]}/kinds.dbf', 'f F(10,2); i I; y Y; b B; t T; n N(5,0) null; c C(3) null', dbf_type='vfp', codepage='cp950')
t.open(dbf.READ_WRITE)
t.append((1.25, -7, decimal.Decimal('12.3456'), 0.1, datetime.datetime(2025, 3, 15, 23, 59), dbf.Null, dbf.Null)); t.close()
)",
           folder.path());
    const TextField note = TextField::memo("note");
    const std::string memo = QString("備註").repeated(300).toStdString();
    for (const char* name : {"db3.dbf", "fp.dbf", "vfp.dbf"}) {
        EXPECT_EQ(readWhole(folder / name), "許A|-12.5|2025/03/15|T|" + memo + "|\n") << name;
        // Taken before writing and compared afterwards: changing somebody else's table must leave
        // no additional file beside it.
        const auto files = fileSystem().list(folder.path());
        FreeTable table(folder / name, FreeTable::Access::Write);
        // The field has two decimals, so 1.005 is stored as 1.01. The amount is addressed through
        // a field of head, as it is the name that matters.
        table.update(table.rows().toVector().at(0).set(head.amount, "1.005"_dec).set(note, "改"));
        // This row lacks the columns day and ok, which are then written blank and read back as
        // None and False.
        table.append(
            {Row(Shape{head.code, head.amount, note}).set(head.code, "B").set(head.amount, 3).set(note, "新")});
        EXPECT_EQ(asDbfreadSeesIt(folder / name), "許A|1.01|2025-03-15|True|改\nB|3.0|None|False|新\n") << name;
        EXPECT_EQ(fileSystem().list(folder.path()), files);
    }
    // The table must be recognized by its content, under another extension and with another value
    // in its first byte.
    fileSystem().rename(folder / "kinds.dbf", folder / "VIPID.KEY");
    overwrite(folder / "VIPID.KEY", 0, "\x31");
    // The null number reads as 0 and the null text as empty, and of the date with a time only the
    // date is shown.
    EXPECT_EQ(readWhole(folder / "VIPID.KEY"), "1.25|-7|12.3456|0.1|2025/03/15|0||\n");

    FreeTable kinds(folder / "VIPID.KEY", FreeTable::Access::Write);
    // Writing a value also has to lift the field's null mark, or it would go on reading as 0.
    kinds.update(kinds.rows().toVector().at(0).set(NumberField("n", 5), 8));
    EXPECT_EQ(readWhole(folder / "VIPID.KEY"), "1.25|-7|12.3456|0.1|2025/03/15|8||\n");
}

TEST_F(TableFiles, AFreeTableRespectsTheLocksOfOthers) {
    const Path file = folder / "free.dbf";
    FreeTable::create(file, line.shape(), {aLine("A", 1)});
    FreeTable ours(file, FreeTable::Access::Write), theirs(file, FreeTable::Access::Write);
    // With two writers inside, nobody can have the file alone, be it for writing or only for
    // reading.
    EXPECT_THROW(FreeTable(file, FreeTable::Access::Exclusive), FileInUse);
    EXPECT_THROW(FreeTable(file, FreeTable::Access::ReadAlone), FileInUse);
    ASSERT_TRUE(theirs.tryLockFile());
    // A lock on the file covers its records, and appending is refused as well.
    EXPECT_FALSE(ours.tryLockRecord(1));
    EXPECT_THROW(ours.append({aLine("B", 1)}), FileInUse);
    theirs.append({aLine("C", 1)});
    theirs.unlock();
    // The row count has changed since ours was opened. D must land behind C and not on top of it.
    ours.append({aLine("D", 1)});
    EXPECT_EQ(readWhole(file), "A|1|0|\nC|1|0|\nD|1|0|\n");
}

TEST(RowConverter, MatchesNamesOnTenBytesAndFitsValuesToTheirNewFields) {
    const TextField remarks("remarksinf", 40), wideName("name", 30), textAmount("amount", 10);
    const NumberField exact("amount", 20, 6);
    // The column extra has no counterpart in head and is dropped without complaint.
    Row source(Shape{remarks, wideName, exact, TextField("extra", 2)});
    source.set(remarks, "備註").set(wideName, "A許功蓋許功蓋").set(exact, "-1.00005"_dec);
    const RowConverter convert(source.shape(), head.shape());
    const Row row = convert(source);
    EXPECT_EQ(row[head.remarksinfull], "備註");
    // The text has 13 bytes in Big5. Nine of them are kept, since cutting may not split a
    // character.
    EXPECT_EQ(row[head.name], "A許功蓋許");
    // Four decimals remain and the half is rounded away from zero: -1.00005 becomes -1.0001.
    EXPECT_EQ(row[head.amount], "-1.0001"_dec);
    // Text that is too long is cut, but a number that does not fit is refused, as a cut one would
    // be a different number.
    EXPECT_THROW(convert(source.set(exact, 1'000'000'000)), ValueTooWide);

    Row typed(Shape{textAmount});
    // Text against a number is refused when the converter is made, before any row is seen. With
    // Convert the decision moves to each value: " 12.5" can be read as a number, "十二" cannot.
    EXPECT_THROW(RowConverter(typed.shape(), head.shape()), FileDamaged);
    const RowConverter lenient(typed.shape(), head.shape(), RowConverter::OnClash::Convert);
    EXPECT_EQ(lenient(typed.set(textAmount, " 12.5"))[head.amount], "12.5"_dec);
    EXPECT_THROW(lenient(typed.set(textAmount, "十二")), FileDamaged);
}

TEST_F(TableFiles, TagsFollowWhatAnotherToolDidToTheRows) {
    data.add(head, {aHead("A"), aHead("B")});
    const DataUse use = data.enter();
    FreeTable tool(folder / "HEAD.DBF", FreeTable::Access::Write);
    // The tool writes to the table without telling the container, so the ledger, which has its
    // files open, must notice the new row by itself.
    tool.append({aHead("C")});
    EXPECT_TRUE(data.find(head.code, "C"));

    tool.update(tool.rows().toVector().at(0).set(head.code, "Z"));
    EXPECT_FALSE(data.find(head.code, "A")); // the hit has another key
    EXPECT_TRUE(data.find(head.code, "Z"));
    EXPECT_THAT(data.contents(), testing::Not(HasSubstr("wrong tag")));
}

TEST_F(TableFiles, ATableRefusesToGrowPastTwoGigabytes) {
    // A sparse file stands for the rows, and the container is told of them without a rebuild.
    const Path path = folder / "BALANCE.DBF";
    auto file = fileSystem().open(path, OpenMode::Write);
    const DbfHeader header = DbfHeader::read(*file);
    TableVersion version = TableVersion::read(*file);
    // Leaves room for exactly one more row. With a made-up limit of 10000, rows starting at 500
    // and 100 bytes each, 9499 / 100 gives 94 and the count is set to 93: row 94 ends at 9900, row
    // 95 would need the byte kept free at the end.
    version.rows = (largestFile - 1 - header.dataStart) / balance.shape().recordLength() - 1;
    DbfHeader::writeRowCount(*file, version.rows);
    // Records count from one, so this is the end of the last row; extending the file fills the gap
    // with zeros.
    file->truncate(header.offsetOf(version.rows + 1));
    Container container(folder / "LG.DBC");
    container.record(balance, version, {});
    container.commit();

    data.add(balance, {balance.blankRow()});
    // The first append took the last free place. The second is refused with the file's path, and
    // the file stays within the limit.
    EXPECT_THAT(errorOf([&] { data.add(balance, {balance.blankRow()}); }), HasSubstr("2GB上限(" + path.string()));
    EXPECT_LE(file->size(), largestFile);
}

class Damage : public LedgerTest {
protected:
    Damage() {
        data.add(head, {aHead("A", "甲", 1).set(head.remarksinfull, QString(200, u'備')), aHead("B", "乙", 2)});
        // Taken after the rows are in; the damaged folders are made from copies of this image, so
        // one case cannot spoil the next.
        sound = imageOf(folder.path());
    }

    void expectRefusal(const std::string& name, const std::string& bytes) {
        FolderImage damaged = sound;
        damaged[name] = bytes;
        restore(damaged, folder.path());
        EXPECT_THAT(errorOf([&] { data.contents(); }), HasSubstr(name)) << bytes.size() << " bytes";
        // Refusing must not touch the file: an attempt to repair it could destroy what is still
        // readable.
        EXPECT_EQ(readFile(folder / name), bytes);
    }

    FolderImage sound;
};

TEST_F(Damage, ATruncatedFileIsNamedAndLeftAsItIs) {
    for (const std::string name : {"HEAD.DBF", "HEAD.FPT", "LG.DBC"}) {
        const std::string& bytes = sound[name];
        for (const std::size_t length :
             {std::size_t(0), std::size_t(7), std::size_t(40), bytes.size() / 2, bytes.size() - 70})
            expectRefusal(name, bytes.substr(0, length));
    }
    restore(sound, folder.path());
    const DataUse use = data.enter();
    data.all(head);
    // The header and columns take 488 bytes, so this cuts inside the first row, while the ledger
    // has the file open and has already read it. The next save must notice.
    fileSystem().open(folder / "HEAD.DBF", OpenMode::Write)->truncate(500);
    EXPECT_THAT(errorOf([&] { data.add(head, {aHead("C")}); }), HasSubstr("HEAD.DBF"));
}

TEST_F(Damage, AGarbledFileIsNamedAndLeftAsItIs) {
    // There are 32 bytes for each column and 296 for the rest of the header; with the six columns
    // of head the rows start at 488.
    const std::size_t firstRow = 296 + 32 * head.shape().columns().size();
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"HEAD.DBF", 0, "\x7F"},                                                 // version
        {"HEAD.DBF", 4, littleBytes(0xFFFFFFFFu)},                               // row count
        {"HEAD.DBF", 8, "\x21"},                                                 // start of the rows
        {"HEAD.DBF", 10, "\x01"},                                                // record length
        {"HEAD.DBF", 32, "X"},                                                   // a field's name
        {"HEAD.DBF", 43, "N"},                                                   // its type
        {"HEAD.DBF", firstRow + head.shape().column(head.amount).offset, "***"}, // a number
        {"HEAD.FPT", 0, bigBytes(0x7FFFFFFFu)},                                  // next free block
        {"HEAD.FPT", 6, std::string(2, '\0')},                                   // block size
        {"HEAD.FPT", 516, bigBytes(0xFFFFFFF0u)},                                // a memo's length
        {"LG.DBC", 0, "another program"},
        {"LG.DBC", 68, "ELSE"}, // somebody else's SQLite file
        {"LG.DBC", 4096, std::string(4096, '\xFF')}};
    for (const auto& [name, offset, garbage] : cases) {
        SCOPED_TRACE(name + " at " + std::to_string(offset));
        // The garbage replaces as many bytes as it has, so the file keeps its size and the refusal
        // has to come from the content.
        expectRefusal(name, std::string(sound[name]).replace(offset, garbage.size(), garbage));
    }
}

TEST_F(Damage, RandomGarblingNeverCrashesOrHangs) {
    const FaultyDisk quick;
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 600; ++round) {
        FolderImage damaged = sound;
        // The three files take turns, which makes 200 rounds for each.
        std::string& bytes = damaged[std::array{"HEAD.DBF", "HEAD.FPT", "LG.DBC"}[round % 3]];
        for (int i = 0; i < 4; ++i) {
            std::size_t at = random() % bytes.size();
            // A zero byte is accepted about once in 500 draws, so the changes mostly hit bytes
            // that are in use.
            while (bytes[at] == 0 && random() % 500) // most of a container is unused
                at = random() % bytes.size();
            bytes[at] = char(random());
        }
        restore(damaged, folder.path());
        // An empty message is allowed too, since a changed byte can still form a legal value. An
        // error, however, must name a file.
        EXPECT_THAT(errorOf([&] { data.contents(); }), testing::AnyOf("", HasSubstr("HEAD"), HasSubstr("LG.DBC")));
    }
}

TEST_F(Damage, ALostContainerIsRebuiltFromTheRows) {
    const std::string before = data.contents();
    fileSystem().remove(folder / "LG.DBC");
    // With the tables present, this must not start a new container beside them, and reading goes
    // on being refused until the rebuild is asked for.
    data.createMissing(); // never over tables that exist
    EXPECT_THAT(errorOf([&] { data.contents(); }), HasSubstr("執行維護"));
    data.renewContainer(ledgerDatabase);
    // The container's part is derived from the rows, so the rebuilt one yields the same contents.
    EXPECT_EQ(data.contents(), before);
}

} // namespace
} // namespace revoz
