// One cheque from receipt to the printed report, at the real forms.
#include "platform/banded/pdf.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// Drives the entry, cashing and report forms by keys and clicks on a fresh Office in each test,
// then reads back the stored status numbers, the messages and, once, the text of a printed PDF.
// One test follows a cheque from the customer's entry to the report; the other two store cheques
// directly and check which rows a save writes. Stored cheques are told apart by position, so the
// order of adding matters.
Row openCheque(const Text& number, Date due) {
    return checkin.blankRow()
        .set(checkin.checkno, number)
        .set(checkin.cashdate, due)
        .set(checkin.outchk, CheckinStatus::Outstanding);
}

TEST(Cashing, AChequeGoesFromReceiptToThePrintedReportByKeyboard) {
    Office office;
    office.with("ctm", [](Form& form) {
        alt(form, 'A');
        type(form, "C1\n許田包裝有限公司\n");
        press(form, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(ctm.shortname), ElementsAre("許田包裝"));

    office.with("checkin", [](Form& form) {
        alt(form, 'A');
        // Both dates, with dots and without, count years of the Republic of China, so 114 is 2025.
        // The full-width digits have to come out as 1,234,567.
        type(form, "AB1234567\n114.3.1\n1140310\n１２３４５６７\nC1\n");
        alt(form, 'S');
    });
    office.with("ckcashin", [](Form& form) {
        type(form, "\n\n"); // past the date, onto the load button
        click(form, "savebtn");
    });
    EXPECT_THAT(office.all(checkin.outchk), ElementsAre(CheckinStatus::Cashed));
    EXPECT_THAT(office.said(), ElementsAre("存檔完畢!是否繼續", "存檔完畢!是否繼續", "存檔完成,是否繼續"));

    const Path pdf = office.app.folder / "list.pdf";
    office.with("pckin", [&](Form& form) {
        banded::writePdf(pagesOf(office.app, dynamic_cast<ReportForm&>(form).reports().at(0)), pdf);
    });
    const std::string text = outputOf("pdftotext", {"-layout", pdf.c_str(), "-"});
    for (const char* expected :
         {"支票", "金額", "日期", "AB1234567", "0114.03.10", "許田包裝有限公司", "1,234,567", "1 / 1"})
        EXPECT_THAT(text, HasSubstr(expected));
}

TEST(Cashing, WritesOnlyTheTickedLinesOwnCheques) {
    Office office;
    office.add(checkin, {openCheque("X", Office::today), openCheque("X", Office::today), openCheque("", {}),
                         openCheque("LATER", Office::today + 1)});
    office.with("ckcashin", [](Form& form) {
        click(form, "loadbtn");
        press(form, Qt::Key_F6);
        type(form, "\n "); // unticks the second X
        click(form, "savebtn");
    });
    // The third cheque, without number or due date, is cashed too. The unticked X keeps 1 although
    // its twin has the same number, and LATER, due tomorrow, stays as it was.
    EXPECT_THAT(office.all(checkin.outchk), ElementsAre(2, 1, 2, 1));
}

TEST(Cashing, AChequeBouncedSinceTheLoadFailsTheWholeSave) {
    Office office;
    office.add(checkin, {openCheque("A", Office::today), openCheque("B", Office::today)});
    Form& form = office.open("ckcashin");
    click(form, "loadbtn");
    const RowId second = office.all(checkin)[1].id();
    // This comes after the load, so the grid still holds B as outstanding when the save runs.
    office.app.data.write([&](Transaction& db) {
        db.update(checkin, second, [](Row& row) { row.set(checkin.outchk, CheckinStatus::Bounced); });
    });
    click(form, "savebtn");
    EXPECT_THAT(office.said(), ElementsAre("存檔不成功,請重存!"));
    // A keeps 1 although nothing had changed on its own row: one stale line stops them all.
    EXPECT_THAT(office.all(checkin.outchk), ElementsAre(1, 3));
    EXPECT_FALSE(form.control("savebtn")->enabled());
}

} // namespace
} // namespace revoz
