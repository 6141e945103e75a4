// The deposit and withdrawal form: keyed in, saved and deleted as a clerk does it, against other workstations.
#include "bank/rules/documents.h"
#include "framework/rules/record_logic.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

/// Two accounts: A1 with a typed balance of 50, and A2.
void addAccounts(Office& office) {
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
        saveBankDocument(db, office.app,
                         {bankio.blankRow().set(bankio.tradeno, number).set(bankio.accno, code),
                          {bkioitem.blankRow().set(bkioitem.pricea, in).set(bkioitem.priceb, out)}});
    });
}

class BankDocuments : public ::testing::Test {
protected:
    BankDocuments() { addAccounts(office); }

    void store(const Text& number, const Text& code, Decimal in, Decimal out = 0) {
        revoz::store(office, number, code, in, out);
    }
    std::vector<Decimal> balances() { return office.all(account.cash); }

    Office office;
};

TEST_F(BankDocuments, ADocumentWithItsLinesIsKeyedInWithoutTheMouse) {
    Form& form = office.open("bankio");
    for (const bool byBar : {false, true}) {
        alt(form, 'A');
        EXPECT_TRUE(hasFocus(form, "tradedate"));
        type(form, "\n");
        EXPECT_EQ(form.get(bankio.tradeno), byBar ? "B14030002" : "B14030001"); // previewed, not taken
        type(form, "A1\n");
        EXPECT_EQ(form.get(bankio.bkaccno) + form.get(bankio.baabbr), "111-222青山");
        press(form, Qt::Key_F6);
        type(form, "\n1140301\n存入現金\n1,000\n300\n");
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
    EXPECT_THAT(balances(), ElementsAre(450, 0));
}

/// Each case starts from a document D of one line of 500 in on A1, and saves it again with these lines and account.
struct Resave {
    const char* name;
    Text code;
    std::vector<std::pair<int, int>> lines; ///< in, out
    std::vector<Decimal> balances;          ///< A1, A2
};

TEST_F(BankDocuments, ASaveReplacesTheStoredEffectByTheNewOne) {
    const Resave cases[] = {
        {"more", "A1", {{800, 0}}, {850, 0}},    {"both amounts", "A1", {{1000, 300}}, {750, 0}},
        {"a line less", "A1", {}, {50, 0}},      {"another account", "A2", {{500, 0}, {0, 200}}, {50, 300}},
        {"no account", "", {{500, 0}}, {50, 0}}, {"an account not on file", "ZZ", {{500, 0}}, {50, 0}},
    };
    for (const Resave& resave : cases) {
        SCOPED_TRACE(resave.name);
        Office fresh;
        addAccounts(fresh);
        revoz::store(fresh, "D", "A1", 500);
        BankDocument document{fresh.all(bankio).at(0), {}};
        document.head.set(bankio.accno, resave.code);
        for (const auto& [in, out] : resave.lines)
            document.lines.push_back(bkioitem.blankRow().set(bkioitem.pricea, in).set(bkioitem.priceb, out));
        fresh.app.data.write([&](Transaction& db) { saveBankDocument(db, fresh.app, document); });
        EXPECT_THAT(fresh.all(account.cash), testing::ElementsAreArray(resave.balances));
        EXPECT_EQ(fresh.all(bkioitem).size(), resave.lines.size());
    }
}

} // namespace
} // namespace revoz
