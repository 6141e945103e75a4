// Cheques through every stage of both lives, at the real forms. Whole stored rows are compared, so a step that
// writes one field too many fails too.
#include "clerk.h"

namespace revoz {
namespace {

// Takes cheques through entry and the processing steps at the real forms and keeps beside them a
// list of expected rows, in order of entry, that is changed by hand after each step. process()
// runs one step and accepts its success message alone; expectStored() compares every column of the
// table with the list. Steps build on what earlier ones stored, so their order matters, and the
// messages from entry have to be read before the first process().
class ChequeLife : public Clerk {
protected:
    /// Opens a step, loads, types into the grid and saves.
    void process(const QString& step, const std::vector<std::pair<AnyField, QString>>& boxes, const QString& keys) {
        office.with(step, [&](Form& form) {
            for (const auto& [field, text] : boxes)
                fill(form, field, text);
            loadAndEnterGrid(form);
            type(form, keys);
            click(form, "savebtn");
        });
        EXPECT_THAT(office.said(), ElementsAre("存檔完成,是否繼續")) << step.toStdString();
    }

    void expectStored(const Table& table, const std::vector<Row>& expected) {
        const std::vector<Row> stored = office.all(table);
        // A failed ASSERT returns from this helper at once, which keeps expected[n] in range
        // below.
        ASSERT_EQ(stored.size(), expected.size());
        for (std::size_t n = 0; n < stored.size(); ++n) {
            for (const Column& column : table.shape().columns())
                EXPECT_EQ(stored[n].valueAt(column), expected[n].valueAt(column)) << column.name() << " of row " << n;
        }
    }

    static Row entered(const Text& number, const Table& table) {
        return cheque(number, table)
            .set(checkin.cashino, "0000")
            .set(checkin.amount, 100'000)
            .set(checkin.pcashdate, today);
    }
};

TEST_F(ChequeLife, ChequesReceivedAreCollectedAndThenEachEndsInItsOwnWay) {
    std::vector<Row> expected;
    // One Yes fewer than there are cheques: each answers the question after a save and carries the
    // form on to the next cheque.
    office.dialogs.answers.assign(4, Answer::Yes);
    office.with("checkin", [&](Form& form) {
        alt(form, 'A');
        for (const QString number : {"CASH", "BOUNCE", "WITHDRAW", "DISCOUNT", "ENDORSE"}) {
            // The empty Enter after 1140301 leaves the due date as it opens, on today, which is
            // what entered() expects.
            type(form, number + "\n1140301\n\n100000\nC1\n青山銀行\n");
            press(form, Qt::Key_F3);
            expected.push_back(entered(number, checkin)
                                   .set(checkin.datadate, {2025, 3, 1})
                                   .set(checkin.ctmno, "C1")
                                   .set(checkin.paybank, "青山銀行"));
        }
    });
    EXPECT_EQ(office.said().size(), 5);
    expectStored(checkin, expected);

    // Lines start unticked in this step. Four are ticked, and ENDORSE, the fifth, is left out.
    process("ckcasha", {{batch::account, "A1"}, {batch::date, "1140302"}}, " \n \n \n ");
    for (int n = 0; n < 4; ++n)
        expected[n].set(checkin.accno, "A1").set(checkin.wdatadate, {2025, 3, 2});

    // The cheque loaded by its number is already ticked, so no keys are needed.
    process("ckcashax", {{batch::number, "WITHDRAW"}, {batch::date, "1140303"}}, "");
    expected[2].set(checkin.outchk, 6).set(checkin.billdate, {2025, 3, 3});

    process("ckcashdis", {{batch::number, "DISCOUNT"}, {batch::date, "1140304"}}, "\n\n90000\n1234\n1140320\n012-345");
    expected[3].set(checkin.outchk, 4).set(checkin.disdate, {2025, 3, 4}).set(checkin.billdate, {2025, 3, 20});
    // bfinance is not typed but worked out: 100,000 - 90,000 - 1,234 = 8,766.
    expected[3]
        .set(checkin.disamt, 90'000)
        .set(checkin.discond, 1234)
        .set(checkin.bfinance, 8766)
        .set(checkin.agiobkacc, "012-345");

    process("ckcashtran", {{batch::number, "ENDORSE"}}, "\n\nS1");
    expected[4].set(checkin.outchk, 5).set(checkin.trandate, today).set(checkin.supno, "S1");

    // All five are due today, but only CASH and BOUNCE are still at status 1, so the step must
    // pass over the other three.
    process("ckcashin", {}, "");
    expected[0].set(checkin.outchk, 2);
    expected[1].set(checkin.outchk, 2);
    expectStored(checkin, expected);

    // Enter goes past CASH, and the space ticks BOUNCE.
    process("ckinback", {{batch::date, "1140316"}}, "\n ");
    expected[1].set(checkin.outchk, 3).set(checkin.backdate, {2025, 3, 16});

    process("chgcashin", {{batch::account, "A1"}, {batch::date, "1140317"}}, " ");
    expected[0].set(checkin.bkmark, 1).set(checkin.bkdate, {2025, 3, 17});
    expectStored(checkin, expected);
    // Not even the last step has changed the cash of an account.
    EXPECT_THAT(office.all(account.cash), ElementsAre(0, 0));
}

TEST_F(ChequeLife, ChequesIssuedAreFetchedAndCashedOrVoided) {
    std::vector<Row> expected;
    office.dialogs.answers = {Answer::Yes};
    office.with("checkout", [&](Form& form) {
        alt(form, 'A');
        for (const QString number : {"P2", "P1"}) {
            type(form, number + "\n\n\n100000\nS1\n\nA2\n");
            press(form, Qt::Key_F3);
            expected.push_back(entered(number, checkout)
                                   .set(checkout.datadate, today)
                                   .set(checkout.supno, "S1")
                                   .set(checkout.chksname, "永和紙業")
                                   .set(checkout.accno, "A2"));
        }
    });
    office.said();

    process("ckogrant", {}, "\n\n2\n王小明\n "); // by number, so P1 comes first; P2 is unticked
    // P1 was entered second, so it is at 1 here although the grid shows it first.
    expected[1].set(checkout.taketype, 2).set(checkout.ptake, "王小明").set(checkout.takedate, today);

    office.with("checkout", [](Form& form) {
        alt(form, 'L');
        alt(form, 'E');
        // Filling cashday only places the focus: one step back is the status box, where 3 stands
        // for void.
        fill(form, checkout.cashday, "");
        press(form, Qt::Key_Backtab);
        type(form, "3");
        fill(form, checkout.voiddate, "1140314");
        alt(form, 'S');
    });
    office.said();
    expected[0].set(checkout.outchk, 3).set(checkout.voiddate, {2025, 3, 14});

    // P2 is due today as well, but as a void cheque it has to come through both steps unchanged.
    process("ckcashou", {}, "");
    process("chgcashout", {{batch::date, "1140318"}}, "\n ");
    expected[1].set(checkout.outchk, 2).set(checkout.bkmark, 1).set(checkout.bkdate, {2025, 3, 18});
    expectStored(checkout, expected);
}

} // namespace
} // namespace revoz
