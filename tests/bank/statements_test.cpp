// The bank statement, the balance list and the reconciliation statement, on small tables whose sums a reader can check.
#include "bank/rules/statements.h"
#include "platform/banded/pdf.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// Runs the bank reports through their forms on a few accounts and lines, and compares rows,
// opening and closing with sums worked out by hand. The running balance starts from what lies
// before the period and follows the lines in order, so a wrong bound or order shows in the figures
// after it. Settings, cheques and further lines go in before a form is opened, because the report
// is made inside the callback. Other tests read a PDF back as text or drive the forms by keyboard.
// The period is the whole of March 2025, both ends included.
const Date start{2025, 3, 1}, end{2025, 3, 31};

// The memo joins document and line number, such as B2-1, so a row of a report tells which stored
// line it came from.
Row line(const Text& tradeno, int number, const Text& accno, Date day, Decimal in, Decimal out = 0) {
    return bkioitem.blankRow()
        .set(bkioitem.tradeno, tradeno)
        .set(bkioitem.line_no, number)
        .set(bkioitem.accno, accno)
        .set(bkioitem.datadate, day)
        .set(bkioitem.bkmemo, tradeno + "-" + Text(QString::number(number)))
        .set(bkioitem.pricea, in)
        .set(bkioitem.priceb, out);
}

// The balance is stored as given and owes nothing to the bank lines: A1 has 50 here, whatever its
// lines add up to.
Row bankAccount(const Text& code, Decimal cash, Decimal safety) {
    return account.blankRow()
        .set(account.accno, code)
        .set(account.baabbr, "青山" + code)
        .set(account.bkaccno, "101-" + code)
        .set(account.cash, cash)
        .set(account.safecash, safety);
}

class Statements : public ::testing::Test {
protected:
    Statements() {
        // One account lies below its safety balance, one exactly on it and one above. A2 is stored
        // first, so a list in order of code differs from the stored order.
        office.add(account, {bankAccount("A2", 100, 100), bankAccount("A1", 50, 100), bankAccount("A3", 300, 100)});
        // Stored out of order: the statement goes by date, document and line.
        office.add(bkioitem,
                   {line("B3", 1, "A1", start, 0, 40), line("B2", 2, "A1", start, 25), line("B2", 1, "A1", start, 10),
                    line("B1", 1, "A1", start - 1, 200), line("B0", 1, "A1", {}, 0, 30), line("B4", 1, "A1", end, 5),
                    line("B5", 1, "A1", end + 1, 999), line("B6", 1, "A2", start, 77), line("B7", 1, "", start, 8)});
    }

    // Fills the boxes of both forms it serves: the bank statement goes by the period, the
    // reconciliation by the date. The report is copied out for the test to read after the
    // callback.
    Report run(const QString& form, const Text& accno, const std::function<void(Form&)>& more = {}) {
        Report report;
        office.with(form, [&](Form& it) {
            it.set(filter::account, accno);
            it.set(filter::period, {start, end});
            it.set(filter::balanceDate, start);
            if (more)
                more(it);
            report = dynamic_cast<ReportForm&>(it).reports().at(0);
        });
        return report;
    }

    /// Each row as "memo|in|out|balance", then the opening and the closing.
    static QStringList statement(const Report& report, const TextField& first = statement::bkmemo) {
        // The last two entries are there even when the report has no rows. The first field names
        // the row, the memo for the bank statement and the cheque number for the reconciliation. A
        // function is ignored in the lookup of a name before ::, so statement::pricea finds the
        // field although this function is called statement too.
        QStringList rows;
        for (const Row& row : report.rows)
            rows << QStringList{row[first].str(), row[statement::pricea].plain().c_str(),
                                row[statement::priceb].plain().c_str(), row[statement::presum].plain().c_str()}
                        .join('|');
        return rows << report.variables.at("first_amt").str(DateStyle::YearMonthDay)
                    << report.variables.at("lnEndamt").str(DateStyle::YearMonthDay);
    }

    Office office;
};

TEST_F(Statements, TheBankStatementRunsFromTheLinesBeforeThePeriod) {
    // From 170 the balance goes + 10 = 180, + 25 = 205, - 40 = 165, + 5 = 170. In and out are both
    // 40, so the closing equals the opening, and it is the rows that show the lines were counted.
    const Report report = run("pacclist", "A1");
    // Opening 200 - 30 (undated); the line on the first day and the one on the last are in the period.
    EXPECT_THAT(statement(report),
                ElementsAre("B2-1|10|0|180", "B2-2|25|0|205", "B3-1|0|40|165", "B4-1|5|0|170", "170", "170"));
    EXPECT_EQ(report.variables.at("lcaccname").str(DateStyle::YearMonthDay), "青山A1");
    EXPECT_EQ(report.variables.at("lcBkaccno").str(DateStyle::YearMonthDay), "101-A1");
    EXPECT_THAT(statement(run("pacclist", "")), ElementsAre("B7-1|8|0|8", "0", "8")); // no account: its own lines
}

TEST_F(Statements, AnEmptyPeriodStillPrintsItsOpening) {
    const Path pdf = office.app.folder / "empty.pdf";
    office.with("pacclist", [&](Form& form) {
        form.set(filter::account, "A1");
        // Starts on 2 April, after the line of 999 on the 1st, so all dated and undated lines of
        // A1 fall into the opening.
        form.set(filter::period, {end + 2, end + 3});
        const std::vector<Report> reports = dynamic_cast<ReportForm&>(form).reports();
        // A failed ASSERT leaves only the lambda: the checks after the callback still run, without
        // the file this would have written.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].rows.empty());
        banded::writePdf(pagesOf(office.app, reports[0]), pdf);
    });
    const std::string text = outputOf("pdftotext", {"-layout", pdf.c_str(), "-"});
    EXPECT_THAT(text, HasSubstr("1,169")); // 200 - 30 + 10 + 25 - 40 + 5 + 999
    EXPECT_THAT(text, HasSubstr("1 / 1"));
    // A statement without lines is still a report and brings no message, unlike an empty balance
    // list, which yields no report.
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(Statements, KeepTheDecimalsOfTheSettings) {
    office.app.marks.put(mark::amountDecimals, '3');
    // Falls on the 2nd, after the 165 that the 1st ends with: 165 + 1.234 = 166.234.
    office.add(bkioitem, {line("B8", 1, "A1", start + 1, Decimal::fromScaled(1234, 3))});
    EXPECT_THAT(statement(run("pacclist", "A1")), testing::Contains("B8-1|1.234|0|166.234"));
    office.app.marks.put(mark::amountDecimals, '0');
    // The line lies before the period, so it changes the opening: 170 + 0.005 = 170.005. With 0
    // decimals set it is still shown to the cent, and the half goes up to 170.01.
    office.add(bkioitem, {line("B9", 1, "A1", start - 2, Decimal::fromScaled(5, 3))});
    EXPECT_THAT(statement(run("pacclist", "A1")), testing::Contains("170.01")); // never fewer than cents
}

TEST_F(Statements, ThePrintedStatementAddsUp) {
    const Path pdf = office.app.folder / "statement.pdf";
    office.with("pacclist", [&](Form& form) {
        form.set(filter::account, "A1");
        form.set(filter::period, {start, end});
        banded::writePdf(pagesOf(office.app, dynamic_cast<ReportForm&>(form).reports().at(0)), pdf);
    });
    QStringList lines;
    for (const QString& text : QString::fromStdString(outputOf("pdftotext", {"-layout", pdf.c_str(), "-"})).split('\n'))
        lines << text.simplified();
    EXPECT_THAT(lines, testing::Contains(QString("0114.03.31 B4-1 5 170")));
    // In is 10 + 25 + 5 and out the single 40; the opening is not part of either total.
    EXPECT_THAT(lines, testing::Contains(QString("合 計 40 40")));
    EXPECT_THAT(lines, testing::Contains(QString("期末餘額 170")));
}

TEST_F(Statements, TheBalanceListComparesWithTheSafetyBalance) {
    struct Case {
        int choice;
        QStringList expected;
    };
    // Choice 1 takes the accounts below their safety balance, 2 the rest and 3 both. A2, with 100
    // against 100, counts as having enough.
    const Case cases[] = {{1, {"A1"}}, {2, {"A2", "A3"}}, {3, {"A1", "A2", "A3"}}};
    for (const Case& one : cases) {
        office.with("pbalance", [&](Form& form) {
            form.set(filter::safety, one.choice);
            QStringList listed;
            for (const Report& report : dynamic_cast<ReportForm&>(form).reports()) {
                for (const Row& row : report.rows)
                    listed << row[account.accno].str();
            }
            EXPECT_EQ(listed, one.expected) << one.choice;
        });
    }
    office.with("pbalance", [&](Form& form) {
        // A3 has 300 against 100, so in a range of A3 alone choice 1 finds nothing and the form
        // says so. That this is the only message also shows that the three choices above raised
        // none.
        form.set(filter::accounts, {"A3", "A3"});
        form.set(filter::safety, 1);
        EXPECT_THAT(dynamic_cast<ReportForm&>(form).reports(), IsEmpty());
    });
    EXPECT_THAT(office.said(), ElementsAre("無此資料"));
}

TEST_F(Statements, TheReconciliationListsCashedChequesReconciledFromTheDate) {
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.ctmname, "一二三四五六七八九十"),
                     ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.ctmname, "重複")});
    office.add(sup, {sup.blankRow().set(sup.supno, "S1").set(sup.supname, "永和紙業")});
    // Both tables take the checkin fields, and only the partner's field differs. The address of
    // the table tells the side, which works because the table is passed by reference and not
    // copied.
    const auto cheque = [](const Table& side, const Text& number, Date cashed, Date reconciled, int status = 2) {
        return side.blankRow()
            .set(checkin.checkno, number)
            .set(checkin.accno, "A1")
            .set(checkin.amount, 100)
            .set(checkin.cashdate, cashed)
            .set(checkin.bkdate, reconciled)
            .set(checkin.outchk, status)
            .setValue(&side == &checkin ? checkin.ctmno : checkout.supno, &side == &checkin ? "C1" : "S1");
    };
    // O2 is reconciled nine days after the date and still counts, so the date is a lower bound.
    // VOID and OPEN fail by their status, EARLY and BLANK by their reconciliation date, and I2 by
    // its account.
    office.add(checkout, {cheque(checkout, "O1", start + 3, start), cheque(checkout, "O2", start + 1, start + 9),
                          cheque(checkout, "O3", start + 1, start).set(checkout.supno, "S9"),
                          cheque(checkout, "VOID", start, start, 3)});
    office.add(checkin, {cheque(checkin, "I1", start + 3, start), cheque(checkin, "EARLY", start, start - 1),
                         cheque(checkin, "BLANK", start, {}), cheque(checkin, "OPEN", start, start, 1),
                         cheque(checkin, "I2", start + 1, start + 1).set(checkin.accno, "A2")});
    // Opening: the lines before the 1st, 200 - 30. On one day, those received come first.
    const Report report = run("padjust", "A1");
    // The balance goes 170 - 100 = 70, - 100 = -30, + 100 = 70, - 100 = -30. Rows follow the cash
    // date and not the reconciliation date: O2 is reconciled last but listed first. The bank lines
    // of March do not enter.
    EXPECT_THAT(statement(report, statement::checkno),
                ElementsAre("O2|0|100|70", "O3|0|100|-30", "I1|100|0|70", "O1|0|100|-30", "170", "-30"));
    // Supplier S9 of O3 is not on file, so its name is blank while the row and its amount stay.
    QStringList names;
    for (const Row& row : report.rows)
        names << row[statement::cname].str();
    EXPECT_THAT(names, ElementsAre("永和紙業", "", "一二三四五", "永和紙業")); // the first of a code, cut to 10 bytes
}

TEST_F(Statements, AnAccountNotOnFileIsRefusedByKeyboard) {
    office.with("pacclist", [](Form& form) {
        fill(form, filter::account, "A9");
        // The code is checked when Tab leaves the box: for A9 the focus stays there and the
        // message appears. A code on file then lets the focus move on without a second message.
        press(form, Qt::Key_Tab);
        EXPECT_TRUE(hasFocus(form, "cbankno"));
        fill(form, filter::account, "A2");
        press(form, Qt::Key_Tab);
        EXPECT_FALSE(hasFocus(form, "cbankno"));
    });
    EXPECT_THAT(office.said(), ElementsAre("此資料不在檔內"));
}

TEST_F(Statements, EachReportOpensItsOwnAdjustWindow) {
    for (const QString name : {"pacclist", "pbalance", "padjust", "ppcashio", "pmonlist", "pacccash"}) {
        QString opened;
        // The handler must be in place before Alt+G opens the window, and it finishes the window
        // itself. The caption starts empty in each round, so a form that opens nothing fails the
        // check instead of passing on the caption of the form before.
        office.whenOpens("scr_" + name, [&](Form& window) {
            opened = window.caption();
            window.finish();
        });
        office.with(name, [](Form& form) { alt(form, 'G'); });
        EXPECT_EQ(opened, "調整處理視窗") << name.toStdString();
    }
    EXPECT_THAT(office.said(), IsEmpty());
}

} // namespace
} // namespace revoz
