// The five imports, at their forms, from tables that another program wrote.
#include "platform/os/files.h"
#include "platform/tables/bytes.h"
#include "platform/tables/free_table.h"
#include "schema/ck.h"
#include "schema/ga.h"
#include "schema/st.h"
#include "shell/rules/menu_table.h"
#include "support/faulty_disk.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz {
namespace {

// These stand for boxes on the import forms rather than columns of a stored table; the tests hand
// them to fill, get and editor.
const TextField fileBox("filename", 254);
const NumberField duplicatesBox("duplicate", 1);
const RangeFields<Date> settledRange{DateField("bdatadate"), DateField("edatadate")};

/// Writes tables the way another program does. `tables` is Python: table(name, fields, rows, dbf_type, deleted).
/// retype(name, field, kind, decimals) then makes a text field one of another kind, holding whatever it held, as a
/// careless program can leave it.
void writeTables(const Path& folder, const std::string& tables) {
    // The helpers and `tables` run as one script with the folder as its argument. retype walks the
    // 32-byte field descriptors from offset 32 up to the 0x0D that ends them, and changes just the
    // kind at byte 11 and the decimals at byte 17. Width and row bytes stay, so a C(10) holding
    // 'abcd' becomes an N(10) that still holds 'abcd'.
    python(QString::fromStdString(R"(
import dbf, datetime
D = datetime.date
def table(name, fields, rows, kind='db3', deleted=()):
    t = dbf.Table(sys.argv[1] + '/' + name, fields, dbf_type=kind, codepage='cp950')
    t.open(dbf.READ_WRITE)
    for row in rows: t.append(row)
    for index in deleted: dbf.delete(t[index])
    t.close()
def retype(name, field, kind, decimals=0):
    path = sys.argv[1] + '/' + name
    b = bytearray(open(path, 'rb').read())
    at = 32
    while b[at] != 0x0D:
        if b[at:at + 11].rstrip(b'\0').decode().lower() == field:
            b[at + 11], b[at + 17] = ord(kind), decimals
        at += 32
    open(path, 'wb').write(b)
)" + tables),
           folder);
}

/// Every file of a folder with its bytes.
std::map<Path, std::string> contentsOf(const Path& folder) {
    // Subfolders are passed over and the key is the bare file name, so two snapshots compare equal
    // only if the same files hold the same bytes.
    std::map<Path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().filename()] = readFile(entry.path());
    }
    return files;
}

/// The data folder's tables and their index containers: all but the lock file, whose slots beat.
std::map<Path, std::string> tablesIn(const Path& data) {
    std::map<Path, std::string> files = contentsOf(data);
    files.erase("DATA.LCK");
    return files;
}

/// As python3-dbfread reads a table of ours: the named fields of each row, separated by "|".
std::string readBack(const Path& table, const std::string& fields) {
    // This reader shares no code with the import, so it shows what another program will see. An
    // empty date prints as None.
    return python(QString::fromStdString("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'): "
                                         "print(*(r[f] for f in '" +
                                         fields + "'.split()), sep='|')"),
                  table);
}

Row customer(const Text& code, const Text& name) {
    return ctm.blankRow().set(ctm.ctmno, code).set(ctm.ctmname, name);
}

// Each test gets a fresh Office and a folder beside the data folder for foreign tables. `run`
// opens a form, lets `runIn` fill and start it, and returns the messages; `from` and the tests'
// own lambdas supply the part that differs between forms. Tests that keep a form open themselves
// call `runIn` or work the form directly.
class Imports : public testing::Test {
protected:
    Imports() { makeFolders(outside); }

    enum Option { Keep, Replace };

    /// Runs an import form as a clerk does; `prepare` fills its boxes. Returns what it said.
    QStringList run(const QString& name, const std::function<void(Form&)>& prepare, Option duplicates = Keep) {
        office.with(name, [&](Form& form) { runIn(form, prepare, duplicates); });
        // said() hands over the messages since its last call, so each run is judged by its own.
        // Dropping the first one relies on the form putting its question before any other message.
        return office.said().mid(1); // after the question whether anybody else is in
    }

    void runIn(Form& form, const std::function<void(Form&)>& prepare, Option duplicates = Keep) {
        prepare(form);
        // The click gives the box the focus and lands on its first choice, Keep; the right arrow
        // then moves on to Replace.
        QTest::mouseClick(form.editor(duplicatesBox).widget(), Qt::LeftButton, {}, {10, 10});
        if (duplicates == Replace)
            press(form, Qt::Key_Right);
        // Queued before the click, because the form asks its question while the click is being
        // handled. Assigning instead of appending drops answers left over from an earlier run.
        office.dialogs.answers = {Answer::Yes};
        click(form, "runbtn");
    }

    /// Types the path of a file into the customer import's box.
    static std::function<void(Form&)> from(const Path& file) {
        // The path is captured by value because the function outlives this call: some tests keep
        // it in a list of cases.
        return [file](Form& form) { fill(form, fileBox, QString::fromStdString(file.string())); };
    }

    Office office;
    // Members are initialised in the order of their declaration, so this one must stay below
    // `office`, whose folder it uses.
    const Path outside = office.app.folder / "outside";
};

TEST_F(Imports, EveryBarOpensAFormThatSharesOneScriptAndClosesThroughItsExitButton) {
    // The first five bars of the pad, which the desktop's pop-up repeats.
    const MenuPad pad = exchangePad(office.app.forms.screens());
    for (const MenuBar& bar : std::span(pad.bars).first(5)) {
        const QString name = bar.form;
        const QPointer<Form> form = &office.open(name, {.menu = bar.position});
        EXPECT_EQ(form->internalName, "payin");
        EXPECT_TRUE(form->editing());
        EXPECT_TRUE(form->control("runbtn")->enabled()) << name.toStdString();
        click(*form, "exitbtn");
        EXPECT_FALSE(form->isOpen()) << name.toStdString();
    }
    office.with("inctm", [](Form& form) { EXPECT_EQ(form.get(fileBox), "C:\\TEMP\\"); });
    office.app.marks.put(mark::salesFolder, Text("D:\\PKG\\"));
    // The sales folder kept in the marks becomes the starting path of insup, while initems still
    // starts at the built-in one.
    office.with("insup", [](Form& form) { EXPECT_EQ(form.get(fileBox), "D:\\PKG\\"); });
    office.with("initems", [](Form& form) { EXPECT_EQ(form.get(fileBox), "C:\\TEMP\\"); });
    office.with("inctm", [&](Form& form) {
        // One path is queued for two clicks. The second finds none, as if the choice were
        // cancelled, and the box ends up empty instead of keeping the old path.
        office.dialogs.files = {outside / "a.dbf"};
        click(form, "browbtn");
        EXPECT_EQ(form.get(fileBox).str().toStdString(), (outside / "a.dbf").string());
        click(form, "browbtn");
        EXPECT_EQ(form.get(fileBox), "");
    });
}

// An old dBASE table with more fields than ours, a code field wider than ours whose codes fit ours, and a deleted
// row.
const char* const customers = R"(
table('CUST.DBF', 'ctmno C(12); ctmname C(60); extra N(3,0); shortname C(10)',
      [('C1', '新一', 1, '一'), ('C3', '新三', 3, ''), ('C3', '新三乙', 3, ''), ('', '無代號', 0, ''),
       ('C4', '已刪', 4, ''), ('ABCDEFGHI', '寬', 5, ''), ('C6', '許' * 30, 6, '')], deleted=[4])
)";

// Keep adds just the rows whose code is not stored yet. Replace removes the stored rows whose code
// is in the source and appends the source's rows, which is why C1 moves behind C2. The deleted row
// C4 is taken in neither run. C3 arrives twice, since codes are compared with the stored ones and
// not with each other, and a row without a code is taken too.
TEST_F(Imports, NewCodesAreAddedAndStoredOnesKeptOrReplacedWhole) {
    writeTables(outside, customers);
    const auto stored = [] {
        return std::vector{customer("C1", "舊一").set(ctm.tellist, "110,").set(ctm.rem, "備註"), customer("C2", "舊二"),
                           customer("ABCDEFGHI", "原寬")};
    };
    office.add(ctm, stored());
    const auto before = contentsOf(outside);
    // The ending may be in small letters.
    EXPECT_THAT(run("inctm", from(outside / "cust.dbf")), ElementsAre("匯入存檔成功!"));
    EXPECT_THAT(office.all(ctm.ctmno), ElementsAre("C1", "C2", "ABCDEFGHI", "C3", "C3", "", "C6"));
    // The last name has thirty characters in the source and is cut to the 25 that our field holds.
    // A name may be cut; a code that is too long refuses the import.
    EXPECT_THAT(office.all(ctm.ctmname),
                ElementsAre("舊一", "舊二", "原寬", "新三", "新三乙", "無代號", QString("許").repeated(25)));
    EXPECT_EQ(office.all(ctm.tellist)[0], "110,");
    EXPECT_THAT(office.dialogs.waits, testing::Contains("處理中,請稍待 "));

    office.app.data.zap(ctm, stored());
    EXPECT_THAT(run("inctm", from(outside / "CUST.DBF"), Replace), ElementsAre("匯入存檔成功!"));
    EXPECT_THAT(office.all(ctm.ctmno), ElementsAre("C2", "C1", "C3", "C3", "", "ABCDEFGHI", "C6"));
    const Row replaced = office.all(ctm)[1];
    EXPECT_EQ(replaced[ctm.ctmname], "新一");
    EXPECT_EQ(replaced[ctm.shortname], "一");
    // Fields that the source lacks become blank and do not keep their old values, because the row
    // is replaced whole.
    EXPECT_EQ(replaced[ctm.tellist], "");
    EXPECT_EQ(replaced[ctm.rem], "");
    EXPECT_EQ(contentsOf(outside), before);
}

TEST_F(Imports, AMemoTableWithNullsAndTimesIsConvertedAndAValueThatDoesNotFitRefusesAll) {
    writeTables(outside, R"(
table('items.dbf', 'itemno C(8); itemname M; remaina N(16,4) null; remainb N(16,4); stamp T',
      [('1101', '現金' * 30, 1.005, -2.005, datetime.datetime(2024, 2, 29, 23, 59)), ('1102', '', None, 0, None)],
      kind='vfp')
table('ctm.dbf', 'ctmno C(10); rem C(20); datadate T; debt N(12,4); payday N(5,0)',
      [('C1', '長備註', datetime.datetime(2024, 2, 29, 23, 59), -1.0005, 30)], kind='vfp')
table('big.dbf', 'ctmno C(10); payday N(5,0)', [('C1', 30), ('C2', 1000)])
table('wrong.dbf', 'ctmno N(10,0); ctmname C(10)', [(1, 'x')])
)");
    EXPECT_THAT(run("initems", from(outside / "items.dbf")), ElementsAre("匯入存檔成功!"));
    const std::vector<Row> stored = office.all(items);
    ASSERT_EQ(stored.size(), 2u);
    // The memo of sixty characters is cut to the twenty that fit our character field.
    EXPECT_EQ(stored[0][items.itemname], QString("現金").repeated(10));
    // Halves round away from zero: 1.005 becomes 1.01 and -2.005 becomes -2.01. A null number
    // becomes 0.
    EXPECT_EQ(stored[0][items.remaina], Decimal::parse("1.01"));
    EXPECT_EQ(stored[0][items.remainb], Decimal::parse("-2.01"));
    EXPECT_EQ(stored[1][items.remaina], Decimal(0));

    EXPECT_THAT(run("inctm", from(outside / "ctm.dbf")), ElementsAre("匯入存檔成功!"));
    const Row converted = office.all(ctm).at(0);
    EXPECT_EQ(converted[ctm.rem], "長備註");
    // The time of day is dropped, so 23:59 stays on 29 February and does not move to the next day.
    EXPECT_EQ(converted[ctm.datadate], Date(2024, 2, 29));
    EXPECT_EQ(converted[ctm.debt], Decimal::parse("-1.001"));

    // 1000 does not fit payday, so the message names row 2 and the field. In wrong.dbf the code
    // field itself is numeric, which is a matter of the table and not of one row, so no row is
    // named.
    EXPECT_THAT(run("inctm", from(outside / "big.dbf")),
                ElementsAre("所選擇的匯入檔格式不正確，請確認\n第2筆的欄位payday內容或型態不符"));
    EXPECT_THAT(run("inctm", from(outside / "wrong.dbf")), ElementsAre("所選擇的匯入檔格式不正確，請確認"));
    EXPECT_EQ(office.all(ctm).size(), 1u);
}

// The sources of the customer, item and cheque imports, in our fields' kinds and widths, each field written as text
// and then given its kind: `shaped(name, fields, rows)` with rows of text by field.
const char* const ourShapes = R"(
def shaped(name, fields, rows):
    table(name, '; '.join('%s C(%d)' % (f, w) for f, k, w, d in fields), rows)
    for f, k, w, d in fields:
        if k != 'C': retype(name, f, k, d)
customer = ([('ctmno', 'C', 10, 0), ('credit', 'N', 10, 0), ('debt', 'N', 14, 3), ('datadate', 'D', 8, 0)],
            [{'ctmno': 'C1', 'credit': '12', 'debt': ' -1.5', 'datadate': '20250301'},
             {'ctmno': 'C2', 'credit': '', 'debt': '', 'datadate': '00000000'}], 'ctmno')
item = ([('itemno', 'C', 8, 0), ('remaina', 'N', 14, 2), ('remainb', 'N', 14, 2)],
        [{'itemno': '1101', 'remaina': '1.5', 'remainb': '-0.25'}], 'itemno')
receipt = ([('ctmno', 'C', 10, 0), ('datadate', 'D', 8, 0), ('paydate', 'D', 8, 0), ('checkpay', 'N', 12, 2),
            ('checkno', 'C', 10, 0), ('disamt', 'N', 14, 4), ('cashdate', 'D', 8, 0), ('outplace', 'L', 1, 0)],
           [{'ctmno': 'C1', 'datadate': '20250315', 'paydate': '20250310', 'checkpay': '8.5', 'checkno': 'K1',
             'disamt': '2', 'cashdate': '20250430', 'outplace': 'T'}], 'checkno')
def sound(name, kind): shaped(name, *kind[:2])
# Both rows under new codes, so that either would be stored if it were taken.
def odd(name, kind, field, value):
    fields, rows, code = kind
    first = dict(rows[0], **{code: 'N1'})
    shaped(name, fields, [first, dict(first, **{code: 'N2', field: value})])
)";

// The sound sources run first to show that these shapes are accepted as such. Each odd source then
// has just one value out of order, in its second row, so a refusal can only come from that value.
TEST_F(Imports, AValueThatIsNoneOfItsFieldRefusesTheImportAndNamesItsRowAndField) {
    makeFolders(outside / "sales");
    office.app.marks.put(mark::salesFolder, Text("outside/sales/"));
    const Path customers = outside / "customers.dbf", itemTable = outside / "items.dbf";
    writeTables(outside, ourShapes + std::string("sound('customers.dbf', customer); sound('items.dbf', item)"));
    writeTables(outside / "sales", ourShapes + std::string("sound('cashin.dbf', receipt)"));
    const auto none = [](Form&) {};
    // A sound source of our own shapes is read, not copied: every value is stored as we write it.
    EXPECT_THAT(run("inctm", from(customers)), ElementsAre("匯入存檔成功!"));
    EXPECT_THAT(run("initems", from(itemTable)), ElementsAre("匯入存檔成功!"));
    EXPECT_THAT(run("incheckin", none), ElementsAre("匯入存檔成功!"));
    const Path data = office.app.data.path();
    // A blank number is stored as 0 and a date of eight zeros as an empty date; neither counts as
    // a wrong value.
    EXPECT_EQ(readBack(data / ctm.fileName(), "CTMNO CREDIT DEBT DATADATE"), "C1|12|-1.5|2025-03-01\nC2|0|0.0|None\n");
    EXPECT_EQ(readBack(data / items.fileName(), "ITEMNO REMAINA REMAINB"), "1101|1.5|-0.25\n");
    // The stored DATADATE is the receipt's paydate, 10 March, and AMOUNT is its checkpay. The
    // receipt's own datadate, 15 March, serves to select the row by the form's range.
    EXPECT_EQ(readBack(data / checkin.fileName(), "CHECKNO DATADATE AMOUNT DISAMT CASHDATE OUTPLACE"),
              "K1|2025-03-10|8.5|2.0|2025-04-30|True\n");

    // The values cover letters among digits, a sign or a point without a digit, numbers out of
    // range, a logical that is neither true nor false, and days that do not exist, such as 30
    // February.
    const struct {
        const char* form;
        const char* kind;
        const char* field;
        const char* value;
    } cases[] = {
        {"inctm", "customer", "credit", "      abcd"},
        {"inctm", "customer", "debt", "1e999"},
        {"inctm", "customer", "credit", "-"},
        {"inctm", "customer", "debt", "."},
        {"inctm", "customer", "credit", "1e20"}, // a number, too large for the field
        {"inctm", "customer", "datadate", "99999999"},
        {"inctm", "customer", "datadate", "20250230"},
        {"initems", "item", "remaina", "abc.de"},
        {"initems", "item", "remainb", "1e999"},
        {"incheckin", "receipt", "disamt", "12ab"},
        {"incheckin", "receipt", "cashdate", "99999999"},
        {"incheckin", "receipt", "paydate", "99999999"}, // read by the import itself, into the cheque's date
        {"incheckin", "receipt", "checkpay", "-"},
        {"incheckin", "receipt", "datadate", "2025031X"}, // the date that selects the row
        {"incheckin", "receipt", "outplace", "X"},
    };
    const std::map<Path, std::string> before = tablesIn(data);
    for (const auto& [form, kind, field, value] : cases) {
        const bool cheques = std::string_view(form) == "incheckin";
        // The cheque import has no box for a file: it reads cashin.dbf from the sales folder, so
        // the odd table has to be written there.
        const Path source = cheques ? outside / "sales" / "cashin.dbf" : outside / "odd.dbf";
        writeTables(source.parent_path(), ourShapes + ("odd('" + source.filename().string() + "', " + kind + ", '" +
                                                       field + "', '" + value + "')"));
        EXPECT_THAT(run(form, cheques ? std::function<void(Form&)>(none) : from(source)),
                    ElementsAre(QString("所選擇的匯入檔格式不正確，請確認\n第2筆的欄位%1內容或型態不符").arg(field)))
            << field << " " << value;
        // Comparing the bytes of tables and indexes shows that the sound first row was not stored
        // either: an import is taken whole or not at all.
        EXPECT_EQ(tablesIn(data), before) << field << " " << value;
    }
    // A payment that the cheque's amount cannot hold.
    writeTables(outside / "sales", ourShapes + std::string("odd('cashin.dbf', receipt, 'checkpay', '99999999999')"));
    // 99999999999 is a valid number and fits the source's width of 12; it is the cheque's amount
    // that is too narrow for it. This message names the row but no field.
    EXPECT_THAT(run("incheckin", none), ElementsAre("所選擇的匯入檔格式不正確，請確認\n第2筆的數值超出欄位範圍"));
    EXPECT_EQ(tablesIn(data), before);
}

// Our code fields hold 10 bytes. Cut to that, X23ABCDEFG1 and X23ABCDEFG2 would both become
// X23ABCDEFG, and 'C001      ZZ' would become C001 and replace another customer. ABCDEFGHI許 has
// ten characters but takes eleven bytes in cp950, so the width has to be counted in bytes.
TEST_F(Imports, ACodeThatOurFieldWouldCutRefusesTheImportAndNamesTheCode) {
    makeFolders(outside / "sales");
    office.app.marks.put(mark::salesFolder, Text("outside/sales/"));
    office.add(ctm, {customer("C001", "青禾食品股份有限公司"), customer("C002", "乙")});
    writeTables(outside, R"(
table('twins.dbf', 'ctmno C(15); ctmname C(10)', [('C003', '甲'), ('X23ABCDEFG1', '甲'), ('X23ABCDEFG2', '乙')])
table('c001.dbf', 'ctmno C(15); ctmname C(10)', [('C001      ZZ', '新')])
table('wide.dbf', 'ctmno C(12); ctmname C(10)', [('ABCDEFGHI許', '寬')])
)");
    // The package writes its receipts while the form is open.
    const auto receipts = [&](const std::string& number, const std::string& partner) {
        // The table is written when the returned function runs, which is after the form has
        // opened. Number and partner are copied into it, since the strings passed in are gone by
        // then.
        return [=, this](Form&) {
            writeTables(outside / "sales", "table('cashin.dbf', 'ctmno C(15); datadate D; paydate D; checkpay "
                                           "N(12,2); checkno C(15)', [('C001', D(2025, 3, 15), D(2025, 3, 15), 1, "
                                           "'K1'), ('" +
                                               partner + "', D(2025, 3, 15), D(2025, 3, 15), 2, '" + number + "')])");
        };
    };
    const std::map<Path, std::string> before = tablesIn(office.app.data.path());
    const struct {
        const char* form;
        std::function<void(Form&)> prepare;
        Option duplicates;
        const char* said;
    } cases[] = {
        {"inctm", from(outside / "twins.dbf"), Keep, "第2筆的代號「X23ABCDEFG1」超過欄位ctmno的10個字元,無法匯入"},
        {"inctm", from(outside / "c001.dbf"), Replace, "第1筆的代號「C001      ZZ」超過欄位ctmno的10個字元,無法匯入"},
        {"inctm", from(outside / "wide.dbf"), Keep, "第1筆的代號「ABCDEFGHI許」超過欄位ctmno的10個字元,無法匯入"},
        {"incheckin", receipts("K11ABCDEFG1", "C002"), Keep,
         "第2筆的代號「K11ABCDEFG1」超過欄位checkno的10個字元,無法匯入"},
        // A partner's code, cut, would be another partner's.
        {"incheckin", receipts("K2", "C001ABCDEFGH"), Keep,
         "第2筆的代號「C001ABCDEFGH」超過欄位ctmno的10個字元,無法匯入"},
    };
    for (const auto& [form, prepare, duplicates, said] : cases) {
        EXPECT_THAT(run(form, prepare, duplicates), ElementsAre(said));
        EXPECT_EQ(tablesIn(office.app.data.path()), before) << said;
    }
    EXPECT_THAT(office.all(ctm.ctmname), ElementsAre("青禾食品股份有限公司", "乙"));

    // Codes that fit, in a field wider than ours, with blanks after them.
    EXPECT_THAT(run("incheckin", receipts("K2   ", "C002")), ElementsAre("匯入存檔成功!"));
    // The blanks behind K2 do not count towards its length and are not stored.
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("K1", "K2"));
}

TEST_F(Imports, AFileThatIsMissingOrCannotBeReadIsNamed) {
    makeFolders(outside / "sales");
    office.app.marks.put(mark::salesFolder, Text("outside/sales/"));
    const char* const withMemos = R"(
table('memos.dbf', 'ctmno C(10); rem M', [('C1', '備註')], kind='vfp')
table('cashin.dbf', 'ctmno C(10); datadate D; paydate D; checkpay N(12,2); checkno C(10); rem M', [], kind='vfp')
)";
    writeTables(outside, withMemos);
    writeTables(outside / "sales", withMemos);
    // A table with a memo field needs its memo file even if it has no rows, as cashin.dbf here.
    // The message names the file that is missing, not the table that refers to it.
    std::filesystem::remove(outside / "memos.fpt");
    std::filesystem::remove(outside / "sales" / "cashin.fpt");
    const auto missing = [](const Path& file) { return "找不到檔案(" + QString::fromStdString(file.string()) + ")"; };
    EXPECT_THAT(run("inctm", from(outside / "memos.dbf")), ElementsAre(missing(outside / "memos.FPT")));
    EXPECT_THAT(run("incheckin", [](Form&) {}), ElementsAre(missing(outside / "sales" / "cashin.FPT")));

    std::filesystem::remove(outside / "sales" / "cashin.dbf");
    EXPECT_THAT(run("incheckin", [](Form&) {}), ElementsAre(missing(outside / "sales" / "cashin.dbf")));
    // Nothing was saved, and trying again cannot help.
    makeFolders(outside / "sales" / "cashin.dbf");
    // A folder under the table's name exists but cannot be read as a file, so the message differs
    // from that for a missing one.
    EXPECT_THAT(
        run("incheckin", [](Form&) {}),
        ElementsAre("無法讀取檔案(" + QString::fromStdString((outside / "sales" / "cashin.dbf").string()) + ")"));
    EXPECT_TRUE(office.all(checkin).empty());
}

TEST_F(Imports, ASourceThatCannotBeReadSaysWhyAndTheFormStaysUsable) {
    writeTables(outside, customers + std::string("table('nocode.dbf', 'ctmname C(10)', [('x',)])"));
    const Path good = outside / "CUST.DBF";
    const std::string bytes = readFile(good);
    // Without its last 200 bytes the file holds fewer rows than its header counts.
    replaceFile(outside / "cut.dbf", bytes.substr(0, bytes.size() - 200));
    replaceFile(outside / "text.dbf", "no table");
    office.add(ctm, {customer("C1", "舊一")});
    // Trouble with a source is for the form to tell; a warning from the data folder would fail the
    // test.
    office.app.data.onWarning = [](const FileError& error) { FAIL() << error.what(); };

    // One form is used for the whole test, so each refusal must leave it ready for the next try.
    Form& form = office.open("inctm");
    const auto says = [&](const Path& file, Answer confirmed = Answer::Yes) {
        fill(form, fileBox, QString::fromStdString(file.string()));
        office.dialogs.answers = {confirmed};
        click(form, "runbtn");
        return office.said().mid(1);
    };
    EXPECT_THAT(says(good, Answer::No), IsEmpty());
    EXPECT_THAT(says(outside / "cust.txt"), ElementsAre("所選擇匯入的檔案格式不是DBF檔無法匯入"));
    EXPECT_THAT(says(outside / "none.dbf"), ElementsAre("找不到檔案"));
    for (const char* unfit : {"cut.dbf", "text.dbf", "nocode.dbf"})
        EXPECT_THAT(says(outside / unfit), ElementsAre("所選擇的匯入檔格式不正確，請確認")) << unfit;
    {
        // Opened for writing, as another user might have it. The end of the block closes it again,
        // which the successful import from the same file further down depends on.
        FreeTable colleague(good, FreeTable::Access::Write);
        EXPECT_THAT(says(good), ElementsAre("檔案使用中(CUST.DBF)"));
    }
    // The data folder has our own customer table open, so it cannot serve as a source either.
    const Path own = office.app.data.path() / ctm.fileName();
    EXPECT_THAT(says(own), ElementsAre("檔案使用中(" + QString::fromStdString(ctm.fileName()) + ")"));
    EXPECT_THAT(office.all(ctm.ctmno), ElementsAre("C1"));

    EXPECT_THAT(says(good), ElementsAre("匯入存檔成功!"));
    // The stored C1 is kept and five rows join it: two of C3, the one without a code, ABCDEFGHI
    // and C6.
    EXPECT_EQ(office.all(ctm).size(), 6u);
    // The four are CUST.DBF and the three unfit tables, so the import has left no file of its own
    // in the folder.
    EXPECT_THAT(contentsOf(outside).size(), 4u);
}

TEST_F(Imports, AHostileHeaderOrMemoIsRefusedAndFieldsInAnyOrderOrCaseAreRead) {
    writeTables(outside, R"(
table('base.dbf', 'ctmno C(10); ctmname C(20); rem M', [('C1', '甲', '備註甲'), ('C2', '乙', '備註乙')], kind='vfp')
table('other.dbf', 'REM M; CtmName C(20); CTMNO C(10)', [('備註丙', '丙', 'C3')], kind='vfp')
)");
    const std::string base = readFile(outside / "base.dbf"), memos = readFile(outside / "base.fpt");
    // Bytes 8 and 9 give the header's length, low byte first, and that is where the first row
    // begins. The casts keep bytes above 0x7F from turning negative.
    const std::size_t firstRow = std::uint8_t(base[8]) + 256 * std::uint8_t(base[9]);
    // Patches a copy of `base`, so the cases do not add up and each differs from the sound table
    // in one place.
    const auto patched = [&](std::size_t at, const std::string& bytes) {
        return std::string(base).replace(at, bytes.size(), bytes);
    };
    // Each offset hits one number of the file: 4 the record count, 10 the record length, and 32 +
    // 32 + 16 the width of the second field, set to 200 in a row of 35 bytes. The memo's block
    // number comes after the deletion mark and the two text fields, hence firstRow + 1 + 10 + 20.
    const std::pair<const char*, std::string> hostile[] = {
        {"a count one too high", patched(4, littleBytes(3u))},
        {"a count of 2^31", patched(4, littleBytes(0x80000000u))},
        {"a record length of 0", patched(10, littleBytes(std::uint16_t(0)))},
        {"a record length of 65535", patched(10, littleBytes(std::uint16_t(65535)))},
        {"a field longer than its record", patched(32 + 32 + 16, "\xC8")},
        {"a memo past the end", patched(firstRow + 1 + 10 + 20, littleBytes(99999u))},
        {"an empty file", ""},
    };
    office.add(ctm, {customer("C0", "原有")});
    const std::map<Path, std::string> before = tablesIn(office.app.data.path());
    for (const auto& [what, bytes] : hostile) {
        replaceFile(outside / "hostile.dbf", bytes);
        // The sound memo file goes with each case, so a refusal comes from the table and not from
        // a missing memo file.
        replaceFile(outside / "hostile.fpt", memos);
        EXPECT_THAT(run("inctm", from(outside / "hostile.dbf")), ElementsAre("所選擇的匯入檔格式不正確，請確認"))
            << what;
        EXPECT_EQ(tablesIn(office.app.data.path()), before) << what;
    }
    // The link has the ending of a table but leads to a folder, which is answered like a missing
    // file.
    std::filesystem::create_directory_symlink(outside, outside / "folder.dbf");
    EXPECT_THAT(run("inctm", from(outside / "folder.dbf")), ElementsAre("找不到檔案"));
    EXPECT_EQ(tablesIn(office.app.data.path()), before);

    EXPECT_THAT(run("inctm", from(outside / "other.dbf")), ElementsAre("匯入存檔成功!"));
    // Fields are matched by name, whatever their case or position: other.dbf has them in reverse
    // order. C0 has no memo and reads as None.
    EXPECT_EQ(readBack(office.app.data.path() / ctm.fileName(), "CTMNO CTMNAME REM"), "C0|原有|None\nC3|丙|備註丙\n");
}

TEST_F(Imports, AnOpenCustomerFormKeepsItsUnsavedEditsThroughAnImport) {
    writeTables(outside, customers);
    office.add(ctm, {customer("C1", "舊一"), customer("C2", "舊二")});
    // The customer form is modal, so the import is opened over it, as the desktop's pop-up would be.
    office.with("ctm", [&](Form& editing) {
        // These keys bring up C2 for editing, as the names at the end show: the changed name
        // stands ahead of the appended rows, where C2 was left.
        alt(editing, 'K');
        alt(editing, 'E');
        fill(editing, ctm.ctmname, "改過\t");
        // The import replaces C1 and adds rows while C2 is being edited. The open form must stay
        // in editing with the typed name still in its box.
        EXPECT_THAT(run("inctm", from(outside / "cust.dbf"), Replace), ElementsAre("匯入存檔成功!"));
        EXPECT_TRUE(editing.editing());
        EXPECT_EQ(editing.get(ctm.ctmname), "改過");
        // The No is there for a question raised by F3. The typed name is stored in spite of it, as
        // the names below show.
        office.dialogs.answers = {Answer::No};
        press(editing, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(ctm.ctmname),
                ElementsAre("改過", "新一", "新三", "新三乙", "無代號", "寬", QString("許").repeated(25)));
}

// Repeats one import with a disk fault set a step later each time, until a run ends without the
// fault having struck. After each round the table must hold either the one old row or the six new
// ones, and nothing in between.
TEST_F(Imports, AFailureAnywhereLeavesTheCustomersWhollyOldOrWhollyNew) {
    writeTables(outside, customers);
    const std::vector<Row> old{customer("C1", "舊一")};
    office.add(ctm, old);
    bool struck = true;
    int n = 1;
    for (; struck; ++n) {
        // A failing disk may raise warnings, and here they do not count as a failure of the test.
        office.app.data.onWarning = [](const FileError&) {};
        QStringList said;
        try {
            // Lives inside the try block alone, so the checks and the reset below work on a disk
            // without faults.
            FaultyDisk disk(FaultyDisk::Fault::FailOnce, n);
            office.with("inctm", [&](Form& form) {
                runIn(form, from(outside / "cust.dbf"), Replace);
                // Read after the import and before the form closes. If opening the form throws,
                // the variable keeps the true of the round before, and the loop goes on.
                struck = disk.struck();
            });
            said = office.said();
        } catch (const Error&) {
            // the form could not open
        }
        const auto codes = office.all(ctm.ctmno);
        if (codes.size() == 1) {
            // With the old row still in place, success must not have been reported. The reverse is
            // not asked: after a late failure the new rows may be stored without the message.
            EXPECT_THAT(said, testing::Not(testing::Contains("匯入存檔成功!"))) << n;
            EXPECT_EQ(office.all(ctm.ctmname), std::vector<Text>{"舊一"}) << n;
        } else {
            EXPECT_THAT(codes, ElementsAre("C1", "C3", "C3", "", "ABCDEFGHI", "C6")) << n;
            // Puts back the one old row, from which the next round has to start.
            office.app.data.zap(ctm, old);
        }
    }
    EXPECT_GT(n, 50); // the faults reached well into the save
}

// Receipts of the sales package, with fields of their own and an amount narrower than ours.
const char* const receipts = R"(
table('CASHIN.DBF',
      'ctmno C(10); datadate D; paydate D; cashdate D; checkpay N(14,4); amount N(8,2); checkno C(10); '
      'outchk N(1,0); paybank C(30); sales C(10)',
      [('C001', D(2025, 3, 31), D(2025, 4, 30), D(2025, 5, 31), 1234567.5, 0, 'K1', 0, '臺灣銀行', 's'),
       ('C002', D(2025, 3, 1), D(2025, 2, 1), D(2025, 6, 1), 10, 10, 'K2', 1, '', ''),
       ('C002', D(2025, 3, 2), D(2025, 3, 2), None, 20, 0, 'K3', 0, '', ''),
       ('C002', D(2025, 3, 3), D(2025, 3, 3), None, 30, 0, 'K3', 0, '', ''),
       ('C001', D(2025, 3, 5), D(2025, 3, 5), None, 99, 0, '', 0, '', ''),
       ('Z99', D(2025, 3, 5), D(2025, 3, 5), None, 99, 0, 'K4', 0, '', ''),
       ('C001', D(2025, 2, 28), D(2025, 2, 28), None, 99, 0, 'K5', 0, '', ''),
       ('C001', None, None, None, 99, 0, 'K6', 0, '', '')])
)";

// Of the eight receipts K1, K2 and the two K3 qualify. The others drop out for one reason each: no
// cheque number, a customer Z99 that is not stored, a date before the range, and no date at all.
TEST_F(Imports, ReceiptsOfTheRangesBecomeChequesDatedByTheirPayment) {
    makeFolders(outside / "Sales");
    writeTables(outside / "Sales", receipts);
    office.add(ctm, {customer("C001", "甲"), customer("C002", "乙")});
    const auto stored = [] {
        return std::vector{checkin.blankRow()
                               .set(checkin.checkno, "K1")
                               .set(checkin.ctmno, "C001")
                               .set(checkin.outchk, int(CheckinStatus::Cashed))
                               .set(checkin.amount, 5),
                           checkin.blankRow().set(checkin.ctmno, "C009").set(checkin.amount, 7)};
    };
    office.add(checkin, stored());
    // A folder seen from the working folder, without its last separator, in other letter cases.
    office.app.marks.put(mark::salesFolder, Text("OUTSIDE\\sales"));
    const auto inMarch = [](Form& form) {
        // Years are counted from 1911, so 1140301 is 1 March 2025. The last day belongs to the
        // range too: K1 is dated 31 March and is taken in the second run.
        fill(form, settledRange.from, "1140301");
        fill(form, settledRange.to, "1140331");
    };

    EXPECT_THAT(run("incheckin", inMarch), ElementsAre("匯入存檔成功!"));
    std::vector<Row> cheques = office.all(checkin);
    ASSERT_EQ(cheques.size(), 5u);
    EXPECT_EQ(cheques[0][checkin.outchk], int(CheckinStatus::Cashed));
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("K1", "", "K2", "K3", "K3"));
    // K2 was paid on 1 February, outside the range, and is taken all the same: the range looks at
    // datadate, while the cheque gets paydate as its date.
    EXPECT_EQ(cheques[2][checkin.datadate], Date(2025, 2, 1));
    EXPECT_EQ(cheques[2][checkin.outchk], 1);
    // The amounts come from checkpay; both K3 rows have 0 in the source's own amount field.
    EXPECT_THAT(office.all(checkin.amount), ElementsAre(Decimal(5), Decimal(7), Decimal(10), Decimal(20), Decimal(30)));

    office.app.data.zap(checkin, stored());
    EXPECT_THAT(run("incheckin", inMarch, Replace), ElementsAre("匯入存檔成功!"));
    cheques = office.all(checkin);
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("", "K1", "K2", "K3", "K3"));
    // Replacing takes over the source's row whole, so the stored status Cashed gives way to the 0
    // of the receipt.
    EXPECT_EQ(cheques[1][checkin.outchk], 0);
    EXPECT_EQ(cheques[1][checkin.amount], Decimal::parse("1234567.5"));
    EXPECT_EQ(cheques[1][checkin.datadate], Date(2025, 4, 30));
    EXPECT_EQ(cheques[1][checkin.cashdate], Date(2025, 5, 31));
    EXPECT_EQ(cheques[1][checkin.paybank], "臺灣銀行");
}

TEST_F(Imports, PaymentsNeedTheirFolderAndTheirFields) {
    office.add(sup, {sup.blankRow().set(sup.supno, "V1")});
    const auto today = [](Form&) {};
    // The test clears one obstacle at a time: first no sales folder is set, then the folder has no
    // cashout.dbf, then the table lacks a field.
    EXPECT_THAT(run("incheckout", today), ElementsAre("請至系統參數系統設定進銷存貨路徑"));
    office.app.marks.put(mark::salesFolder, Text("outside/"));
    EXPECT_THAT(run("incheckout", today),
                ElementsAre("找不到檔案(" + QString::fromStdString((outside / "cashout.dbf").string()) + ")"));
    // The table has no rows, yet the missing checkpay field is enough to refuse it.
    writeTables(outside, "table('cashout.dbf', 'supno C(10); datadate D; paydate D; checkno C(10)', [])");
    EXPECT_THAT(run("incheckout", today), ElementsAre("所選擇的匯入檔格式不正確，請確認"));
    writeTables(outside, R"(
table('cashout.dbf', 'supno C(10); datadate D; paydate D; checkpay N(12,2); checkno C(10); chksname C(40)',
      [('V1', D(2025, 3, 15), D(2025, 3, 10), 8, 'P1', '收款人'), ('V1', D(2025, 3, 16), D(2025, 3, 10), 9, 'P2', '')])
)");
    EXPECT_THAT(run("incheckout", today), ElementsAre("匯入存檔成功!"));
    const std::vector<Row> cheques = office.all(checkout);
    // P2 is dated 16 March and falls outside the range that the form opens with, while P1 of 15
    // March lies within it.
    ASSERT_EQ(cheques.size(), 1u);
    EXPECT_EQ(cheques[0][checkout.chksname], "收款人");
    EXPECT_EQ(cheques[0][checkout.datadate], Date(2025, 3, 10));
    EXPECT_EQ(cheques[0][checkout.amount], Decimal(8));
}

} // namespace
} // namespace revoz
