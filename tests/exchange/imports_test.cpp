// The five imports, at their forms, from tables that another program wrote.
#include "platform/os/files.h"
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

const TextField fileBox("filename", 254);
const NumberField duplicatesBox("duplicate", 1);
const RangeFields<Date> settledRange{DateField("bdatadate"), DateField("edatadate")};

/// Writes tables the way another program does. `tables` is Python: table(name, fields, rows, dbf_type, deleted).
void writeTables(const Path& folder, const std::string& tables) {
    python(QString::fromStdString(R"(
import dbf, datetime
D = datetime.date
def table(name, fields, rows, kind='db3', deleted=()):
    t = dbf.Table(sys.argv[1] + '/' + name, fields, dbf_type=kind, codepage='cp950')
    t.open(dbf.READ_WRITE)
    for row in rows: t.append(row)
    for index in deleted: dbf.delete(t[index])
    t.close()
)" + tables),
           folder);
}

/// Every file of a folder with its bytes.
std::map<Path, std::string> contentsOf(const Path& folder) {
    std::map<Path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename()] = readFile(entry.path());
    return files;
}

Row customer(const Text& code, const Text& name) {
    return ctm.blankRow().set(ctm.ctmno, code).set(ctm.ctmname, name);
}

class Imports : public testing::Test {
protected:
    Imports() { makeFolders(outside); }

    enum Option { Keep, Replace };

    /// Runs an import form as a clerk does; `prepare` fills its boxes. Returns what it said.
    QStringList run(const QString& name, const std::function<void(Form&)>& prepare, Option duplicates = Keep) {
        office.with(name, [&](Form& form) { runIn(form, prepare, duplicates); });
        return office.said().mid(1); // after the question whether anybody else is in
    }

    void runIn(Form& form, const std::function<void(Form&)>& prepare, Option duplicates = Keep) {
        prepare(form);
        QTest::mouseClick(form.editor(duplicatesBox).widget(), Qt::LeftButton, {}, {10, 10});
        if (duplicates == Replace)
            press(form, Qt::Key_Right);
        office.dialogs.answers = {Answer::Yes};
        click(form, "runbtn");
    }

    /// Types the path of a file into the customer import's box.
    static std::function<void(Form&)> from(const Path& file) {
        return [file](Form& form) { fill(form, fileBox, QString::fromStdString(file.string())); };
    }

    Office office;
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
    office.with("insup", [](Form& form) { EXPECT_EQ(form.get(fileBox), "D:\\PKG\\"); });
    office.with("initems", [](Form& form) { EXPECT_EQ(form.get(fileBox), "C:\\TEMP\\"); });
    office.with("inctm", [&](Form& form) {
        office.dialogs.files = {outside / "a.dbf"};
        click(form, "browbtn");
        EXPECT_EQ(form.get(fileBox).str().toStdString(), (outside / "a.dbf").string());
        click(form, "browbtn");
        EXPECT_EQ(form.get(fileBox), "");
    });
}

// An old dBASE table with more fields than ours, a code wider than ours, and a deleted row.
const char* const customers = R"(
table('CUST.DBF', 'ctmno C(12); ctmname C(60); extra N(3,0); shortname C(10)',
      [('C1', '新一', 1, '一'), ('C3', '新三', 3, ''), ('C3', '新三乙', 3, ''), ('', '無代號', 0, ''),
       ('C4', '已刪', 4, ''), ('ABCDEFGHI許', '寬', 5, ''), ('C6', '許' * 30, 6, '')], deleted=[4])
)";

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
    EXPECT_EQ(stored[0][items.itemname], QString("現金").repeated(10));
    EXPECT_EQ(stored[0][items.remaina], Decimal::parse("1.01"));
    EXPECT_EQ(stored[0][items.remainb], Decimal::parse("-2.01"));
    EXPECT_EQ(stored[1][items.remaina], Decimal(0));

    EXPECT_THAT(run("inctm", from(outside / "ctm.dbf")), ElementsAre("匯入存檔成功!"));
    const Row converted = office.all(ctm).at(0);
    EXPECT_EQ(converted[ctm.rem], "長備註");
    EXPECT_EQ(converted[ctm.datadate], Date(2024, 2, 29));
    EXPECT_EQ(converted[ctm.debt], Decimal::parse("-1.001"));

    for (const char* unfit : {"big.dbf", "wrong.dbf"}) {
        EXPECT_THAT(run("inctm", from(outside / unfit)), ElementsAre("所選擇的匯入檔格式不正確，請確認"));
        EXPECT_EQ(office.all(ctm).size(), 1u);
    }
}

TEST_F(Imports, ASourceThatCannotBeReadSaysWhyAndTheFormStaysUsable) {
    writeTables(outside, customers + std::string("table('nocode.dbf', 'ctmname C(10)', [('x',)])"));
    const Path good = outside / "CUST.DBF";
    const std::string bytes = readFile(good);
    replaceFile(outside / "cut.dbf", bytes.substr(0, bytes.size() - 200));
    replaceFile(outside / "text.dbf", "no table");
    office.add(ctm, {customer("C1", "舊一")});
    office.app.data.onWarning = [](const FileError& error) { FAIL() << error.what(); };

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
        FreeTable colleague(good, FreeTable::Access::Write);
        EXPECT_THAT(says(good), ElementsAre("檔案使用中(CUST.DBF)"));
    }
    const Path own = office.app.data.path() / ctm.fileName();
    EXPECT_THAT(says(own), ElementsAre("檔案使用中(" + QString::fromStdString(ctm.fileName()) + ")"));
    EXPECT_THAT(office.all(ctm.ctmno), ElementsAre("C1"));

    EXPECT_THAT(says(good), ElementsAre("匯入存檔成功!"));
    EXPECT_EQ(office.all(ctm).size(), 6u);
    EXPECT_THAT(contentsOf(outside).size(), 4u);
}

TEST_F(Imports, AnOpenCustomerFormKeepsItsUnsavedEditsThroughAnImport) {
    writeTables(outside, customers);
    office.add(ctm, {customer("C1", "舊一"), customer("C2", "舊二")});
    // The customer form is modal, so the import is opened over it, as the desktop's pop-up would be.
    office.with("ctm", [&](Form& editing) {
        alt(editing, 'K');
        alt(editing, 'E');
        fill(editing, ctm.ctmname, "改過\t");
        EXPECT_THAT(run("inctm", from(outside / "cust.dbf"), Replace), ElementsAre("匯入存檔成功!"));
        EXPECT_TRUE(editing.editing());
        EXPECT_EQ(editing.get(ctm.ctmname), "改過");
        office.dialogs.answers = {Answer::No};
        press(editing, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(ctm.ctmname),
                ElementsAre("改過", "新一", "新三", "新三乙", "無代號", "寬", QString("許").repeated(25)));
}

TEST_F(Imports, AFailureAnywhereLeavesTheCustomersWhollyOldOrWhollyNew) {
    writeTables(outside, customers);
    const std::vector<Row> old{customer("C1", "舊一")};
    office.add(ctm, old);
    bool struck = true;
    int n = 1;
    for (; struck; ++n) {
        office.app.data.onWarning = [](const FileError&) {};
        QStringList said;
        try {
            FaultyDisk disk(FaultyDisk::Fault::FailOnce, n);
            office.with("inctm", [&](Form& form) {
                runIn(form, from(outside / "cust.dbf"), Replace);
                struck = disk.struck();
            });
            said = office.said();
        } catch (const Error&) {
            // the form could not open
        }
        const auto codes = office.all(ctm.ctmno);
        if (codes.size() == 1) {
            EXPECT_THAT(said, testing::Not(testing::Contains("匯入存檔成功!"))) << n;
            EXPECT_EQ(office.all(ctm.ctmname), std::vector<Text>{"舊一"}) << n;
        } else {
            EXPECT_THAT(codes, ElementsAre("C1", "C3", "C3", "", "ABCDEFGHI", "C6")) << n;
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
        fill(form, settledRange.from, "1140301");
        fill(form, settledRange.to, "1140331");
    };

    EXPECT_THAT(run("incheckin", inMarch), ElementsAre("匯入存檔成功!"));
    std::vector<Row> cheques = office.all(checkin);
    ASSERT_EQ(cheques.size(), 5u);
    EXPECT_EQ(cheques[0][checkin.outchk], int(CheckinStatus::Cashed));
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("K1", "", "K2", "K3", "K3"));
    EXPECT_EQ(cheques[2][checkin.datadate], Date(2025, 2, 1));
    EXPECT_EQ(cheques[2][checkin.outchk], 1);
    EXPECT_THAT(office.all(checkin.amount), ElementsAre(Decimal(5), Decimal(7), Decimal(10), Decimal(20), Decimal(30)));

    office.app.data.zap(checkin, stored());
    EXPECT_THAT(run("incheckin", inMarch, Replace), ElementsAre("匯入存檔成功!"));
    cheques = office.all(checkin);
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("", "K1", "K2", "K3", "K3"));
    EXPECT_EQ(cheques[1][checkin.outchk], 0);
    EXPECT_EQ(cheques[1][checkin.amount], Decimal::parse("1234567.5"));
    EXPECT_EQ(cheques[1][checkin.datadate], Date(2025, 4, 30));
    EXPECT_EQ(cheques[1][checkin.cashdate], Date(2025, 5, 31));
    EXPECT_EQ(cheques[1][checkin.paybank], "臺灣銀行");
}

TEST_F(Imports, PaymentsNeedTheirFolderAndTheirFields) {
    office.add(sup, {sup.blankRow().set(sup.supno, "V1")});
    const auto today = [](Form&) {};
    EXPECT_THAT(run("incheckout", today), ElementsAre("請至系統參數系統設定進銷存貨路徑"));
    office.app.marks.put(mark::salesFolder, Text("outside/"));
    EXPECT_THAT(run("incheckout", today), ElementsAre("找不到檔案"));
    writeTables(outside, "table('cashout.dbf', 'supno C(10); datadate D; paydate D; checkno C(10)', [])");
    EXPECT_THAT(run("incheckout", today), ElementsAre("所選擇的匯入檔格式不正確，請確認"));
    writeTables(outside, R"(
table('cashout.dbf', 'supno C(10); datadate D; paydate D; checkpay N(12,2); checkno C(10); chksname C(40)',
      [('V1', D(2025, 3, 15), D(2025, 3, 10), 8, 'P1', '收款人'), ('V1', D(2025, 3, 16), D(2025, 3, 10), 9, 'P2', '')])
)");
    EXPECT_THAT(run("incheckout", today), ElementsAre("匯入存檔成功!"));
    const std::vector<Row> cheques = office.all(checkout);
    ASSERT_EQ(cheques.size(), 1u);
    EXPECT_EQ(cheques[0][checkout.chksname], "收款人");
    EXPECT_EQ(cheques[0][checkout.datadate], Date(2025, 3, 10));
    EXPECT_EQ(cheques[0][checkout.amount], Decimal(8));
}

} // namespace
} // namespace revoz
