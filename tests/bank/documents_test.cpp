// The deposit and withdrawal form: keyed in, saved and deleted as a clerk does it, against other workstations.
#include "bank/rules/documents.h"
#include "framework/rules/record_logic.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

#include "framework/controls/grid_view.h"

#include <QTest>

namespace revoz {
namespace {

/// Two accounts: A1 with a typed balance of 50, and A2.
void addAccounts(Office& office) {
    // A2 gets no balance here and reads as 0, so the tests start from 50 and 0.
    office.add(account, {account.blankRow()
                             .set(account.accno, "A1")
                             .set(account.bkaccno, "111-222")
                             .set(account.baabbr, "青山")
                             .set(account.cash, 50),
                         account.blankRow().set(account.accno, "A2").set(account.baabbr, "白河")});
}

/// A stored document of one line.
void store(Office& office, const Text& number, const Text& code, Decimal in, Decimal out = 0) {
    office.app.data.write([&](Transaction& db) {
        // Goes through the real save rather than adding rows, so the balance moves with the
        // document: 500 in on A1 takes it from 50 to 550.
        saveBankDocument(db, office.app,
                         {bankio.blankRow().set(bankio.tradeno, number).set(bankio.accno, code),
                          {bkioitem.blankRow().set(bkioitem.pricea, in).set(bkioitem.priceb, out)}});
    });
}

// GoogleTest builds a new fixture for each test, so each starts with its own office, the two
// accounts and no documents.
class BankDocuments : public ::testing::Test {
protected:
    BankDocuments() { addAccounts(office); }

    void store(const Text& number, const Text& code, Decimal in, Decimal out = 0) {
        // The qualification is needed: inside the class the bare name finds this member, which
        // hides the free function.
        revoz::store(office, number, code, in, out);
    }
    // In stored order, A1 first and then A2; the expectations rely on it.
    std::vector<Decimal> balances() { return office.all(account.cash); }

    Office office;
};

TEST_F(BankDocuments, ADocumentWithItsLinesIsKeyedInWithoutTheMouse) {
    Form& form = office.open("bankio");
    // The same document is keyed in twice, saved once with F3 and once with Alt+S, to show that
    // both ways do the same.
    for (const bool byBar : {false, true}) {
        alt(form, 'A');
        EXPECT_TRUE(hasFocus(form, "tradedate"));
        type(form, "\n");
        EXPECT_EQ(form.get(bankio.tradeno), byBar ? "B14030002" : "B14030001"); // previewed, not taken
        type(form, "A1\n");
        EXPECT_EQ(form.get(bankio.bkaccno) + form.get(bankio.baabbr), "111-222青山");
        press(form, Qt::Key_F6);
        // The first Enter passes the line number by; then come date, memo, in and out, and Enter
        // on the last cell goes on to the next line. Dates are typed with the year counted from
        // 1911: 1140301 is 2025-03-01.
        type(form, "\n1140301\n存入現金\n1,000\n300\n");
        // The extra Enter leaves the in amount empty, so that 500 lands in the out column.
        type(form, "\n1140302\n支付房租\n\n500\n");
        byBar ? alt(form, 'S') : press(form, Qt::Key_F3);
    }
    EXPECT_THAT(office.said(), ElementsAre("存檔完成,是否繼續", "存檔完成,是否繼續"));
    EXPECT_EQ(form.state(), FormState::Browse);
    EXPECT_THAT(office.all(bankio.tradeno), ElementsAre("B14030001", "B14030002"));
    EXPECT_THAT(office.all(bkioitem.line_no), ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(office.all(bkioitem.datadate),
                ElementsAre(Date(2025, 3, 1), Date(2025, 3, 2), Date(2025, 3, 1), Date(2025, 3, 2)));
    EXPECT_THAT(office.all(bkioitem.accno), ElementsAre("A1", "A1", "A1", "A1"));
    // Each document moves A1 by 1000 - 300 - 500 = 200, and there are two: 50 + 400 = 450.
    EXPECT_THAT(balances(), ElementsAre(450, 0));
}

TEST_F(BankDocuments, TabArrowsAndHomeWalkTheLinesAndNeverReachTheBar) {
    Form& form = office.open("bankio");
    alt(form, 'A');
    type(form, "\nA1\n");
    press(form, Qt::Key_F6);
    type(form, "\t1140301\t存入現金\t1,000\t\t"); // out of the last cell of the last line: a new line
    type(form, " \t1140302\t支付房租\t\t500");    // a blank first: it once pressed 還原
    press(form, Qt::Key_Down);                    // a new line again, at its first cell
    type(form, "\t1140303\t利息");
    // Home puts the cursor before the text already in the cell, so the memo becomes 存款利息 instead
    // of being replaced.
    press(form, Qt::Key_Home);
    type(form, "存款");
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(office.all(bkioitem.bkmemo), ElementsAre("存入現金", "支付房租", "存款利息"));
    EXPECT_THAT(office.all(bkioitem.datadate), ElementsAre(Date(2025, 3, 1), Date(2025, 3, 2), Date(2025, 3, 3)));
    EXPECT_THAT(office.all(bkioitem.line_no), ElementsAre(1, 2, 3));
    // 50 + 1000 - 500 = 550. The third line has a date and a memo but no amount: it is kept and
    // moves nothing.
    EXPECT_THAT(balances(), ElementsAre(550, 0));
}

/// Each case starts from a document D of one line of 500 in on A1, and saves it again with these lines and account:
/// the first stands for the stored line, the others are added.
struct Resave {
    const char* name;
    Text code;
    std::vector<std::pair<int, int>> lines; ///< in, out
    std::vector<Decimal> balances;          ///< A1, A2
};

// A save has to take off what the stored lines put on the old account before it adds the new lines
// to the new one. For "more" that is 550 - 500 + 800 = 850; for "another account" A1 falls back to
// 50 and A2 gets 500 - 200 = 300. A code that is blank or not on file only loses the old effect.
TEST_F(BankDocuments, ASaveReplacesTheStoredEffectByTheNewOne) {
    const Resave cases[] = {
        {"more", "A1", {{800, 0}}, {850, 0}},    {"both amounts", "A1", {{1000, 300}}, {750, 0}},
        {"a line less", "A1", {}, {50, 0}},      {"another account", "A2", {{500, 0}, {0, 200}}, {50, 300}},
        {"no account", "", {{500, 0}}, {50, 0}}, {"an account not on file", "ZZ", {{500, 0}}, {50, 0}},
    };
    for (const Resave& resave : cases) {
        SCOPED_TRACE(resave.name);
        // Each case needs an office of its own, since the expected balances count from 50 and 0
        // with D as the only document.
        Office fresh;
        addAccounts(fresh);
        revoz::store(fresh, "D", "A1", 500);
        BankDocument document = BankDocument::asRead(fresh.all(bankio).at(0), fresh.all(bkioitem));
        document.head.set(bankio.accno, resave.code);
        // Keeps the row that was read, so the save meets the stored line again and not a new one.
        // With no lines in the case the size is 0, and the stored line is gone from the document.
        document.lines.resize(std::min<std::size_t>(1, resave.lines.size()));
        for (std::size_t at = 0; at < resave.lines.size(); ++at) {
            // Only lines beyond the stored one start from a blank row: in "another account" the
            // first pass reuses the row read and the second adds one.
            if (at == document.lines.size())
                document.lines.push_back(bkioitem.blankRow());
            document.lines[at]
                .set(bkioitem.pricea, resave.lines[at].first)
                .set(bkioitem.priceb, resave.lines[at].second);
        }
        fresh.app.data.write([&](Transaction& db) { saveBankDocument(db, fresh.app, document); });
        EXPECT_THAT(fresh.all(account.cash), testing::ElementsAreArray(resave.balances));
        // Balances alone would not show a stored line left behind; "a line less" must end with no
        // lines at all.
        EXPECT_EQ(fresh.all(bkioitem).size(), resave.lines.size());
    }
}

/// A clerk at a workstation of their own, with the form open, who does what the test names. The answer is what the
/// program told them meanwhile, one box a line, and then the form's state and account.
Station::Acts clerkAt(const Path& folder) {
    // Shared, because the returned function outlives this call and must keep the office, and with
    // it the form, alive.
    const auto office = std::make_shared<Office>(folder);
    Form& form = office->open("bankio"); // it lives as long as the office
    const std::map<std::string, std::function<void()>> acts{
        {"edit", [&] { alt(form, 'E'); }},
        {"next", [&] { alt(form, 'I'); }},
        {"delete", [&] { alt(form, 'D'); }},
        {"yes to all",
         [=] {
             // Captured by value, unlike the other acts: a reference to the local pointer would
             // dangle once clerkAt has returned. Two answers are given because a station may be
             // told this once and then delete twice, as the second one is below.
             office->dialogs.answers = {Answer::Yes, Answer::Yes};
         }},
        {"to A2, save",
         [&] {
             fill(form, bankio.accno, "A2\n");
             press(form, Qt::Key_F3);
         }},
        {"900, save",
         [&] {
             // Row 0, column 3, both counted from zero: number, date, memo, then the in amount.
             retype(form, 0, 3, "900");
             press(form, Qt::Key_F3);
         }},
    };
    // The acts are found by name, and at() throws on a name that is not in the map, so a misspelt
    // act cannot pass as one that did nothing.
    return [office, &form, acts](const std::string& act) {
        acts.at(act)();
        std::string answer;
        // said() hands over what was said since it was last asked, so each answer holds the boxes
        // of its own act only.
        for (const QString& text : office->said())
            answer += text.toStdString() + '\n';
        const std::map<FormState, std::string> states{{FormState::Add, "add"},
                                                      {FormState::Browse, "browse"},
                                                      {FormState::Edit, "edit"},
                                                      {FormState::Delete, "delete"},
                                                      {FormState::Undo, "undo"}};
        // For example "browse A2"; with no document shown the account is empty and the answer ends
        // in a blank, as in "delete ".
        return answer + states.at(form.state()) + ' ' + form.get(bankio.accno).str().toStdString();
    };
}

// Both stations read D before either changes it, so one of them works on from a state that is out
// of date. Each act depends on those before it: their order is the test.
TEST_F(BankDocuments, OfTwoWorkstationsADocumentGoneFailsWithoutEffectAndIsNotDeletedTwice) {
    store("D", "A1", 500);
    const Path folder = office.app.folder;
    // Both open the fixture's folder, so the stations and the checks through the fixture's own
    // office see the same data.
    Station one([&] { return clerkAt(folder); }), two([&] { return clerkAt(folder); });
    EXPECT_EQ(one("edit"), "edit A1");
    EXPECT_EQ(two("edit"), "edit A1");
    EXPECT_EQ(two("to A2, save"), "browse A2");
    // The 500 left A1, 550 back to 50, and went to A2 with the document.
    EXPECT_THAT(balances(), ElementsAre(50, 500));

    EXPECT_EQ(two("yes to all"), "browse A2");
    EXPECT_EQ(two("delete"), "確定刪除本筆資料\ndelete ");
    EXPECT_THAT(balances(), ElementsAre(50, 0));
    // Station one still holds D as it was on A1. Its save must neither bring the document back nor
    // post the 900: no line and no balance may change.
    EXPECT_EQ(one("900, save"), "存檔不成功!本筆資料已在其他工作站修改或刪除,請檢視後重新輸入!\nbrowse ");
    EXPECT_THAT(office.all(bkioitem), IsEmpty());
    EXPECT_THAT(balances(), ElementsAre(50, 0));

    store("E", "A1", 70);
    EXPECT_EQ(one("next"), "browse A1");
    // Moving on to E does not leave the delete state that the last delete put this form in.
    EXPECT_EQ(two("next"), "delete A1");
    EXPECT_EQ(one("yes to all"), "browse A1");
    EXPECT_EQ(one("delete"), "確定刪除本筆資料\ndelete ");
    // Station two still shows E, so it is asked as usual, and only then does the delete fail.
    EXPECT_EQ(two("delete"), "確定刪除本筆資料\n存檔不成功,請重存!\ndelete "); // already gone: nothing comes off twice
    EXPECT_THAT(balances(), ElementsAre(50, 0));
    // With no document left there is nothing to confirm, so no question comes before the message.
    EXPECT_EQ(one("delete"), "檔內無任何資料\ndelete ");
    EXPECT_EQ(one("edit"), "檔內無任何資料\nbrowse ");
}

TEST_F(BankDocuments, OnlyRowsWithNothingTypedAreDroppedAndNumbersAreMadeUnique) {
    Form& form = office.open("bankio");
    alt(form, 'A');
    type(form, "\nA1\n");
    press(form, Qt::Key_F6);
    type(form, "\n\n一\n10\n");
    press(form, Qt::Key_Down); // a new line, at its number
    // Four tabs pass number, date, memo and in, so the 5 goes out.
    type(form, "\t\t\t\t5");
    press(form, Qt::Key_Down);
    press(form, Qt::Key_F3); // and one with nothing in it
    // The second line has nothing but an amount, and that is enough to keep it; the third, opened
    // by the last Down, is dropped.
    EXPECT_THAT(office.all(bkioitem.bkmemo), ElementsAre("一", ""));
    EXPECT_THAT(office.all(bkioitem.line_no), ElementsAre(1, 2));
    // 50 + 10 - 5 = 55.
    EXPECT_THAT(balances(), ElementsAre(55, 0));

    alt(form, 'E');
    retype(form, 1, 0, "1\n"); // twice 1
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.all(bkioitem.line_no), ElementsAre(1, 2));
    alt(form, 'E');
    retype(form, 0, 0, "7\n"); // 7 and 2 stay as typed
    press(form, Qt::Key_F3);
    // The lines stay in their stored order and are not sorted by number: 7 comes before 2.
    EXPECT_THAT(office.all(bkioitem.line_no), ElementsAre(7, 2));
}

TEST_F(BankDocuments, RefusalsKeepTheInputAndTheState) {
    Form& form = office.open("bankio");
    // With this mark the clerk types the number, so an empty one is refused rather than filled in.
    office.app.marks.put(mark::bankNumbering, '1');
    alt(form, 'A');
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("單號不可空白"));
    EXPECT_TRUE(hasFocus(form, "tradeno"));
    type(form, "T1\n\nA1\n");
    store("T1", "A2", 5); // meanwhile, elsewhere
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(form.state(), FormState::Add);
    // The 5 on A2 comes from the other T1; the refused save posted nothing.
    EXPECT_THAT(balances(), ElementsAre(50, 5));
    // Only the number is typed again. That the save then succeeds shows that the form kept the
    // rest of the input.
    fill(form, bankio.tradeno, "T2\n");
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.all(bankio.tradeno), ElementsAre("T1", "T2"));
    EXPECT_THAT(office.said(), ElementsAre("存檔完成,是否繼續"));

    office.app.marks.put(mark::bankNumbering, ' '); // unset: by month
    alt(form, 'A');
    // The number is made from the year and month of the date, so without a date there is none to
    // preview.
    fill(form, bankio.tradedate, "\n");
    EXPECT_THAT(office.said(), ElementsAre("建檔日期未輸入"));
    EXPECT_EQ(form.get(bankio.tradeno), "");
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("建檔日期未輸入"));
    EXPECT_TRUE(hasFocus(form, "tradedate"));

    // The last number taken is 9999 of March, 1403. A date in March therefore finds none left,
    // while one in April starts again at 0001.
    office.add(seqno, {seqno.blankRow().set(seqno.bkseqno, "14039999")});
    fill(form, bankio.tradedate, "1140315\n");
    EXPECT_THAT(office.said(), ElementsAre("本期單號已用完"));
    fill(form, bankio.tradedate, "1140401\n");
    EXPECT_EQ(form.get(bankio.tradeno), "B14040001");

    fill(form, bankio.accno, "A1\n");
    press(form, Qt::Key_F6);
    type(form, "\n\n\n999999999\n"); // fits the line, not the balance
    press(form, Qt::Key_F3);
    // 50 + 999,999,999 = 1,000,000,049, one digit longer than the amount typed.
    EXPECT_THAT(office.said(), ElementsAre("數值超出欄位範圍"));
    EXPECT_EQ(form.state(), FormState::Add);
    EXPECT_THAT(balances(), ElementsAre(50, 5));
    // T1 and T2 only: the save failed as a whole, so its head was not left behind without its
    // lines.
    EXPECT_EQ(office.all(bankio).size(), 2u);
}

TEST_F(BankDocuments, TheQueryAndBrowseWindowsFindADocumentOrLeaveTheFormWhereItWas) {
    // Stored out of number order, so that the results below can tell the order by number from the
    // order of entry.
    for (const char* number : {"B2", "B1", "C1"})
        store(number, "A1", 1);
    Form& form = office.open("bankio");
    alt(form, 'L');
    const auto after = [&](char key, const QString& window, const std::function<void(Form&)>& work) {
        // The work has to be registered before the key is pressed, because it runs while the key's
        // window is open.
        office.whenOpens(window, work);
        alt(form, key);
        return form.get(bankio.tradeno);
    };
    EXPECT_EQ(after('R', "bankiofmt", [](Form& query) { press(query, Qt::Key_Escape); }), "C1");
    EXPECT_EQ(after('R', "bankiofmt",
                    [&](Form& query) {
                        type(query, "ZZ\n");
                        // An unknown number leaves the query open for another try; the next line
                        // types into the same window.
                        EXPECT_THAT(office.said(), ElementsAre("此資料不在檔內"));
                        fill(query, bankio.tradeno, "B2\n");
                        click(query, "Command1");
                    }),
              "B2");
    // A query without a number goes to B1, the lowest, although the form stood on B2 and B2 was
    // stored first.
    EXPECT_EQ(after('R', "bankiofmt", [](Form& query) { click(query, "Command1"); }), "B1");
    EXPECT_EQ(after('M', "lookbankiobrs", [](Form& browse) { press(browse, Qt::Key_Escape); }), "B1");
    EXPECT_EQ(after('M', "lookbankiobrs",
                    [](Form& browse) {
                        // The start of a number is enough: "C" finds C1. The field is made on the
                        // spot, just to name the control to fill.
                        fill(browse, TextField("getkey1", 40), "C\n");
                        click(browse, "Command1");
                    }),
              "C1");
    // Opened at B2, so that End has to move before Enter picks the last row; the number picked is
    // what with() returns.
    const auto listed = office.with("seekbankio", {.given = LookupStart{"B2", {{5, 5}}}}, [](Form& lookup) {
        press(lookup, Qt::Key_End);
        type(lookup, "\n");
    });
    EXPECT_EQ(listed, Text("C1"));
}

} // namespace
} // namespace revoz
