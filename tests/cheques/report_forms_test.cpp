// The cheque reports on awkward data, and what is printed for a single cheque.
#include "clerk.h"

#include "cheques/rules/aging.h"
#include "platform/os/files.h"
#include "reports/report_form.h"

namespace revoz {
namespace {

// Clerk supplies the office and its basic data. The two row makers add a known partner, so a test
// changes only what should be awkward. Rows are checked with listed(), before layout, and pages
// with printed(), after it.
class ChequeReports : public Clerk {
protected:
    static Row received(const Text& number) { return cheque(number).set(checkin.ctmno, "C1"); }
    static Row issued(const Text& number) { return cheque(number, checkout).set(checkout.supno, "S1"); }

    // Casting to a reference makes a form of another kind throw std::bad_cast, which fails the
    // test at once. The tests call this again after each filter change to get the new rows.
    static std::vector<Report> reportsOf(Form& form) { return dynamic_cast<ReportForm&>(form).reports(); }

    /// These fields of each row, joined by "|".
    static QStringList listed(Form& form, const std::vector<AnyField>& fields) {
        QStringList lines;
        for (const Report& report : reportsOf(form)) {
            for (const Row& row : report.rows) {
                QStringList cells;
                // An empty field keeps its place, so "B|||" is a number and three blanks. Passing
                // the style here fixes dates to the form 2025/03/15.
                for (const AnyField& field : fields)
                    cells << row.value(field).str(DateStyle::YearMonthDay);
                lines << cells.join('|');
            }
        }
        return lines;
    }

    /// The texts of each page.
    std::vector<QStringList> printed(const Report& report) {
        std::vector<QStringList> pages;
        for (const banded::Page& page : pagesOf(office.app, report).pages) {
            QStringList& texts = pages.emplace_back();
            // A ruled line becomes "/" so that it still counts and keeps its place among the texts
            // of the page.
            for (const banded::PlacedItem& item : page)
                texts << (item.kind == banded::LayoutItem::Kind::Line ? "/" : item.text);
        }
        return pages;
    }
};

TEST_F(ChequeReports, EachSaysSoWhenNothingIsSelected) {
    const std::pair<QStringList, QString> families[] = {
        {{"pckin", "pckout", "pdckin", "pdckout", "pbackckin", "pckinax", "pdckindis", "pckintr", "pchksign"},
         "無此資料"},
        {{"pckage", "pckoage"}, "無此期間資料"},
        {{"pdogrant"}, "查無資料"}};
    for (const auto& [names, message] : families) {
        for (const QString& name : names) {
            office.with(name, [](Form& form) { click(form, "trsbtn"); });
            // Reading the messages has to clear them: each of the twelve forms expects exactly
            // one, and a leftover would make two.
            EXPECT_THAT(office.said(), ElementsAre(message)) << name.toStdString();
        }
    }
}

TEST_F(ChequeReports, APeriodListNamesEachChequeOnceAndCanShowTheExpectedDate) {
    // B names a customer that is not on file and has no cash date; it is still listed, with
    // blanks, ahead of the dated A. The third cheque has no customer number at all and drops out.
    office.add(checkin, {received("A").set(checkin.pcashdate, today + 3).set(checkin.accno, "A2"),
                         received("B").set(checkin.ctmno, "C1 GONE").set(checkin.cashdate, {}),
                         received("NOBODY").set(checkin.ctmno, {})});
    Form& form = office.open("pckin");
    const std::vector<AnyField> fields{checkin.checkno, checkin.cashdate, ctm.ctmname, account.accname};
    form.set(filter::status, 1);
    EXPECT_THAT(listed(form, fields), ElementsAre("B|||", "A|2025/03/15|許田包裝|白河銀行"));
    EXPECT_TRUE(printed(reportsOf(form).at(0)).at(0).contains("C1 GONE"));

    // Date kind 3 goes by the expected date, here A's pcashdate, and the cashdate column then
    // shows 2025/03/18. The swap must stay within the report's rows, which is why the stored dates
    // are compared afterwards.
    form.set(filter::dateKind, 3);
    form.set(filter::period, {today + 3, today + 3});
    EXPECT_THAT(listed(form, fields), ElementsAre("A|2025/03/18|許田包裝|白河銀行"));
    EXPECT_THAT(office.all(checkin.cashdate), ElementsAre(today, Date(), today));
}

TEST_F(ChequeReports, TotalsCarryTheFirstChequeAndStayExactBeyondAnAmountsWidth) {
    office.app.marks.put(mark::amountDecimals, '4');
    std::vector<Row> cheques(2000,
                             received("Z").set(checkin.amount, "999999999.9999"_dec).set(checkin.datadate, today));
    // FIRST is stored sixth, yet the customer's row must carry it and not the Z stored before it.
    // Being cashed, it leaves 1999 unpaid cheques: 1999 × 999999999.9999 = 1998999999999.8001.
    cheques[5].set(checkin.checkno, "FIRST").set(checkin.outchk, CheckinStatus::Cashed);
    cheques.push_back(received("OUT").set(checkin.ctmno, "C10").set(checkin.datadate, today).set(checkin.outchk, 6));
    office.add(checkin, cheques);
    Form& form = office.open("pdckin");
    EXPECT_THAT(listed(form, {ctm.ctmname, checkin.checkno, NumberField::sum("unpay")}),
                ElementsAre("許田包裝|FIRST|1998999999999.8001", "大川五金|OUT|0"));
    // Here the cashed cheque counts too: 2000 × 999999999.9999 = 1,999,999,999,999.8.
    EXPECT_EQ(printed(reportsOf(form).at(0)).at(0).count("1,999,999,999,999.8000"), 2); // the row's sum, and the total
}

TEST(Aging, BucketsFollowTheirBounds) {
    // Each row holds age, groups, interval and caption. The last group is open and starts at
    // (groups - 1) × interval, and it wins over the closed group that ends on the same day: with 3
    // groups of 30, 59 is in 31~60 but 60 is in 60天以上. A negative age or zero groups gives no
    // caption. With 9999 groups of 9999 the open bound is 99,970,002, which still fits a 32-bit
    // int.
    const std::tuple<int, int, int, const char*> cases[] = {{0, 1, 30, "0天以上"},
                                                            {-1, 1, 30, ""},
                                                            {5, 0, 30, ""},
                                                            {0, 3, 30, "0~30"},
                                                            {30, 3, 30, "0~30"},
                                                            {31, 3, 30, "31~60"},
                                                            {59, 3, 30, "31~60"},
                                                            {60, 3, 30, "60天以上"},
                                                            {20, 4, 10, "11~20"},
                                                            {21, 4, 10, "21~30"},
                                                            {7, 5, 0, "0天以上"},
                                                            {2, 4, 1, "2~2"},
                                                            {20000, 9999, 9999, "19999~29997"}};
    for (const auto& [age, groups, interval, caption] : cases)
        EXPECT_EQ(bucketOf(age, groups, interval), caption) << age << " in " << groups << " of " << interval;
}

TEST_F(ChequeReports, AgingKeepsChequesWithoutStatusOrDateOutOfTheBuckets) {
    office.add(checkout, {issued("ZERO").set(checkout.datadate, today + 1), issued("UNDATED").set(checkout.outchk, 0),
                          issued("EARLY").set(checkout.datadate, today + 5).set(checkout.outchk, 3),
                          issued("OLD").set(checkout.datadate, today - 20000).set(checkout.cashdate, today - 1)});
    Form& form = office.open("pckoage");
    const std::vector<AnyField> fields{checkout.checkno, aged::days, aged::status, aged::bucket};
    // A missing status alone keeps no cheque out of a bucket: UNDATED has status 0 and still gets
    // one here.
    EXPECT_THAT(listed(form, fields), ElementsAre("ZERO|1|未兌|0天以上", "UNDATED|1||0天以上"));

    // The days expected now fit cash date minus data date plus one, with today as the usual cash
    // date: EARLY is -5 + 1 = -4, ZERO is -1 + 1 = 0, OLD is 19999 + 1 = 20000. UNDATED has no
    // data date; it shows 0 like ZERO but gets no bucket.
    form.set(filter::dateKind, 2);
    click(form, "lchkbox3");
    EXPECT_THAT(listed(form, fields),
                ElementsAre("EARLY|-4|作廢|", "UNDATED|0||", "ZERO|0|未兌|0天以上", "OLD|20000|未兌|0天以上"));
}

TEST_F(ChequeReports, TheBankButtonChangesTheFilterOnlyForABankOfTheList) {
    const Text longName = "青山商業銀行股份有限公司城中分行";
    office.add(tbank, {tbank.blankRow().set(tbank.bankno, "007").set(tbank.bankname, longName)});
    office.add(checkin,
               {received("A").set(checkin.outchk, 6).set(checkin.datadate, today).set(checkin.paybank, longName),
                received("B").set(checkin.outchk, 6).set(checkin.datadate, today).set(checkin.paybank, "北_%")});
    Form& form = office.open("pckinax");
    const auto search = [&](const QString& name) {
        // The handler must be in place before F2 is pressed, since it works the bank window that
        // the key opens.
        office.whenOpens("tbanksfmt", [name](Form& window) {
            fill(window, tbank.bankname, name);
            click(window, "Command1");
        });
        press(form, Qt::Key_F2);
    };
    // As LIKE wildcards these two characters would match A's bank as well. Only B may be listed,
    // so the filter has to take them as plain text, and the search that finds no bank must leave
    // them there.
    fill(form, filter::paybank, "_%");
    search("沒有這家");
    type(form, "\t");
    EXPECT_THAT(listed(form, {checkin.checkno}), ElementsAre("B"));
    form.focus(filter::paybank);
    search("城中");
    EXPECT_THAT(listed(form, {checkin.checkno}), ElementsAre("A"));
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(ChequeReports, TheCollectionListStartsAtTheDaysOfCollectionAndMatchesTheCollectorWhole) {
    office.with("pdogrant", [](Form& form) {
        EXPECT_EQ(form.get(filter::period.from), today);
        EXPECT_EQ(form.get(filter::period.to), today);
    });
    office.add(checkout, {issued("A").set(checkout.takedate, today - 2).set(checkout.ptake, " 王小"), issued("NEVER"),
                          issued("B").set(checkout.takedate, today - 9).set(checkout.ptake, "王小明")});
    // The cheques are stored before the form opens because its first period depends on them: it
    // now reaches back nine days, where the empty table gave today. NEVER has no collection date
    // and is not listed.
    Form& form = office.open("pdogrant");
    EXPECT_THAT(listed(form, {checkout.checkno, sup.supname}), ElementsAre("B|永和紙業", "A|永和紙業"));
    fill(form, filter::collector, "王小\t");
    EXPECT_THAT(listed(form, {checkout.checkno}), ElementsAre("A"));
}

TEST_F(ChequeReports, EachChequeOfARangeGetsOneReceiptOfOneOrTwoCopies) {
    office.add(checkout, {issued("C").set(checkout.outchk, CheckoutStatus::Void), issued("D"),
                          issued("B").set(checkout.datadate, {2026, 1, 5}).set(checkout.accno, "A2")});
    office.with("pchksign", [&](Form& form) {
        // The lower bound stays blank and the upper one is C, so D is outside the range. B is the
        // receipt laid out on the page, while the void C comes as a rerun with its own variables,
        // an empty date giving the year 0000.
        type(form, "\tC\t");
        const Report report = reportsOf(form).at(0);
        EXPECT_EQ(report.rows.size(), 2);
        ASSERT_EQ(report.reruns.size(), 1u);
        EXPECT_EQ(report.reruns[0].at("lcCheckno"), "C");
        EXPECT_EQ(report.reruns[0].at("lcYear"), "0000");
        EXPECT_THAT(printed(report),
                    ElementsAre(testing::IsSupersetOf<QString>(
                        {"B", "永和紙業", "白河銀行", "0115 年 01 月 05 日", "新台幣 壹仟圓整", "1,000"})));

        office.app.marks.put(mark::dateStyle, '3');
        type(form, "2");
        const std::vector<QStringList> pages = printed(reportsOf(form).at(0));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].count("2026 年 01 月 05 日"), 2);
    });
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(ChequeReports, AChequePrintsAtItsTrueSizeWithOnlyWhatIsFilledIn) {
    office.add(checkout,
               {issued("A").set(checkout.chksname, "永和紙業").set(checkout.amount, 1'230'045),
                issued("B").set(checkout.crossmk, true).set(checkout.endorsemk, true).set(checkout.cashdate, {})});
    office.with("pcheckout", {.given = KeyToShow{"A"}}, [&](Form& form) {
        EXPECT_EQ(pagesOf(office.app, reportsOf(form).at(0)).paper, QSizeF(175, 85));
        // The year 114 is 2025 - 1911. In the amount, 123 stands before 萬 and the remaining 45
        // follows it without a character for the zeros between.
        EXPECT_THAT(printed(reportsOf(form).at(0)),
                    ElementsAre(ElementsAre("114", "3", "15", "永和紙業", "1,230,045", "壹佰貳拾參萬肆拾伍圓整")));
        type(form, "B\t");
        EXPECT_THAT(printed(reportsOf(form).at(0)),
                    ElementsAre(ElementsAre("/", "/", "1,000", "壹仟圓整", "禁止背書轉讓")));
    });
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(ChequeReports, TheBarRunsEachReceiptAndPrintsNoChequeThatIsNotOnFile) {
    office.add(checkout, {issued("B"), issued("C"), issued("A")});
    // The program runs once for each receipt, in the order of the numbers and not in the stored
    // order B, C, A.
    replaceFile(office.app.folder / "prg/ex_pchksign.prg", "msgbox('S' + lcCheckno)");
    office.with("pchksign", [](Form& form) { click(form, "exportbtn"); });
    EXPECT_THAT(office.said(), ElementsAre("A", "B", "C"));

    // Any attempt to print would be told that the printer is missing.
    replaceFile(office.app.folder / "rpt/rpcheckout.frx", "layout 1\nprinter \"Gone\"\nband detail 9");
    for (const char* number : {"NONE", "A"})
        office.with("pcheckout", {.given = KeyToShow{number}}, [](Form& form) { click(form, "prtbtn"); });
    // Two rounds give one message, so NONE never got as far as looking for the printer.
    EXPECT_THAT(office.said(), ElementsAre("找不到印表機(Gone)"));
}

} // namespace
} // namespace revoz
