// Vouchers for the general ledger: its numbers, the lists of cheques, and the writing into tables of another program,
// which another program (python3-dbf) makes and another (python3-dbfread) reads back.
#include "cheques/clerk.h"
#include "exchange/rules/vouchers.h"
#include "shell/menus.h"
#include "support/faulty_disk.h"
#include "support/processes.h"

#include <QMenu>

namespace revoz {
namespace {

using Fault = FaultyDisk::Fault;

// Widths count bytes in cp950, where a Chinese character takes two, so memo C(50) holds at most 25
// of them. The widest number in these tests, 0114123101, just fills accno C(10).
constexpr const char* accShape =
    "accno C(10); accdate D; indate D; tpricea N(14,4); tpriceb N(14,4); pno N(3,0); memo C(50); gaflag C(1)";
// pricea is the debit side of a line and priceb the credit side; both are present in each row,
// with 0 on the unused side. The M field keeps its text in a separate memo file beside the table.
constexpr const char* acitemShape = "accno C(10); accdate D; line_no N(5,1); itemno C(8); pricea N(14,4); "
                                    "priceb N(14,4); memo C(50); dept C(6); note M";
// seqno keeps the last number taken in a period without its letter: after A14030001 it reads
// 14030001.
constexpr const char* seqnoShape = "seqno C(10); bkseqno C(10)";

/// Each voucher's head against its lines: "number: fault" for each that is not whole and balanced, then the count.
constexpr const char* balanceCheck = R"(
import dbfread, collections
heads = list(dbfread.DBF(sys.argv[1] + '/ACC.DBF', encoding='cp950'))
lines = collections.defaultdict(list)
for line in dbfread.DBF(sys.argv[1] + '/acitem.dbf', encoding='cp950'):
    lines[line['ACCNO']].append(line)
for head in heads:
    own = lines.pop(head['ACCNO'], [])
    if sorted(l['LINE_NO'] for l in own) != [1, 2]:
        print(head['ACCNO'] + ': lines', len(own))
    elif not head['TPRICEA'] == head['TPRICEB'] == sum(l['PRICEA'] for l in own) == sum(l['PRICEB'] for l in own):
        print(head['ACCNO'] + ': unbalanced')
print(len(heads), 'vouchers')
)";

// Gives each test a ledger folder of its own with three empty tables, and the system marks the
// exports need. Tests that need other widths or earlier rows make a table again before they run
// the export.
class Vouchers : public Clerk {
protected:
    Vouchers() {
        std::filesystem::create_directory(ledger);
        office.app.marks.put(mark::ledgerFolder, Text("ledger\\")); // in another letter case than on disk
        const char* codes[] = {"1121", "2121", "1131", "4111", "2131", "1111", "1111", "1131"};
        for (int n = 0; n < 8; ++n)
            office.app.marks.put(mark::voucherItems[n], Text(codes[n]));
        office.add(items, {items.blankRow().set(items.itemno, "1121").set(items.itemname, "應付票據")});
        // The tables differ in type and in the letter case of their names, so code that finds or
        // writes them cannot count on one spelling or one header version.
        makeTable("ACC.DBF", accShape, "db3");
        makeTable("acitem.dbf", acitemShape, "vfp");
        makeTable("seqno.dbf", seqnoShape, "db3");
    }

    /// A ledger table in one of the versions other programs write; `rows` is Python that appends to `t`.
    void makeTable(const QString& name, const QString& shape, const QString& version, const QString& rows = "") {
        // Making a table under a name already there replaces it, rows included, which the tests
        // use to start over. One arg call fills all four places in a single pass, so a "%1" inside
        // `rows` would stay as it is. The scripts use sys without importing it, so python() has to
        // supply it.
        python(QString("import dbf\nt = dbf.Table(sys.argv[1] + '/%1', '%2', dbf_type='%3', codepage='cp950')\n"
                       "t.open(dbf.READ_WRITE)\n%4\nt.close()\n")
                   .arg(name, shape, version, rows),
               ledger);
    }

    /// As python3-dbfread sees it: a line for each row, the fields separated by "|".
    std::string read(const QString& name) const {
        // _NullFlags is a hidden column of Visual FoxPro tables and would add a field to each of
        // their lines. An empty table gives an empty string, and an empty date or memo prints as
        // None.
        return python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                      "    print(*(v for k, v in r.items() if k != '_NullFlags'), sep='|')",
                      ledger / name.toStdString());
    }
    // The "--" lines keep a row of one table from passing as a row of the next; three empty tables
    // read as "--\n--\n".
    std::string ledgerRows() const {
        return read("ACC.DBF") + "--\n" + read("acitem.dbf") + "--\n" + read("seqno.dbf");
    }

    // Dated today and of supplier S1 unless a test says otherwise, so it falls into the one-day
    // lists used below.
    static Row payableCheque(const Text& number, const Text& supplier = "S1") {
        return cheque(number, checkout).set(checkout.datadate, today).set(checkout.supno, supplier);
    }

    /// Loads the list of a form, and saves it with a yes to the question.
    void loadAndSave(Form& form) {
        click(form, "loadbtn");
        // The answer has to be waiting before the click, because the question comes up while the
        // click is still being handled.
        office.dialogs.answers = {Answer::Yes};
        click(form, "savebtn");
    }

    // Member initialisers run before the constructor's body, so the path is ready when the folder
    // is created there.
    Path ledger = office.app.folder / "Ledger";
};

TEST_F(Vouchers, EachBarOfTheImportAndExportPopUpOpensItsExport) {
    QStringList opened;
    for (const char* name : {"chkoutacc", "chkinacc", "ckchoutacc", "ckchinacc"}) {
        // Closing the form from inside the handler lets the next bar be tried. The caption gets "
        // not in edit" added when the form opens without editing, so the exact comparison below
        // checks that as well.
        office.whenOpens(name, [&](Form& form) {
            opened << form.caption() + (form.editing() ? "" : " not in edit");
            click(form, "exitbtn");
        });
    }
    mmenuio(office.app, {});
    // Children are listed in the order they were added, so the last menu is the pop-up that
    // mmenuio has just made.
    QMenu& menu = *office.app.area->findChildren<QMenu*>().last();
    menu.hide();
    const QList<QAction*> bars = menu.actions();
    for (const char* bar : {"應付票據傳票轉出", "應收票據傳票轉出", "應付兌現傳票轉出", "應收兌現傳票轉出"}) {
        // The search gives an iterator to a pointer, hence the two stars. The text has to match
        // the whole caption of a bar.
        QAction& action = **std::ranges::find(bars, bar, &QAction::text);
        EXPECT_TRUE(action.isEnabled()) << bar;
        action.trigger();
    }
    EXPECT_THAT(opened, ElementsAre("應付票據傳票轉出", "應收票據傳票轉出", "應付兌現傳票轉出", "應收兌現傳票轉出"));
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Vouchers, NumbersFollowTheLedgersCounterAndSkipThoseInUse) {
    // The result is optional and may be dereferenced only under a scheme that numbers by itself;
    // scheme '1' at the end of this test gives none.
    const Numbering march = *voucherNumbering(office.app.marks, today);
    EXPECT_EQ(march.prefix + march.periodKey, "A1403"); // the Taiwan year 114
    EXPECT_EQ(getgaccno(ledger, march, NumberMode::Preview), "A14030001");
    EXPECT_EQ(read("seqno.dbf"), "") << "a preview stores nothing";
    // The same number as the preview, since the preview reserved nothing. Only taking it writes
    // the counter's row.
    EXPECT_EQ(getgaccno(ledger, march, NumberMode::Take), "A14030001");
    EXPECT_EQ(read("seqno.dbf"), "14030001|\n");

    // The numbers after the counter were entered in the ledger itself; a row of another scheme has the period's
    // beginning, but is no counter of this period.
    makeTable("seqno.dbf", seqnoShape, "db3",
              "t.append(('14020007', 'KEEP')); t.append(('1403310005', '')); t.append(('14030001', 'X'))");
    makeTable("ACC.DBF", accShape, "db3", "t.append(('A14030002',)); t.append(('A14030003',))");
    EXPECT_EQ(getgaccno(ledger, march, NumberMode::Take), "A14030005");
    EXPECT_EQ(getgaccno(ledger, march, NumberMode::Take), "A14030006");
    // The period's own row is updated in place and keeps its X, and the rows of the other period
    // and the other scheme are untouched.
    EXPECT_EQ(read("seqno.dbf"), "14020007|KEEP\n1403310005|\n14030006|X\n");

    // Years 100 to 109 begin with 0, and the calendar year numbers under the other date styles.
    const std::tuple<char, char, Date, const char*> schemes[] = {{'0', '0', {2015, 1, 31}, "A04010001"},
                                                                 {'0', '2', {2005, 12, 31}, "A05120001"},
                                                                 {'2', '0', {2025, 12, 31}, "0114123101"},
                                                                 {'3', '1', {2025, 12, 31}, "2512310001"}};
    // Each date opens a period with no counter row, so its serial starts at 1. 2015 less 1911 is
    // 104, which gives A, 04, 01 and 0001. Scheme '2' numbers by day with a two-digit serial:
    // 0114, 12, 31, 01. Scheme '3' also goes by day but with four digits: 25, 12, 31, 0001.
    // Neither of these has a letter.
    for (const auto& [scheme, dateStyle, date, number] : schemes) {
        office.app.marks.put(mark::voucherNumbering, scheme);
        office.app.marks.put(mark::dateStyle, dateStyle);
        const Numbering numbering = *voucherNumbering(office.app.marks, date);
        EXPECT_EQ(getgaccno(ledger, numbering, NumberMode::Preview), number);
        EXPECT_EQ(getgaccno(ledger, numbering, NumberMode::Take), number);
    }
    // Under this scheme the user numbers vouchers by hand, so there is no numbering to return, and
    // an export has to refuse it.
    office.app.marks.put(mark::voucherNumbering, '1');
    EXPECT_FALSE(voucherNumbering(office.app.marks, today));
}

TEST_F(Vouchers, ASerialPastItsWidthIsRefusedAndTheCounterKept) {
    const Numbering march = *voucherNumbering(office.app.marks, today);
    // The last serial is taken, or the probe steps past it.
    const std::pair<const char*, const char*> full[] = {{"14039999", ""}, {"14039998", "t.append(('A14039999',))"}};
    // After 9999 the serial would need a fifth digit. With the counter at 9998 the next serial is
    // free by the counter but used in ACC.DBF, and the step beyond it leaves the period.
    for (const auto& [counter, used] : full) {
        makeTable("seqno.dbf", seqnoShape, "db3", QString("t.append(('%1',))").arg(counter));
        makeTable("ACC.DBF", accShape, "db3", used);
        EXPECT_EQ(errorOf([&] { getgaccno(ledger, march, NumberMode::Take); }), "本期單號已用完") << counter;
        EXPECT_EQ(read("seqno.dbf"), std::string(counter) + "|\n");
    }
    // Ten digits do not go into eight.
    makeTable("seqno.dbf", "seqno C(8)", "db3");
    // For 15 March 2025 this scheme makes 0114031501, which must be refused rather than cut, as a
    // cut number would lose its serial.
    office.app.marks.put(mark::voucherNumbering, '2');
    EXPECT_THAT(errorOf([&] { getgaccno(ledger, *voucherNumbering(office.app.marks, today), NumberMode::Take); }),
                HasSubstr("欄位seqno容不下單號"));
}

TEST_F(Vouchers, TheSaveWaitsForTheCounterAndStopsWhenThePeriodIsFull) {
    office.add(checkout, {payableCheque("P1")});
    makeTable("seqno.dbf", seqnoShape, "db3", "t.append(('14039999',))");
    // A second handle stands for the ledger program at work: while it holds the file lock, the
    // export cannot take a number.
    FreeTable ledgerPackage(ledger / "seqno.dbf", FreeTable::Access::Write);
    ASSERT_TRUE(ledgerPackage.tryLockFile());
    // Runs while a message is on show. Unlocking at the retry message lets the next attempt read
    // the counter, which then turns out to be full; without it each retry would meet the same
    // lock.
    office.dialogs.meanwhile = [&](const MessageBox& box) {
        if (box.text == "目前檔案被鎖定,請重試")
            ledgerPackage.unlock();
    };
    office.with("chkoutacc", [&](Form& form) {
        loadAndSave(form);
        EXPECT_TRUE(form.control("savebtn")->widget()->isEnabled());
    });
    // The three messages are the question, the lock and the full period, in that order. The save
    // failed, so its button stays on for another try.
    EXPECT_THAT(office.said(), ElementsAre(testing::_, "目前檔案被鎖定,請重試", "本期單號已用完"));
    EXPECT_EQ(ledgerRows(), "--\n--\n14039999|\n");
}

TEST_F(Vouchers, EachExportListsItsChequesOnceInNumberOrderWithAMemo) {
    // Entered out of order, so the sorted result cannot come from the order of storage. P0 is a
    // day early and falls out of the one-day range. P1 belongs to S10, which a search for S1 must
    // not catch.
    office.add(checkout, {payableCheque("P3").set(checkout.outchk, 3), payableCheque("P1", "S10"),
                          payableCheque("P2", "S9").set(checkout.outchk, 2).set(checkout.accno, "A1"),
                          payableCheque("P0").set(checkout.datadate, today - 1)});
    // R1 has neither a date nor a cashing date, and R2 is cashed by a customer who is stored
    // twice, yet must be listed once.
    office.add(checkin, {cheque("R2").set(checkin.datadate, today).set(checkin.ctmno, "C1").set(checkin.outchk, 2),
                         cheque("R1").set(checkin.datadate, {}).set(checkin.outchk, 2).set(checkin.cashdate, {}),
                         cheque("R3").set(checkin.datadate, today)});
    struct Case {
        const char* what;
        const VoucherKind& kind;
        VoucherFilter filter;
        const char* numbers;
    };
    const Range<Date> day{today, today};
    // An empty date counts as earlier than any other. As a start it lets in everything up to the
    // end, undated cheques too; as an end it leaves nothing. The cashing kinds take only cheques
    // with outchk 2, so P3 with 3 is not among them.
    const Case cases[] = {{"every status of the day", payableVouchers, {day}, "P1 P2 P3"},
                          {"one supplier", payableVouchers, {day, "S1"}, "P3"},
                          {"one account", payableVouchers, {day, {}, "A1"}, "P2"},
                          {"cashed by their cashing day", payableCashingVouchers, {day}, "P2"},
                          {"a customer stored twice", receivableVouchers, {day}, "R2 R3"},
                          {"an empty start is the earliest", receivableVouchers, {{{}, today}}, "R1 R2 R3"},
                          {"a start without an end", receivableVouchers, {{today, {}}}, ""},
                          {"cashed, undated included", receivableCashingVouchers, {{{}, today}}, "R1 R2"}};
    for (const auto& [what, kind, filter, numbers] : cases) {
        QStringList listed;
        for (const Row& line : voucherCheques(office.app.data, office.app.marks, kind, filter)) {
            // Each cheque comes into the list already ticked for export.
            EXPECT_EQ(line[voucher::tranmk], 1);
            // Payable cheques carry their number under the same column here, so one loop reads
            // both kinds.
            listed << line[checkin.checkno].str();
        }
        EXPECT_EQ(listed.join(' '), numbers) << what;
    }

    QStringList memos;
    // The memo has 50 bytes. For P1 the text up to "廠商:" takes 31, nine characters of the name
    // bring it to 49, and a tenth would need 51. A supplier without a name, or a cheque without a
    // date, leaves its part blank but keeps the label.
    for (const auto* kind : {&payableVouchers, &receivableCashingVouchers}) {
        for (const Row& line : voucherCheques(office.app.data, office.app.marks, *kind, {{{}, today}}))
            memos << line[voucher::remnote].str();
    }
    // The supplier's long name is cut before its character that would be halved.
    EXPECT_THAT(memos, ElementsAre("票號:P0 付票日:0114.03.14 廠商:永和紙業",
                                   "票號:P1 付票日:0114.03.15 廠商:一二三四五六七八九",
                                   "票號:P2 付票日:0114.03.15 廠商:", "票號:P3 付票日:0114.03.15 廠商:永和紙業",
                                   "票號:R1 兌現日: 客戶:", "票號:R2 兌現日:0114.03.15 客戶:許田包裝"));
}

TEST_F(Vouchers, SavingWritesOneBalancedVoucherForEachTickedCheque) {
    // P2 has an amount of its own, so a voucher made from the wrong row would show in the totals.
    office.add(checkout,
               {payableCheque("P2").set(checkout.amount, "1234.5"_dec), payableCheque("P1"), payableCheque("P3")});
    // Taken before the run, to compare with the folder afterwards: a leftover work or lock file
    // would show up.
    const auto files = fileSystem().list(ledger);
    office.with("chkoutacc", [&](Form& form) {
        EXPECT_EQ(form.internalName, "chkoutacc");
        click(form, "loadbtn");
        // Moves the keyboard into the list at the memo of its first line, where the typing that
        // follows lands.
        press(form, Qt::Key_F6);
        type(form, "手寫摘要\n\n\n "); // the memo of P1, and untick P2
        office.dialogs.answers = {Answer::Yes};
        click(form, "savebtn");
        // Once saved, the button goes off so that the same list is not posted twice by a second
        // click. Clearing empties the list and allows loading again.
        EXPECT_FALSE(form.control("savebtn")->widget()->isEnabled());
        click(form, "clearbtn");
        EXPECT_TRUE(form.control("loadbtn")->widget()->isEnabled());
        EXPECT_THAT(shown(form, 0), IsEmpty());
    });
    EXPECT_THAT(office.said(), ElementsAre("是否確定無人使用會計總帳傳票資料或其相關功能", "存檔完畢!"));
    EXPECT_THAT(office.dialogs.waits, testing::Contains("應付票據資料已轉帳至會計總帳!!"));
    // The unticked P2 uses up no number, so P3 follows P1 directly as 0002.
    EXPECT_EQ(read("ACC.DBF"),
              "A14030001|2025-03-15|2025-03-15|1000.0|1000.0|1|手寫摘要|\n"
              "A14030002|2025-03-15|2025-03-15|1000.0|1000.0|1|票號:P3 付票日:0114.03.15 廠商:永和紙業|\n");
    // Two lines for each voucher: the debit item with the amount in pricea, then the credit item
    // with the same amount in priceb. The last two fields, dept and note, are left empty.
    EXPECT_EQ(read("acitem.dbf"),
              "A14030001|2025-03-15|1.0|1121|1000.0|0.0|手寫摘要||None\n"
              "A14030001|2025-03-15|2.0|2121|0.0|1000.0|手寫摘要||None\n"
              "A14030002|2025-03-15|1.0|1121|1000.0|0.0|票號:P3 付票日:0114.03.15 廠商:永和紙業||None\n"
              "A14030002|2025-03-15|2.0|2121|0.0|1000.0|票號:P3 付票日:0114.03.15 廠商:永和紙業||None\n");
    EXPECT_EQ(python(balanceCheck, ledger), "2 vouchers\n");
    EXPECT_EQ(fileSystem().list(ledger), files) << "no file of ours beside the ledger's";

    // A second run posts again, with new numbers; the typed date numbers every voucher from its own period.
    office.with("chkoutacc", [&](Form& form) {
        // With the dating by cheque switched off, the typed day goes on every voucher. April has
        // no counter row yet, so it starts at A14040001 while March stays at 14030002.
        form.set(DateField("voucherday"), Date(2025, 4, 30));
        form.set(FlagField("bychequedate"), false);
        loadAndSave(form);
    });
    EXPECT_THAT(read("ACC.DBF"), HasSubstr("A14040001|2025-04-30|"));
    // Two from the first run and three from this one: the earlier export does not keep a cheque
    // off the list, and the unticking of P2 was not stored.
    EXPECT_EQ(python(balanceCheck, ledger), "5 vouchers\n");
    EXPECT_EQ(read("seqno.dbf"), "14030002|\n14040003|\n");
}

TEST_F(Vouchers, ARefusedSaveWritesNothing) {
    office.add(checkout, {payableCheque("P1")});
    office.add(checkin, {cheque("R1").set(checkin.outchk, 2).set(checkin.cashdate, {})});
    // `before` runs on the open form ahead of loading and may be empty. `said` is what the user is
    // told besides the question, joined by "/". `saveStaysOn` tells whether the user can correct
    // something and save again.
    struct Case {
        const char* what;
        const char* form;
        std::function<void(Office&, Form&)> before;
        Answer sure;
        QString said;
        bool saveStaysOn;
    };
    // Copies its arguments into the returned function, which is called long after `put` has ended.
    const auto put = [](Mark place, const char* value) {
        return [=](Office& office, Form&) { office.app.marks.put(place, Text(value)); };
    };
    const auto ranFrom = [](Date start) {
        return [=](Office&, Form& form) { form.set(DateField("fromdate"), start); };
    };
    // An item code of all zeros counts as not set. The undated cheque R1 gets into its list only
    // because the start is emptied, and then has no date for its voucher. A start of tomorrow
    // gives an empty list, so loading and saving each have their message, and the button goes off.
    const Case cases[] = {
        {"not sure", "chkoutacc", {}, Answer::No, "", true},
        {"no debit item", "chkoutacc", put(mark::voucherItems[0], "00000000"), Answer::Yes,
         "請至系統參數中設定借方科目及貸方科目", true},
        {"no ledger", "chkoutacc", put(mark::ledgerFolder, ""), Answer::Yes, "請至系統參數系統設定會計總帳路徑", true},
        {"no typed date", "chkoutacc", [](Office&, Form& form) { form.set(FlagField("bychequedate"), false); },
         Answer::Yes, "請輸入傳票日期", true},
        {"an undated cheque", "ckchinacc", ranFrom({}), Answer::Yes, "請輸入傳票日期", true},
        {"typed numbers", "chkoutacc", put(mark::voucherNumbering, "1"), Answer::Yes,
         "傳票編號不可自行輸入,請至系統參數重新設定", false},
        {"nothing to write", "chkoutacc", ranFrom(today + 1), Answer::Yes, "無此資料/存檔完畢!", false}};
    const std::string before = ledgerRows();
    for (const Case& one : cases) {
        // The cases change these marks, so each starts from good values; otherwise one refusal
        // would carry over into the next case.
        office.app.marks.put(mark::voucherNumbering, '0');
        office.app.marks.put(mark::ledgerFolder, Text("ledger"));
        office.app.marks.put(mark::voucherItems[0], Text("1121"));
        office.with(one.form, [&](Form& form) {
            if (one.before)
                one.before(office, form);
            click(form, "loadbtn");
            office.dialogs.answers = {one.sure};
            click(form, "savebtn");
            EXPECT_EQ(form.control("savebtn")->widget()->isEnabled(), one.saveStaysOn) << one.what;
        });
        QStringList messages = office.said();
        messages.removeAll("是否確定無人使用會計總帳傳票資料或其相關功能");
        EXPECT_EQ(messages.join('/'), one.said) << one.what;
        EXPECT_EQ(ledgerRows(), before) << one.what;
    }
}

TEST_F(Vouchers, LedgerTablesThatCannotTakeTheVouchersFailTheRunBeforeANumberIsTaken) {
    // Nine characters with the point, one more than the N(8,2) of the case below can hold, while
    // N(14,4) has room.
    office.add(checkout, {payableCheque("P1").set(checkout.amount, "123456.78"_dec)});
    struct Case {
        const char* what;
        const char* table;
        const char* shape;
        const char* cause;
    };
    // Each shape spoils one thing. Nine characters of A14030001 do not fit C(8), the four of 1121
    // do not fit C(3), and the counter's eight do not fit C(6). An empty shape means that the
    // table is removed.
    const Case cases[] = {{"no field for the item", "acitem.dbf",
                           "accno C(10); accdate D; line_no N(5,1); pricea N(14,4); "
                           "priceb N(14,4); memo C(50)",
                           "找不到欄位itemno"},
                          {"a number that would be cut", "ACC.DBF",
                           "accno C(8); accdate D; indate D; tpricea N(14,4); "
                           "tpriceb N(14,4); pno N(3,0); memo C(50)",
                           "欄位accno容不下A1403"},
                          {"an item code that would be cut", "acitem.dbf",
                           "accno C(10); accdate D; line_no N(5,1); itemno C(3); pricea N(14,4); "
                           "priceb N(14,4); memo C(50)",
                           "欄位itemno容不下1121"},
                          {"an amount too wide", "ACC.DBF",
                           "accno C(10); accdate D; indate D; tpricea N(8,2); tpriceb N(8,2); "
                           "pno N(3,0); memo C(50)",
                           "數值超出欄位範圍"},
                          {"a counter field too narrow", "seqno.dbf", "seqno C(6)", "欄位seqno容不下單號"},
                          {"no counter table", "seqno.dbf", "", "找不到檔案"}};
    for (const Case& one : cases) {
        // All three tables are made afresh because the last case spoilt one. The counter and a
        // head already stand at 0001, so a number taken too early would change what is read back.
        makeTable("ACC.DBF", accShape, "db3", "t.append(('A14030001', None, None, 5, 5))");
        makeTable("acitem.dbf", acitemShape, "vfp");
        makeTable("seqno.dbf", seqnoShape, "db3", "t.append(('14030001',))");
        if (one.shape[0])
            makeTable(one.table, one.shape, "db3");
        else
            std::filesystem::remove(ledger / one.table);
        // Without the counter table there is nothing to read back, so that case checks only the
        // message.
        const std::string before = one.shape[0] ? ledgerRows() : "";
        office.with("chkoutacc", [&](Form& form) {
            loadAndSave(form);
            EXPECT_TRUE(form.control("savebtn")->widget()->isEnabled()) << one.what;
        });
        // The question comes first and the failure second. value() gives an empty text when there
        // is no second message, so the check fails instead of stopping the program.
        const QStringList said = office.said();
        EXPECT_THAT(said.value(1).toStdString(), testing::StartsWith("存檔不成功,請重存!")) << one.what;
        EXPECT_THAT(said.value(1).toStdString(), HasSubstr(one.cause)) << one.what;
        if (one.shape[0]) {
            EXPECT_EQ(ledgerRows(), before) << one.what;
        }
    }
}

TEST_F(Vouchers, MemosAreCutAndAmountsRoundedToTheLedgersOwnFields) {
    // Half a cent over: the head's two decimals round it up to 1000.01, and the lines must take
    // the same amount although their four decimals could hold 1000.005.
    office.add(checkout, {payableCheque("P1", "S10").set(checkout.amount, "1000.005"_dec)});
    // Up to the blank before "廠商:" the memo has 26 bytes, so the 27th would be half a character.
    // It is dropped, and the reader strips the blank.
    makeTable("ACC.DBF", "accno C(12); accdate D; indate D; tpricea N(12,2); tpriceb N(12,2); pno N(3,0); memo C(27)",
              "db3");
    makeTable("acitem.dbf",
              "accno C(10); accdate D; line_no N(5,1); itemno C(8); pricea N(14,4); priceb N(14,4); memo M", "vfp");
    office.with("chkoutacc", [&](Form& form) { loadAndSave(form); });
    // The memo field ends in the middle of 廠.
    EXPECT_THAT(read("ACC.DBF"), HasSubstr("|1000.01|1000.01|1|票號:P1 付票日:0114.03.15\n"));
    EXPECT_THAT(read("acitem.dbf"), HasSubstr("|1121|1000.01|0.0|票號:P1 付票日:0114.03.15 廠商:一二三四五六七八九\n"));
    EXPECT_EQ(python(balanceCheck, ledger), "1 vouchers\n") << "the head's decimals hold for the lines too";
}

TEST_F(Vouchers, AnIndexOfTheLedgersIsLeftAloneAndTheUserToldToRebuildIt) {
    office.add(checkout, {payableCheque("P1")});
    std::filesystem::copy_file(ledger / "acitem.dbf", ledger / "acitem.cdx");
    // Byte 28 of the header holds the table's flags, and bit 1 says that an index file belongs to
    // it. The other bits are kept, since one of them marks the memo file.
    python("f = open(sys.argv[1], 'r+b'); f.seek(28); flags = f.read(1)[0]; f.seek(28); f.write(bytes([flags | 1]))",
           ledger / "acitem.dbf");
    const std::string index = python("print(open(sys.argv[1], 'rb').read().hex())", ledger / "acitem.cdx");
    // New rows are not in the index afterwards, which is why the user is told to rebuild it in the
    // ledger program.
    office.with("chkoutacc", [&](Form& form) { loadAndSave(form); });
    EXPECT_THAT(office.said(), ElementsAre(testing::_, "存檔完畢!", "請至會計總帳系統重整索引"));
    EXPECT_EQ(python("print(open(sys.argv[1], 'rb').read()[28] & 1)", ledger / "acitem.dbf"), "1\n");
    EXPECT_EQ(python("print(open(sys.argv[1], 'rb').read().hex())", ledger / "acitem.cdx"), index);
    EXPECT_EQ(python(balanceCheck, ledger), "1 vouchers\n");
}

TEST_F(Vouchers, TwoWorkstationsExportingAtOnceGetDifferentNumbers) {
    for (int n = 0; n < 15; ++n)
        office.add(checkout, {payableCheque(Text(QString("P%1").arg(n, 2, 10, QChar('0'))))});
    // List and marks are read before the processes start, so the two runs share nothing but the
    // ledger's files.
    const std::vector<Row> cheques =
        voucherCheques(office.app.data, office.app.marks, payableVouchers, {{today, today}}).rows();
    const Marks marks = office.app.marks;
    const auto results = inProcesses(2, [&](int) {
        const VoucherRun run{.debit = "1121", .credit = "2121", .today = today};
        return exportVouchers(ledger, marks, payableVouchers, cheques, run).vouchers;
    });
    // Each process posts all 15 cheques, so neither gave up on finding the tables locked by the
    // other.
    EXPECT_THAT(results, ElementsAre(15, 15));
    EXPECT_EQ(python(balanceCheck, ledger), "30 vouchers\n");
    // A set drops duplicates, so 30 different numbers for 30 heads means that none was given
    // twice. The counter at 0030 shows that none was skipped either.
    EXPECT_EQ(python("import dbfread\nprint(len({r['ACCNO'] for r in dbfread.DBF(sys.argv[1])}))", ledger / "ACC.DBF"),
              "30\n");
    EXPECT_EQ(read("seqno.dbf"), "14030030|\n");
}

/// A run of two vouchers, with the disk failing at each call in turn.
class VoucherFaults : public Vouchers {
protected:
    VoucherFaults() {
        office.add(checkout, {payableCheque("P1"), payableCheque("P2")});
        // Listed once, before any fault is set, so that the failing calls are those of the export
        // alone.
        cheques = voucherCheques(office.app.data, office.app.marks, payableVouchers, {{today, today}}).rows();
        reset();
    }

    /// One voucher, which was entered in the ledger.
    void reset() {
        makeTable("ACC.DBF", accShape, "db3", "t.append(('A14020001', None, None, 5, 5))");
        makeTable("acitem.dbf", acitemShape, "vfp",
                  "t.append(('A14020001', None, 1, '1121', 5, 0, '舊的', '', '備註'))\n"
                  "t.append(('A14020001', None, 2, '2121', 0, 5, '舊的', '', ''))");
    }

    /// 1 when it wrote the vouchers, 0 when it failed, 2 when the fault never came.
    int run(Fault fault, int nth) {
        // Needs a name: the fault is in force for as long as this object lives, which covers the
        // export and the question whether it struck.
        const FaultyDisk disk(fault, nth);
        const VoucherRun run{.debit = "1121", .credit = "2121", .today = today};
        const bool written = errorOf([&] { exportVouchers(ledger, marks, payableVouchers, cheques, run); }).empty();
        // A run can be struck and still write everything, when the failing call is one it can do
        // without; hence three results and not two.
        return disk.struck() ? written : 2;
    }

    // Leaves out the counter, which may have moved on in a run that failed later.
    std::string voucherRows() { return read("ACC.DBF") + read("acitem.dbf"); }

    std::vector<Row> cheques;
    const Marks marks = office.app.marks;
};

TEST_F(VoucherFaults, AFailedWriteLeavesTheLedgersRowsAsTheyWere) {
    const std::string before = voucherRows();
    int outcome = 0;
    // Moves the fault one call further each time until a run ends before reaching it, so every
    // disk call of the export has failed once.
    for (int nth = 1; outcome != 2; ++nth) {
        outcome = run(Fault::FailOnce, nth);
        const std::string found = voucherRows();
        // A failed run must restore the rows exactly. Any other result means both vouchers are in,
        // which with the old one makes three.
        if (outcome == 0)
            EXPECT_EQ(found, before) << "call " << nth;
        else
            EXPECT_EQ(python(balanceCheck, ledger), "3 vouchers\n") << "call " << nth;
        reset();
        if (HasFailure())
            break;
    }
}

TEST_F(VoucherFaults, AKillOrAPowerCutLeavesNoHeadWithoutItsLines) {
    for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
        int nth = 1, outcome = 0;
        // The run goes in a child process because the fault ends the process that meets it. The
        // loop stops at the first run that is not killed.
        for (; (outcome = Child([&] { return run(fault, nth); }).wait()) == Child::killed; ++nth) {
            // A reader that goes by the end mark can see some of the new heads before they are counted.
            EXPECT_THAT(python(balanceCheck, ledger), testing::MatchesRegex("[1-3] vouchers\n")) << "call " << nth;
            reset();
            if (HasFailure())
                return;
        }
        // Ending with 2 means the fault was never reached; a 0 or 1 would be a run that was struck
        // but lived on.
        EXPECT_EQ(outcome, 2) << "the run ends after " << nth - 1 << " calls";
    }
}

} // namespace
} // namespace revoz
