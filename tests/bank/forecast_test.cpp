// The forecast reports against figures worked out by hand, and against each other.
#include "bank/rules/forecast.h"
#include "platform/banded/pdf.h"
#include "reports/report_form.h"
#include "schema/ga.h"
#include "support/office.h"
#include "support/testing.h"

#include <QRegularExpression>

namespace revoz {
namespace {

// Runs the cash forecast forms on a small office and compares what they report with sums a reader
// can redo. A test adds the rows or settings it needs, opens a form, sets its filters, and takes
// the report inside the callback; helpers then flatten the rows to strings. The tests share one
// set of fixture rows, so a change there moves the figures of many of them. The statement and the
// daily table draw on the same data and must agree day by day. Later tests read the figures back
// from PDF text and check how forecast lines are selected.
const Date start{2025, 3, 10};

Row bankLine(const Text& accno, Date day, Decimal in, Decimal out = 0) {
    return bkioitem.blankRow()
        .set(bkioitem.accno, accno)
        .set(bkioitem.datadate, day)
        .set(bkioitem.pricea, in)
        .set(bkioitem.priceb, out);
}

// Item, customer and supplier are the same on each line, so a test that needs others overrides
// them on the returned row, as the line of A9 does. One line may carry money both ways: 80 in and
// 20 out become two rows of the statement, the first with C1 and the second with S1.
Row forecastLine(const Text& accno, Date day, Decimal in, Decimal out = 0) {
    return pcashitem.blankRow()
        .set(pcashitem.accno, accno)
        .set(pcashitem.datadate, day)
        .set(pcashitem.itemno, "4101-000")
        .set(pcashitem.pricea, in)
        .set(pcashitem.priceb, out)
        .set(pcashitem.ctmno, "C1")
        .set(pcashitem.supno, "S1");
}

// The checkin fields are set on rows of checkout too, so one helper serves both sides. The partner
// is left to the caller, because it lies in ctmno on one side and supno on the other. Of the
// cheques received, those with status 1, 2 and 4 reach the forecast and those with 3, 5 and 6 do
// not; 3 is left out on the other side as well.
Row cheque(const Table& side, const Text& number, const Text& accno, Date due, Decimal amount, int status = 1) {
    return side.blankRow()
        .set(checkin.checkno, number)
        .set(checkin.accno, accno)
        .set(checkin.cashdate, due)
        .set(checkin.amount, amount)
        .set(checkin.outchk, status);
}

class Forecast : public ::testing::Test {
protected:
    /// Account A1 opens at 1,120 on the 10th: its item's 1,000 − 200, its bank lines 300 − 50 (one of them
    /// undated), and its forecast lines 100 − 30.
    Forecast() {
        // Two rows share one item number. The first gives 1000 - 200 = 800; the 999999 of the
        // second would show at once if the last were taken or both were added.
        office.add(items,
                   {items.blankRow().set(items.itemno, "1102-001").set(items.remaina, 1000).set(items.remainb, 200),
                    items.blankRow().set(items.itemno, "1102-001").set(items.remaina, 999999)});
        // A2 has no item number, so its opening comes from its bank line of 40 alone.
        office.add(
            account,
            {account.blankRow().set(account.accno, "A1").set(account.baabbr, "青山").set(account.itemno, "1102-001"),
             account.blankRow().set(account.accno, "A2").set(account.baabbr, "海晏")});
        // The short name and the full name differ so that a test can tell which one a report
        // prints: the statement shows the short one, the list of forecast lines the full one.
        office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.shortname, "許田").set(ctm.ctmname, "許田包裝"),
                         ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.shortname, "重複").set(ctm.ctmname, "重複")});
        office.add(sup, {sup.blankRow().set(sup.supno, "S1").set(sup.shortname, "永和")});
        // The day before the period is the last that counts towards the opening: 300 on the 9th is
        // in, 999 on the 10th is not. The 999 enters only when a test starts its period a day
        // later.
        office.add(bkioitem, {bankLine("A1", start - 1, 300), bankLine("A1", {}, 0, 50), bankLine("A1", start, 999),
                              bankLine("A2", start - 5, 40), bankLine("", start - 1, 7)});
        // Stored out of date order, so the statement has to sort them. The line of the 7th belongs
        // to the opening as 100 - 30 = 70.
        office.add(pcashitem, {forecastLine("A1", start - 3, 100, 30), forecastLine("A1", start + 3, -60),
                               forecastLine("A1", start + 2, 80, 20), forecastLine("A1", start + 1, 150),
                               forecastLine("A1", start + 1, 0), forecastLine("", start, 500)});
        // EARLY is in neither the opening nor the rows, since the past is made of bank lines and
        // forecast lines, not of cheques. DISC names a customer who is not on file, so it keeps
        // its row but shows no partner.
        office.add(checkin,
                   {cheque(checkin, "IN1", "A1", start, 500).set(checkin.ctmno, "C1"),
                    cheque(checkin, "BOUNCED", "A1", start, 700, 3), cheque(checkin, "ENDORSED", "A1", start, 700, 5),
                    cheque(checkin, "WITHDRAWN", "A1", start, 700, 6),
                    cheque(checkin, "DISC", "A1", start, 200, 4).set(checkin.ctmno, "C9"),
                    cheque(checkin, "EARLY", "A1", start - 1, 900), cheque(checkin, "A2IN", "A2", start + 4, 60, 2),
                    cheque(checkin, "NOACC", "", start, 800)});
        office.add(checkout, {cheque(checkout, "VOID", "A1", start + 2, 400, 3),
                              cheque(checkout, "OUT1", "A1", start + 2, 300).set(checkout.supno, "S1")});
    }

    // The rows are copied out of the callback for the test to read afterwards. The default period
    // includes both ends, the 10th to the 24th, which are the 15 days of one span of the daily
    // table. A form that yields no report makes at(0) throw instead of leaving the rows empty.
    ResultSet statement(Range<Date> period = {start, start + 14}) {
        ResultSet rows;
        office.with("pmonlist", [&](Form& form) {
            form.set(filter::period, period);
            rows = dynamic_cast<ReportForm&>(form).reports().at(0).rows;
        });
        return rows;
    }

    // One span is 15 days and two are 30; first is the day of the first column.
    Report daily(int span = 1, Date first = start) {
        Report report;
        office.with("pacccash", [&](Form& form) {
            form.set(filter::balanceDate, first);
            form.set(filter::span, span);
            report = dynamic_cast<ReportForm&>(form).reports().at(0);
        });
        return report;
    }

    /// Each row as "account|date|number|partner|in|out|balance".
    static QStringList lines(const ResultSet& rows) {
        QStringList all;
        for (const Row& row : rows) {
            // The partner follows the side of the money: a row with an amount in, even a negative
            // one, shows the customer, and the others show the supplier. The opening row has 0 in,
            // so it reads the supplier field, which is blank.
            const Text partner = row[forecast::cashin].isZero() ? row[forecast::sup] : row[forecast::ctm];
            all << QStringList{row[forecast::accno].str(),
                               row.value(forecast::cashdate).str(DateStyle::YearMonthDay),
                               row[forecast::checkno].str(),
                               partner.str(),
                               QString::fromStdString(row[forecast::cashin].plain()),
                               QString::fromStdString(row[forecast::cashout].plain()),
                               QString::fromStdString(row[forecast::totamt].plain())}
                       .join('|');
        }
        return all;
    }

    // Gives 17 texts: index 0 is the name, 1 the opening and 2 + n the balance of day n, so 16 is
    // the fifteenth day. The tests index by this layout, and the texts keep their padding.
    static QStringList cells(const Row& row) {
        QStringList all{row[daily::accname].str(), row[daily::firstamt].str()};
        for (const TextField& day : daily::days())
            all << row[day].str();
        return all;
    }

    Office office;
};

// The balance runs on within an account and starts afresh at the next opening row. For A1 it is
// 1120 + 500 + 200 + 150 + 80 - 300 - 20 - 60 = 1670.
TEST_F(Forecast, TheStatementAgreesWithTheFiguresWorkedOutByHand) {
    // Left out: the bank line on the 10th (the past ends the day before), the cheque before the period, the bounced,
    // endorsed, withdrawn and void cheques, the zero forecast line and everything without an account.
    EXPECT_THAT(lines(statement()),
                ElementsAre("A1||期初餘額||0|0|1120",            // 1000 - 200 + 300 - 50 + 100 - 30
                            "A1|2025/03/10|IN1|許田|500|0|1620", // the first customer of a code stored twice
                            "A1|2025/03/10|DISC||200|0|1820",    // a discounted cheque counts, face value
                            "A1|2025/03/11||C1|150|0|1970",      // a forecast line by its code
                            "A1|2025/03/12||C1|80|0|2050",       // in, cheque out, forecast out
                            "A1|2025/03/12|OUT1|永和|0|300|1750", "A1|2025/03/12||S1|0|20|1730",
                            "A1|2025/03/13||C1|-60|0|1670", // a negative forecast keeps its sign
                            "A2||期初餘額||0|0|40", "A2|2025/03/14|A2IN||60|0|100"));
}

TEST_F(Forecast, TheDailyTableAgreesWithTheFiguresWorkedOutByHandAndWithTheStatement) {
    const Report table = daily();
    // One heading row and one row for each of the two accounts. The test stops here on another
    // size, because the lines below index these rows.
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_THAT(cells(table.rows.rows()[0]).mid(0, 5), ElementsAre("銀行", "期初餘額", " 3/10", " 3/11", " 3/12"));
    const QStringList a1 = cells(table.rows.rows()[1]);
    // A column holds the balance at the end of its day: the 12th shows 1730, after its three
    // movements, and not the 2050 or 1750 the statement passes through.
    EXPECT_THAT(a1.mid(0, 6),
                ElementsAre("青山", "       1120", "       1820", "       1970", "       1730", "       1670"));
    // Nothing moves A1 after the 13th, so its last balance carries through to the 24th.
    EXPECT_EQ(a1.last(), "       1670");

    // On whole amounts, each day's balance is the statement's last balance of that day or before.
    const ResultSet rows = statement();
    for (int account = 0; account < 2; ++account) {
        // Row 0 of the table is the heading, hence the 1 before the account.
        const QStringList days = cells(table.rows.rows()[1 + account]);
        std::vector<Row> block;
        std::ranges::copy_if(rows, std::back_inserter(block),
                             [&](const Row& row) { return row[forecast::accno] == (account == 0 ? "A1" : "A2"); });
        EXPECT_EQ(days[1].trimmed().toStdString(), block.front()[forecast::totamt].plain());
        for (int day = 0; day < 15; ++day) {
            Decimal balance;
            // The opening row has a blank date, which compares as earlier than the days of the
            // table, so it gives the balance until something moves: A2 stays at 40 to the 13th and
            // stands at 100 from the 14th. The last match wins, which relies on the statement's
            // rows being in date order.
            for (const Row& row : block) {
                if (row[forecast::cashdate] <= start + day)
                    balance = row[forecast::totamt];
            }
            EXPECT_EQ(days[2 + day].trimmed().toStdString(), balance.plain()) << account << ", day " << day;
        }
    }
}

TEST_F(Forecast, LeavesOutForecastLinesWhenTheSettingSaysSo) {
    // The setting takes forecast lines out of the past as well as the period: the opening falls by
    // 70 to 1050, and the 11th, which has only forecast lines, keeps the 1750 of the day before.
    office.app.marks.put(mark::forecastInReports, '1');
    EXPECT_THAT(lines(statement()), ElementsAre("A1||期初餘額||0|0|1050", "A1|2025/03/10|IN1|許田|500|0|1550",
                                                "A1|2025/03/10|DISC||200|0|1750", "A1|2025/03/12|OUT1|永和|0|300|1450",
                                                "A2||期初餘額||0|0|40", "A2|2025/03/14|A2IN||60|0|100"));
    EXPECT_THAT(cells(daily().rows.rows()[1]).mid(1, 4),
                ElementsAre("       1050", "       1750", "       1750", "       1450"));
}

TEST_F(Forecast, KeepsTheDecimalsOfTheSettings) {
    office.app.marks.put(mark::amountDecimals, '3');
    // Falls due on the 11th, where a cheque comes before a forecast line: 2119 + 1.234 = 2120.234,
    // then + 150 = 2270.234. The cheques due on the 10th, 500 and 200, are not part of the 2119.
    office.add(checkin, {cheque(checkin, "MILLS", "A1", start + 1, Decimal::fromScaled(1234, 3))});
    // From the 11th, the bank line of the 10th is in the opening: 1000 - 200 + 300 - 50 + 999 + 100 - 30.
    EXPECT_THAT(lines(statement({start + 1, start + 1})).mid(0, 3),
                ElementsAre("A1||期初餘額||0|0|2119", "A1|2025/03/11|MILLS||1.234|0|2120.234",
                            "A1|2025/03/11||C1|150|0|2270.234"));
}

TEST_F(Forecast, TheDailyTableRoundsOnlyWhatItShows) {
    office.add(bkioitem, {bankLine("A2", start - 1, Decimal::fromScaled(3604, 2))}); // A2 opens at 40 + 36.04
    // By themselves 0.24 and 0.36 each round to 0, so a table that added rounded amounts would
    // still show 76 on the 11th. The 77 appears only if the fractions are carried from day to day.
    office.add(pcashitem, {forecastLine("A2", start, Decimal::fromScaled(24, 2)),
                           forecastLine("A2", start + 1, Decimal::fromScaled(36, 2))});
    EXPECT_THAT(cells(daily().rows.rows()[2]).mid(1, 3),
                ElementsAre("         76", "         76", "         77")); // 76.04 shown, then 76.24, 76.60
}

TEST_F(Forecast, ThirtyDaysGiveEachAccountTwoHalvesWithTheirOwnDates) {
    // The dated rows of the fixture lie in March 2025, after these 30 days, so the balances stand
    // still while the columns cross the end of the year.
    const Report table = daily(2, {2024, 12, 20});
    // Two accounts with two halves each, and a heading and a figure row for each half, make 2 * 2
    // * 2 = 8. Rows 0 and 1 are the first half of the first account, 2 and 3 its second.
    ASSERT_EQ(table.rows.size(), 8);
    const std::vector<Row>& rows = table.rows.rows();
    EXPECT_THAT(cells(rows[0]).mid(0, 3), ElementsAre("青山", "期初餘額", "12/20"));
    // The second half starts 15 days on, 20 December + 15 = 4 January. Its opening stays blank,
    // since it continues from the last column of the first half.
    EXPECT_THAT(cells(rows[2]).mid(0, 3), ElementsAre("青山", "", " 1/ 4"));
    EXPECT_THAT(cells(rows[0]).mid(12, 5), ElementsAre("12/30", "12/31", " 1/ 1", " 1/ 2", " 1/ 3"));
    EXPECT_EQ(cells(rows[3])[1], "");
    EXPECT_EQ(cells(rows[3])[2], cells(rows[1])[16]); // nothing moves A1 then
}

TEST_F(Forecast, TheStatementGoesByCodeAndTheTableAsTheAccountsAreStored) {
    // A0 is first by code but stored last, which tells the two orders apart. It has no movements,
    // yet still gets an opening row of 0.
    office.add(account, {account.blankRow().set(account.accno, "A0").set(account.baabbr, "後加")});
    QStringList blocks;
    office.with("pmonlist", [&](Form& form) {
        form.set(filter::accounts.from, "A0");
        form.set(filter::period, {start, start - 1}); // an end before the start: the openings alone
        const Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        for (const Row& row : report.rows)
            blocks << row[forecast::accno].str() + ' ' + row[forecast::totamt].plain().c_str();
    });
    EXPECT_THAT(blocks, ElementsAre("A0 0", "A1 1120", "A2 40"));
    office.with("pacccash", [&](Form& form) {
        form.set(filter::accounts.from, "A0");
        // The list still holds the statement's rows, which must go before the names of the table
        // are collected.
        blocks.clear();
        const Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        for (const Row& row : report.rows)
            blocks << row[daily::accname].str();
    });
    EXPECT_THAT(blocks, ElementsAre("銀行", "青山", "海晏", "後加"));
}

// The width is 11: -1234.5 becomes -1235, five characters after six blanks. Halves round away from
// zero, as 0.5 gives 1. An amount of 15 digits comes out whole, so a caller cannot count on a
// length of 11.
TEST(AmountText, IsRightAlignedAndNeverCut) {
    EXPECT_EQ(amountText(Decimal::fromScaled(-12345, 1)).str(), "      -1235");
    EXPECT_EQ(amountText(Decimal::fromScaled(5, 1)).str(), "          1");
    EXPECT_EQ(amountText(Decimal::fromScaled(123456789012345, 0)).str(), "123456789012345");
}

} // namespace
} // namespace revoz

namespace revoz {
namespace {

// Each form writes its report as a PDF into the office's folder, and pdftotext, which must be
// installed, turns it back into text. This checks the printed formats as well as the sums.
TEST_F(Forecast, ThePrintedFiguresAreThoseOfTheTables) {
    const Path folder = office.app.folder;
    office.with("pmonlist", [&](Form& form) {
        form.set(filter::period, {start, start + 14});
        banded::writePdf(pagesOf(office.app, dynamic_cast<ReportForm&>(form).reports().at(0)), folder / "m.pdf");
    });
    office.with("pacccash", [&](Form& form) {
        form.set(filter::balanceDate, start);
        banded::writePdf(pagesOf(office.app, dynamic_cast<ReportForm&>(form).reports().at(0)), folder / "d.pdf");
    });
    /// The lines of the text, with one blank between words.
    const auto printed = [&](const char* file) {
        // Inside the lambda this vector hides the fixture's lines(), just as the constant below
        // hides statement(). Reducing each run of blanks to one keeps the checks free of column
        // positions.
        std::vector<std::string> lines;
        for (const QString& line :
             QString::fromStdString(outputOf("pdftotext", {"-layout", (folder / file).c_str(), "-"})).split('\n'))
            lines.push_back(line.simplified().toStdString());
        return lines;
    };
    const std::vector<std::string> statement = printed("m.pdf");
    EXPECT_THAT(statement, Contains(HasSubstr("期初餘額 1,120")));
    // The print counts years from 1911, so 2025 appears as 0114, and it groups thousands, which
    // the daily table does not.
    EXPECT_THAT(statement, Contains(HasSubstr("0114.03.12 OUT1 永和 300 1,750")));
    EXPECT_THAT(statement, Contains(HasSubstr("0114.03.13 C1 -60 1,670")));
    // In 500 + 200 + 150 + 80 - 60, out 300 + 20, and the last balance.
    EXPECT_THAT(statement, Contains(HasSubstr("A1 小計 870 320 1,670")));
    EXPECT_THAT(statement, Contains(HasSubstr("1 / 1")));
    EXPECT_THAT(printed("d.pdf"), Contains(HasSubstr("青山 1120 1820 1970 1730 1670 1670")));
}

class ForecastLines : public Forecast {
protected:
    ForecastLines() {
        // The base constructor has already run, so zap puts these four lines in place of its
        // forecast lines. They are stored against the expected order, and only B2 carries the mark
        // for realised.
        office.app.data.zap(
            pcashitem, {forecastLine("A1", start, 0, 5).set(pcashitem.tradeno, "B2").set(pcashitem.clsmark, 1),
                        forecastLine("A1", start, 9).set(pcashitem.tradeno, "B1").set(pcashitem.line_no, 2),
                        forecastLine("A2", start, 3, 4).set(pcashitem.tradeno, "B1").set(pcashitem.line_no, 1),
                        forecastLine("A9", start - 1, 1).set(pcashitem.itemno, "9999-999").set(pcashitem.ctmno, "C9")});
        office.add(pcashio, {pcashio.blankRow().set(pcashio.datadate, start),
                             pcashio.blankRow().set(pcashio.datadate, start - 1)});
        office.add(items, {items.blankRow().set(items.itemno, "4101-000").set(items.itemname, "銷貨收入"),
                           items.blankRow().set(items.itemno, "4101-000").set(items.itemname, "重複"),
                           items.blankRow().set(items.itemno, "9999-999").set(items.itemname, "雜項")});
    }

    /// "document/line/account/item name/customer name" of the rows, or what the form said.
    QStringList listed(std::vector<std::pair<AnyField, Value>> boxes) {
        QStringList found;
        office.with("ppcashio", [&](Form& form) {
            // AnyField and Value let one list mix numbers, codes and dates. The boxes are filled
            // through their editors in the order given.
            for (const auto& [box, value] : boxes)
                form.editor(box).setValue(value);
            for (const Report& report : dynamic_cast<ReportForm&>(form).reports()) {
                for (const Row& line : report.rows)
                    found << QStringList{line[pcashitem.tradeno].str(), line[pcashitem.line_no].plain().c_str(),
                                         line[pcashitem.accno].str(), line[items.itemname].str(),
                                         line[ctm.ctmname].str()}
                                 .join('/');
            }
        });
        // Messages follow the rows, so an empty result shows as its message. This relies on said()
        // handing over each message once: the one of the first case must not turn up in the
        // second.
        return found + office.said();
    }
};

TEST_F(ForecastLines, SelectBySideMarkAccountAndItemInDateDocumentAndLineOrder) {
    using Boxes = std::vector<std::pair<AnyField, Value>>;
    const std::pair<Boxes, std::vector<const char*>> cases[] = {
        {{}, {"無此資料"}}, // realised income: none
        {{{filter::realised, 3}}, {"/0/A9/雜項/", "B1/1/A2/銷貨收入/許田包裝", "B1/2/A1/銷貨收入/許田包裝"}},
        {{{filter::realised, 1}, {filter::side, 2}}, {"B2/0/A1/銷貨收入/許田包裝"}},
        {{{filter::realised, 2}, {filter::side, 3}, {filter::account, "A1"}}, {"B1/2/A1/銷貨收入/許田包裝"}},
        {{{filter::realised, 3}, {filter::items.from, "5000-000"}}, {"/0/A9/雜項/"}},
        {{{filter::realised, 3}, {filter::period.from, start}, {filter::period.to, start - 1}}, {"無此資料"}}};
    for (const auto& [boxes, expected] : cases)
        EXPECT_THAT(listed(boxes), testing::ElementsAreArray(expected)) << boxes.size();
}

} // namespace
} // namespace revoz
