// Phrases, accounts, banks, companies and accounting items, at the real forms.
#include "masterdata/paying_bank.h"
#include "platform/banded/pdf.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// The debit balance goes into remaina and the credit balance into remainb.
Row item(const Text& code, const Text& name, Decimal debit, Decimal credit = 0) {
    Row row = items.blankRow();
    return row.set(items.itemno, code).set(items.itemname, name).set(items.remaina, debit).set(items.remainb, credit);
}

TEST(Phrases, AreNumberedByPositionAndOfferedWhateverTheBoxHolds) {
    Office office;
    office.with("phrase", [](Form& form) {
        alt(form, 'E');
        press(form, Qt::Key_F6);
        type(form, "\n謝謝\n\n再見\n");
        press(form, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(phrase.phraseno), ElementsAre("00001", "00002"));
    // Opens the lookup at the given text and takes the row the cursor starts on. A known number
    // starts at its own row, while text that is no phrase number starts at the first row.
    const auto firstFrom = [&](const Text& start) {
        return office.with("seekphra", {.given = LookupStart{start}}, [](Form& list) { type(list, "\n"); });
    };
    EXPECT_EQ(firstFrom("00002"), Text("再見"));
    EXPECT_EQ(firstFrom("已有文字"), Text("謝謝"));
}

TEST(Currencies, TabOutOfTheLastCellStartsANewLineWhereTypingGoes) {
    Office office;
    office.with("curtype", [](Form& form) {
        alt(form, 'E');
        press(form, Qt::Key_F6);
        // SD and 2 are completed afterwards: Home and 3 make the rate 32, and Backtab, Home and U
        // make the code USD. This shows that typing inserts at the cursor in cells that are
        // returned to.
        type(form, "SD\t2");
        press(form, Qt::Key_Home);
        type(form, "3");
        press(form, Qt::Key_Backtab);
        press(form, Qt::Key_Home);
        type(form, "U\t\t美元\t0301");
        press(form, Qt::Key_Home);
        // The date cell holds 0301, and 114 goes in front. Year 114 of the Republic of China
        // calendar is 114 + 1911 = 2025, hence the first of March 2025. The Tab leaves the last
        // cell and opens the line that JPY is typed into.
        type(form, "114\t");
        type(form, "JPY\t0.22\t日圓");
        press(form, Qt::Key_F3);
    });
    EXPECT_THAT(office.said(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(office.all(currency.exrate), ElementsAre(32, "0.22"_dec));
    EXPECT_THAT(office.all(currency.curtype), ElementsAre("USD", "JPY"));
    EXPECT_THAT(office.all(currency.curname), ElementsAre("美元", "日圓"));
    EXPECT_THAT(office.all(currency.datadate), ElementsAre(Date(2025, 3, 1), Date()));
}

// The new account has rate 0, so choosing USD fills in 32. Choosing EUR then changes the currency
// but leaves 32 standing, although the currency table says 35.
TEST(Accounts, OnlyAZeroRateFollowsTheCurrencyAndAStaleBalanceIsNeverSaved) {
    Office office;
    office.add(currency, {currency.blankRow().set(currency.curtype, "USD").set(currency.exrate, 32),
                          currency.blankRow().set(currency.curtype, "EUR").set(currency.exrate, 35)});
    office.add(account, {account.blankRow().set(account.accno, "A")});
    office.with("account", [&](Form& form) {
        alt(form, 'E');
        fill(form, account.curtype, "USD\n");
        fill(form, account.curtype, "EUR\n");
        EXPECT_EQ(form.get(account.curtype), "EUR");
        EXPECT_EQ(form.get(account.exrate), 32);
        const RowId id = office.all(account)[0].id();
        // Changes the record behind the open form, whose copy still has the old cash. The save
        // must be refused, or it would put the old balance back over the 500.
        office.app.data.write(
            [&](Transaction& db) { db.update(account, id, [](Row& row) { row.set(account.cash, 500); }); });
        press(form, Qt::Key_F3);
    });
    // Asking by value(0) gives an empty text when no message came, so the check fails instead of
    // running past the end of the list.
    EXPECT_TRUE(office.said().value(0).startsWith("存檔不成功"));
    EXPECT_THAT(office.all(account.cash), ElementsAre(500));
}

TEST(Banks, ThePayingBankIsTheFoundNameOrElseTheTypedOne) {
    Office office;
    office.add(tbank, {tbank.blankRow().set(tbank.bankno, "1234567890").set(tbank.bankname, "青山B分行"),
                       tbank.blankRow().set(tbank.bankno, "2").set(tbank.bankname, "青山A分行")});
    // The returned name depends on the keys typed into the query; the handler is set first because
    // pickPayingBank opens that window itself.
    const auto picked = [&](const QString& keys) {
        office.whenOpens("tbanksfmt", [&](Form& query) { type(query, keys); });
        return pickPayingBank(office.app);
    };
    // The number decides over the name: it belongs to the B branch, although A in the name box
    // would find the other one. The two characters beyond the ten of the number do no harm.
    EXPECT_EQ(picked("1234567890XX\nA\n\n"), "青山B分行");
    EXPECT_EQ(picked("\nA\n\n"), "青山A分行");
    // No bank matches, so the typed name itself is the result, and without a message, as the last
    // check confirms.
    EXPECT_EQ(picked("\n郵局\n\n"), "郵局");
    EXPECT_EQ(picked(""), "");
    // 青山 matches both branches, so a list opens. Its first row is the A branch, though B was added
    // first.
    office.whenOpens("looktbank", [](Form& list) { type(list, "\n"); });
    EXPECT_EQ(picked("\n青山\n\n"), "青山A分行");
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST(Companies, BothInvoiceSettingsAreRequiredAndAQuitQueryStaysPut) {
    Office office;
    office.add(company, {company.blankRow().set(company.titleno, "01")});
    office.with("company", [&](Form& form) {
        alt(form, 'A');
        type(form, "02\n");
        // Sets just one of the two settings, so the first save is refused. The same record can be
        // saved once chkrpno is set too.
        form.set(company.recpform, 1);
        press(form, Qt::Key_F3);
        EXPECT_THAT(office.said(), ElementsAre("發票格式 或 檢查碼 沒有選擇，請先選擇"));
        form.set(company.chkrpno, 3);
        press(form, Qt::Key_F3);
        // Escape leaves the query without a result, and the form has to stay on company 02.
        office.whenOpens("companysfmt", [](Form& query) { press(query, Qt::Key_Escape); });
        alt(form, 'R');
        EXPECT_EQ(form.get(company.titleno), "02");
    });
    EXPECT_THAT(office.all(company.chkrpno), ElementsAre(0, 3));
}

// Codes are typed without the dash and stored with it after the fourth digit: 2101001 becomes
// 2101-001. The copy takes the name 現金 but not the balance of 100, and 1101-002 gets kind 11, its
// first two digits.
TEST(Items, NewRowsGetDefaultsAndACopyNeedsItsOwnCodeAndHasNoBalance) {
    Office office;
    office.add(items, {item("1101-", "現金", 100)});
    Form& form = office.open("items");
    alt(form, 'E');
    press(form, Qt::Key_F6);
    press(form, Qt::Key_D, Qt::ControlModifier);
    // Enter confirms the code that came with the copy. It is already taken, so the message appears
    // and another code has to be typed.
    type(form, "\n");
    EXPECT_THAT(office.said(), ElementsAre("此科目已建立"));
    // The * is refused with a message and does not reach the table, where that row's sign stays
    // blank; the - of the second code is accepted and stored.
    type(form, "2101001\n\n*\n\n1101002\n\n-\n\n");
    EXPECT_THAT(office.said(), ElementsAre("請以 + 或空白表示借方科目,以 - 表示貸方科目"));
    alt(form, 'S');
    EXPECT_THAT(office.all(items.itemno), ElementsAre("1101-", "2101-001", "1101-002"));
    EXPECT_THAT(office.all(items.remaina), ElementsAre(100, 0, 0));
    EXPECT_THAT(office.all(items.short_), ElementsAre("", "", "-"));
    EXPECT_EQ(office.all(items.itemname).back(), "現金");
    EXPECT_EQ(office.all(items.kindno).back(), "11");
}

TEST(Items, TheListLeavesOutEvenBalancesAndPrintsAtItsOwnDecimals) {
    Office office;
    // The second item has 100 on both sides and is left out. The other two add up to 1200.5 + 34 =
    // 1234.5, which two decimals print as 1,234.50.
    office.add(items, {item("1101-001", "", "1200.5"_dec), item("1101-002", "", 100, 100), item("1101-003", "", 34)});
    office.app.marks.put(mark::itemReportDecimals, '2');
    const Path pdf = office.app.folder / "items.pdf";
    office.with("pitems", [&](Form& form) {
        banded::writePdf(pagesOf(office.app, dynamic_cast<ReportForm&>(form).reports().at(0)), pdf);
    });
    // The text is read back from the finished PDF, so the check covers the layout as well as the
    // numbers; the last dash sends the text to standard output.
    const std::string text = outputOf("pdftotext", {"-layout", pdf.c_str(), "-"});
    EXPECT_THAT(text, HasSubstr("1,234.50"));
    EXPECT_THAT(text, testing::Not(HasSubstr("1101-002")));
}

} // namespace
} // namespace revoz
