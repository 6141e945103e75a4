// The two entry forms, and the windows in which they find a cheque.
#include "clerk.h"
#include "framework/windows/pick_window.h"

namespace revoz {
namespace {

using Entry = Clerk;

// Works the cheque entry forms and their search, lookup and browse windows by keys and clicks, on
// top of a few partners, accounts and cheques stored beforehand. Where a key opens a second
// window, its handler is registered with whenOpens first, because that window does its work while
// the key is still being handled. The checks read boxes, stored columns and messages; reading the
// messages also clears them, so a check sees only what came since the last one.
TEST_F(Entry, TestsTheNumberAndThePartnersButNotTheCompanyOrTheAccount) {
    office.add(checkin, {cheque("IN")});
    office.add(checkout, {cheque("OUT", checkout)});
    office.with("checkin", [&](Form& form) {
        alt(form, 'A');
        // The wrong codes are good ones elsewhere: S1 is a supplier, C1 a customer, and A1 an
        // account code where agiobkacc wants a bank account number.
        const std::tuple<AnyField, QString, QString> refused[] = {
            {checkin.checkno, "IN", "此編號已存在檔內"},     {checkin.ctmno, "S1", "此資料不在檔內"},
            {checkin.supno, "C1", "此資料不在檔內"},         {checkin.agiobkacc, "A1", "此資料不在檔內"},
            {checkin.discond, "100000", "數值超出欄位範圍"}, {checkin.amount, "-100000000", "數值超出欄位範圍"}};
        for (const auto& [field, text, message] : refused) {
            fill(form, field, text + '\n');
            EXPECT_THAT(office.said(), ElementsAre(message));
            EXPECT_TRUE(hasFocus(form, field.name().c_str()));
            // A refused box holds the focus, so it is emptied before the next one is tried.
            fill(form, field, "");
        }
        // OUT is taken only among the issued cheques, so a received cheque may carry it.
        fill(form, checkin.checkno, "OUT");
        fill(form, checkin.titleno, "NONE");
        fill(form, checkin.accno, "NONE");
        fill(form, checkin.cashdate, "1140131");
        fill(form, checkin.cashday, "30");
        press(form, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(checkin.accno), ElementsAre("", "NONE"));
    // The first row was stored without this date; the second has 31 January 2025 plus 30 days,
    // which is 2 March.
    EXPECT_THAT(office.all(checkin.pcashdate), ElementsAre(Date(), Date(2025, 3, 2)));
}

TEST_F(Entry, ThePayeeIsTheSupplierUntilAnotherIsTyped) {
    office.with("checkout", [&](Form& form) {
        alt(form, 'A');
        fill(form, checkout.supno, "S10\n");
        // The supplier's name has 21 characters, and the payee keeps the first 20.
        EXPECT_EQ(form.get(checkout.chksname), "一二三四五六七八九十一二三四五六七八九十");
        type(form, "王小明\n");
        // No other supplier is named here, so the payee typed by hand survives; S1 then replaces
        // it.
        fill(form, checkout.supno, "\n");
        EXPECT_EQ(form.get(checkout.chksname), "王小明");
        fill(form, checkout.supno, "S1\n");
        EXPECT_EQ(form.get(checkout.chksname), "永和紙業");
    });
}

TEST_F(Entry, F2FillsEachCodeFromItsOwnList) {
    office.loadSample();
    const std::tuple<QString, TextField, QString, TextField> lookups[] = {
        {"checkin", checkin.ctmno, "seekctm", ctm.ctmno},
        {"checkin", checkin.supno, "seeksup", sup.supno},
        {"checkin", checkin.agiobkacc, "seekbkacc", account.bkaccno},
        {"checkout", checkout.titleno, "seekcomp", company.titleno},
        {"ckcasha", batch::account, "seekaccount", account.accno},
        {"ckinback", batch::number, "seekchkin", checkin.checkno},
        {"ckogrant", batch::numbers.from, "seekchkout", checkout.checkno}};
    for (const auto& [name, field, window, source] : lookups) {
        office.whenOpens(window, [](Form& list) { type(list, "\n"); });
        // The init captures are needed before C++20, where a lambda cannot capture structured
        // bindings directly.
        office.with(name, [&, &field = field, &source = source](Form& form) {
            // The batch forms can be filled as soon as they open, while the entry forms need a new
            // record first.
            if (!form.editing())
                alt(form, 'A');
            fill(form, field, "");
            press(form, Qt::Key_F2);
            EXPECT_THAT(office.all(source), ::testing::Contains(form.get(field))) << field.name();
        });
    }
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Entry, QuittingTheBankQueryEmptiesThePayingBank) {
    office.whenOpens("tbanksfmt", [](Form& query) { press(query, Qt::Key_Escape); });
    office.with("checkin", [](Form& form) {
        alt(form, 'A');
        fill(form, checkin.paybank, "青山銀行");
        press(form, Qt::Key_F2);
        EXPECT_EQ(form.get(checkin.paybank), "");
        EXPECT_TRUE(hasFocus(form, "paybank"));
    });
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Entry, PrintHandsOverTheNumberShown) {
    office.add(checkout, {cheque("P2", checkout), cheque("P1", checkout)});
    office.app.forms.add<Form>("pcheckout", QString("pcheckout")); // any window will do
    Text handed;
    office.whenOpens("pcheckout", [&](Form& print) { handed = print.arguments.given.as<KeyToShow>(print.name()).key; });
    office.with("checkout", [](Form& form) { alt(form, 'P'); });
    // P1 was stored second, so the form has to open in order of number, not of storage.
    EXPECT_EQ(handed, "P1");
}

TEST_F(Entry, ASearchChangesTheOrderAndEndsOnTheLastChequeWhenItFindsNone) {
    office.add(checkin, {cheque("B"), cheque("C"), cheque("A")});
    Form& form = office.open("checkin");
    const auto after = [&](char key, const QString& window, const QString& typed, const QString& button) {
        office.whenOpens(window, [=](Form& opened) {
            type(opened, typed);
            click(opened, button);
        });
        alt(form, key);
        return form.get(checkin.checkno);
    };
    EXPECT_EQ(after('R', "chkinsfmt", "C", "Command2"), "B");
    // The cheques are now in stored order B, C, A, so the last is A; by number it would be C.
    alt(form, 'L');
    EXPECT_EQ(form.get(checkin.checkno), "A");
    // Without a match the form ends on C, the last by number, so the search has also put the
    // cheques back in that order.
    EXPECT_EQ(after('R', "chkinsfmt", "ZZ", "Command1"), "C");
    EXPECT_EQ(after('R', "chkinsfmt", "B", "Command1"), "B");
    office.whenOpens("lookchkin", [](Form& found) { click(found, "Command2"); });
    EXPECT_EQ(after('R', "chkinsfmt", "", "Command1"), "C");
    EXPECT_EQ(after('M', "lookchkinbrs", "", "Command2"), "C"); // a cancelled browse moves nothing
}

TEST_F(Entry, ASearchByIssueDateListsTheMatchesByDueDate) {
    const auto issued = [](const Text& number, int written, int due, const Text& supplier, const Text& bank) {
        return cheque(number, checkout)
            .set(checkout.datadate, today + written)
            .set(checkout.cashdate, today + due)
            .set(checkout.supno, supplier)
            .set(checkout.accno, bank);
    };
    // Only the first two meet the whole query: OTHER has another supplier, BANK another account,
    // and OLD was written a day before the 16 March asked for. SOON is listed first because it is
    // due earlier, though it was written later.
    office.add(checkout, {issued("LATE", 1, 90, "S1", "A1"), issued("SOON", 2, 30, "S1", "A1"),
                          issued("OTHER", 1, 30, "S10", "A1"), issued("BANK", 1, 30, "S1", "A2"),
                          issued("OLD", 0, 30, "S1", "A1")});
    office.whenOpens("lookchkout", [](Form& found) {
        EXPECT_THAT(shown(found, 1), ElementsAre("SOON", "LATE"));
        EXPECT_THAT(shown(found, 4), ElementsAre("青山銀行", "青山銀行"));
        press(found, Qt::Key_Down);
        type(found, "\n");
    });
    const auto answer = office.with("chkoutsfmt", [](Form& query) { type(query, "\n2\n1140316\n\nA1\nS1\n\n"); });
    EXPECT_EQ(answer, Text("LATE"));
}

TEST_F(Entry, ADateThatNoChequeHasIsSearchedForToday) {
    const auto period = [&] {
        return office.app.data.read([](Reader& db) { return storedPeriod(db, checkin.datadate, today); });
    };
    // With no cheque stored the end stays empty; today is used once there are cheques but none has
    // the date.
    EXPECT_EQ(period().to, Date());
    office.add(checkin, {cheque("A")});
    EXPECT_EQ(period().from, today);
    office.add(checkin, {cheque("B").set(checkin.datadate, today - 1)});
    // A has no issue date, and an empty date comes before B's, so the period starts empty and ends
    // yesterday.
    EXPECT_EQ(period().from, Date());
    EXPECT_EQ(period().to, today - 1);
}

TEST_F(Entry, ThePayableBrowseWindowSortsByNameAndWordsTheStatus) {
    office.add(checkout, {cheque("P1", checkout).set(checkout.supno, "S1").set(checkout.outchk, 2),
                          cheque("P2", checkout).set(checkout.supno, "S10").set(checkout.outchk, 3),
                          cheque("P3", checkout).set(checkout.supno, "NONE").set(checkout.outchk, 0)});
    office.with("lookchkoutbrs", [](Form& window) {
        fill(window, TextField("combo1", 14), "廠商名稱");
        // The unknown supplier has a blank name and comes first, then 一 for S10 and 永 for S1.
        // Sorting by code would give P3, P1, P2.
        EXPECT_THAT(shown(window, 0), ElementsAre("P3", "P2", "P1"));
        EXPECT_THAT(shown(window, 10), ElementsAre("", "作廢", "兌現"));
    });
}

} // namespace
} // namespace revoz
