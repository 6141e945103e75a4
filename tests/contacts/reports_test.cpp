// The message and to-do reports, read back from their PDF files.
#include "platform/banded/pdf.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// Runs two reports over a period and the message slip from their forms, writes the pages to a PDF
// and reads the text back with pdftotext. The tests then compare the order of the lines, the
// total, the period in the heading and the page count. A form that finds nothing gives an empty
// list of reports and a message, which the helper turns into an empty text. These two date boxes
// are shared by both period reports.
const RangeFields<Date> period{DateField("dbdate"), DateField("dedate")};

class ContactReports : public ::testing::Test {
protected:
    // Day first, so that text order and date order differ: 02/03/2025 sorts before 27/02/2025 as
    // text but comes after it as a date.
    ContactReports() { office.app.marks.put(mark::dateStyle, '3'); }

    /// The report's text as pdftotext reads it, or nothing when it said there was none.
    std::string printed(const QString& name, const std::function<void(Form&)>& choose) {
        // Declared outside the callback because the form is only at hand inside it; it stays empty
        // when there is no report.
        std::string text;
        office.with(name, [&](Form& form) {
            choose(form);
            // The cast is to a reference, so a form that is not a ReportForm throws instead of
            // going on with a null pointer.
            const std::vector<Report> reports = dynamic_cast<ReportForm&>(form).reports();
            if (reports.empty())
                return;
            const Path pdf = office.app.folder / (name.toStdString() + ".pdf");
            banded::writePdf(pagesOf(office.app, reports.at(0)), pdf);
            text = outputOf("pdftotext", {"-layout", pdf.c_str(), "-"});
        });
        return text;
    }

    /// The lines that hold any of these texts, in the order printed.
    static std::vector<std::string> linesWith(const std::string& text, const std::vector<std::string>& wanted) {
        std::vector<std::string> found;
        for (const QString& line : QString::fromStdString(text).split('\n')) {
            for (const std::string& each : wanted) {
                // Keeps the text looked for, not the whole line, so the result does not depend on
                // the layout; a line holding two of the texts counts once for each.
                if (line.contains(QString::fromStdString(each)))
                    found.push_back(each);
            }
        }
        return found;
    }

    Office office;
};

TEST_F(ContactReports, TheDayMessagesStandInDateOrderAcrossMonthsWithTheirCount) {
    const auto message = [](const char* number, Date day, int closed) {
        return svevent.blankRow()
            .set(svevent.tradeno, number)
            .set(svevent.tradedate, day)
            .set(svevent.ctmname, QString("客戶") + number)
            .set(svevent.clsmark, closed)
            .set(svevent.askmemo, "請回電");
    };
    // Added out of date order, with OUT two days before the period starts; it is closed, so only
    // its date can keep it out.
    office.add(svevent, {message("M3", {2025, 3, 2}, 1), message("M1", {2025, 2, 3}, 0),
                         message("M2", {2025, 2, 27}, 1), message("OUT", {2025, 1, 30}, 1)});
    const auto all = [](Form& form) {
        form.set(period, Range{Date(2025, 2, 1), Date(2025, 3, 31)});
        // This choice takes in open and closed messages alike: the total of 3 includes M1, which
        // is open.
        form.set(NumberField("lnclsmark", 1), 3);
    };
    const std::string text = printed("pdaymsg", all);
    // 30/01/2025 is looked for but not expected, which shows that OUT was left out.
    EXPECT_EQ(linesWith(text, {"03/02/2025", "27/02/2025", "02/03/2025", "30/01/2025"}),
              (std::vector<std::string>{"03/02/2025", "27/02/2025", "02/03/2025"}));
    EXPECT_THAT(text, HasSubstr("客戶M2"));
    // The blanks before the number vary, since -layout keeps the columns apart; hence the pattern.
    EXPECT_THAT(text, testing::ContainsRegex("合計筆數 +3"));
    EXPECT_THAT(text, HasSubstr("01/02/2025 至 31/03/2025"));

    // Closed is the choice at opening.
    EXPECT_THAT(printed("pdaymsg",
                        [](Form& form) {
                            // M2 and M3 are closed and M1 is not, which leaves two.
                            form.set(period, Range{Date(2025, 2, 1), Date(2025, 3, 31)});
                        }),
                testing::ContainsRegex("合計筆數 +2"));
    EXPECT_EQ(printed("pdaymsg", [](Form& form) { form.set(period, Range{Date(2025, 4, 1), Date(2025, 4, 2)}); }), "");
    EXPECT_THAT(office.said(), ElementsAre("此期間內沒有資料"));
}

TEST_F(ContactReports, TheDayMessagesCustomerFilterComparesNames) {
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.ctmname, "新名稱")});
    // The message keeps the name it was saved with, which differs from the one now on the
    // customer's file. Today's date and the closed mark fit what the form opens with, so only the
    // name can decide.
    office.add(svevent, {svevent.blankRow()
                             .set(svevent.tradeno, "M1")
                             .set(svevent.ctmno, "C1")
                             .set(svevent.ctmname, "舊名稱")
                             .set(svevent.tradedate, Office::today)
                             .set(svevent.clsmark, 1)});
    office.with("pdaymsg", [&](Form& form) {
        fill(form, svevent.ctmno, "C1\t");
        EXPECT_EQ(form.get(TextField("cctmname", 50)), "新名稱");
        // The code C1 matches the message, yet nothing is found, because the name filled in from
        // the file is the new one.
        EXPECT_TRUE(dynamic_cast<ReportForm&>(form).reports().empty());
        EXPECT_THAT(office.said(), ElementsAre("此期間內沒有資料"));
        // Leaving the code empty must clear the name as well, or the old filter would go on
        // working unseen.
        fill(form, svevent.ctmno, "\t");
        EXPECT_EQ(form.get(TextField("cctmname", 50)), "");
        fill(form, TextField("cctmname", 50), "舊名稱\t");
        EXPECT_EQ(dynamic_cast<ReportForm&>(form).reports().at(0).rows.size(), 1);
    });
}

TEST_F(ContactReports, ThePeriodTodosStandInDateOrderAcrossMonthsWithTheirCount) {
    const auto item = [](const char* number, Date day) {
        return wkmsg.blankRow().set(wkmsg.tradeno, number).set(wkmsg.tradedate, day).set(wkmsg.wksub, "追蹤報價");
    };
    // W1 and W0 share a date and are added in reverse, so the expected order also shows that the
    // number decides within a day.
    office.add(wkmsg, {item("W3", {2025, 3, 2}), item("W2", {2025, 2, 27}), item("W1", {2025, 2, 3}),
                       item("W0", {2025, 2, 3})});
    const std::string text = printed("pdwkmsg", [](Form& form) {
        form.set(period, Range{Date(2025, 2, 1), Date(2025, 3, 31)});
    });
    EXPECT_EQ(linesWith(text, {"W0", "W1", "W2", "W3"}), (std::vector<std::string>{"W0", "W1", "W2", "W3"}));
    EXPECT_THAT(text, testing::ContainsRegex("合計筆數 +4"));

    EXPECT_EQ(printed("pdwkmsg", [](Form&) {}), ""); // today has none
    EXPECT_THAT(office.said(), ElementsAre("無資料"));
}

TEST_F(ContactReports, AMessageSlipCarriesItsLongMessageOntoAnotherPage) {
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QString("第%1行留言").arg(i);
    // Eighty lines are more than one page of the slip can hold, which forces the second page.
    office.add(svevent, {svevent.blankRow()
                             .set(svevent.tradeno, "A00007")
                             .set(svevent.ctmname, "許田包裝")
                             .set(svevent.askmemo, lines.join("\r\n"))
                             .set(svevent.wksos, "已回覆")});
    std::string text;
    // The slip is told which message to print when it opens, so this test does without printed(),
    // which hands over no arguments.
    office.with("psvevent", {.given = KeyToShow{"A00007"}}, [&](Form& form) {
        const Path pdf = office.app.folder / "slip.pdf";
        banded::writePdf(pagesOf(office.app, dynamic_cast<ReportForm&>(form).reports().at(0)), pdf);
        text = outputOf("pdftotext", {"-layout", pdf.c_str(), "-"});
    });
    EXPECT_THAT(text, HasSubstr("許田包裝"));
    // The last line of the message shows that nothing was cut off at the page break.
    EXPECT_THAT(text, HasSubstr("第80行留言"));
    // The reply must still be printed when the message before it has run on.
    EXPECT_THAT(text, HasSubstr("已回覆"));
    EXPECT_THAT(text, HasSubstr("2 / 2"));
}

} // namespace
} // namespace revoz
