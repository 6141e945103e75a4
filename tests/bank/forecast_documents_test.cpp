// The forecast form: its lines, what a save keeps of them, and the windows that find a forecast.
#include "framework/controls/grid_view.h"
#include "support/office.h"
#include "support/testing.h"

#include <QTest>

namespace revoz {
namespace {

class ForecastDocuments : public ::testing::Test {
protected:
    ForecastDocuments() {
        office.add(items, {items.blankRow().set(items.itemno, "4101-000").set(items.itemname, "銷貨收入")});
        office.add(account, {account.blankRow().set(account.accno, "A1").set(account.accname, "青山銀行")});
        // Two companies whose names differ in their first character, so that one character is
        // enough to search by name.
        office.add(company, {company.blankRow().set(company.titleno, "01").set(company.titlename, "甲公司"),
                             company.blankRow().set(company.titleno, "02").set(company.titlename, "乙公司")});
        office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1")});
    }

    // Adds the rows directly and not through the form. The lines therefore lack what a save would
    // give them, with number 0 and no date or company of their own, and their amounts are 10, 20,
    // 30 and so on.
    void store(const Text& number, Date date, const Text& company, int lines = 1) {
        office.add(pcashio, {pcashio.blankRow()
                                 .set(pcashio.tradeno, number)
                                 .set(pcashio.datadate, date)
                                 .set(pcashio.titleno, company)});
        for (int n = 0; n < lines; ++n)
            office.add(pcashitem, {pcashitem.blankRow()
                                       .set(pcashitem.tradeno, number)
                                       .set(pcashitem.itemno, "4101-000")
                                       .set(pcashitem.pricea, 10 * (n + 1))});
    }

    Office office;
};

TEST_F(ForecastDocuments, KeepsTheLinesWithAnItemAndAnAmountAndStampsThemFromTheHead) {
    Form& form = office.open("pcashio");
    alt(form, 'A');
    EXPECT_TRUE(hasFocus(form, "datadate"));
    type(form, "\n");
    EXPECT_EQ(form.get(pcashio.tradeno), "B14030001");
    type(form, "收回貨款\n01\n");
    press(form, Qt::Key_F6);
    // Enter goes through number, item, account, memo, in, out, the tick, customer and one more
    // cell; a blank typed on the tick sets it.
    type(form, "\n4101000\nA1\n第一筆\n300\n\n \nC1\n\n"); // ticked, with a customer
    type(form, "\n4101000\n\n零元\n\n\n\n\n\n");           // no amount
    type(form, "\n\n\n沒有科目\n50\n\n\n\n\n");            // no item
    type(form, "\n4101000\n\n第二筆\n\n20\n");             // a payment
    // Of the four lines the first and the last have both an item and an amount, in or out, and
    // only they are saved.
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_THAT(office.all(pcashitem.meno), ElementsAre("第一筆", "第二筆"));
    // The dropped lines leave a gap, since numbers are made anew only where there are twins or
    // zeros.
    EXPECT_THAT(office.all(pcashitem.line_no), ElementsAre(1, 4)); // no twins, no zero: kept
    EXPECT_THAT(office.all(pcashitem.clsmark), ElementsAre(1, 0));
    EXPECT_THAT(office.all(pcashitem.priceb), ElementsAre(0, 20));
    EXPECT_THAT(office.all(pcashitem.ctmno), ElementsAre("C1", ""));
    for (const Row& line : office.all(pcashitem)) {
        // The head's number and company joined: B14030001 and 01.
        EXPECT_EQ(line[pcashitem.tradeno] + line[pcashitem.titleno], "B1403000101");
        EXPECT_EQ(line[pcashitem.datadate], Office::today);
    }

    alt(form, 'E');
    // The new date is put on the head only; the line that remains must take it over at the save.
    fill(form, pcashio.datadate, "1140320\n");
    retype(form, 1, 1, "    -   \n"); // an empty mask is no item: the line goes
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_THAT(office.all(pcashitem.datadate), ElementsAre(Date(2025, 3, 20)));
}

TEST_F(ForecastDocuments, TwoSavesOfOneDocumentKeepBothAndTwinNumbersAreRenumbered) {
    store("F1", Office::today, "01", 3); // all three numbered 0
    // Without the question after each save, the texts checked below are refusals and nothing else.
    office.app.marks.put(mark::noQuestionAfterSave, '1');
    // Both forms show F1 and go into edit before either saves, so the second saves from rows read
    // before the first one's change.
    Form &one = office.open("pcashio"), &two = office.open("pcashio");
    alt(one, 'E');
    alt(two, 'E');
    // Column 6, counted from zero, is the in amount. Enter gets there in four steps from the
    // number, as it passes two of the columns by.
    retype(one, 0, 6, "11");
    press(one, Qt::Key_F3);
    EXPECT_THAT(office.all(pcashitem.pricea), ElementsAre(11, 20, 30));
    // All three were 0, so the save numbers them all, also the two that were not touched.
    EXPECT_THAT(office.all(pcashitem.line_no), ElementsAre(1, 2, 3));
    retype(two, 2, 6, "33");
    press(two, Qt::Key_F3);
    // This form still held 10 in the first line, yet the 11 stays: a save writes the lines changed
    // in its own form and leaves the others as stored.
    EXPECT_THAT(office.all(pcashitem.pricea), ElementsAre(11, 20, 33));

    alt(one, 'E');
    // Removes the head alone, past the form, so the lines stay behind and any change the refused
    // save made to them would show.
    office.app.data.write([&](Transaction& db) { db.remove(pcashio, db.find(pcashio.tradeno, "F1")->id()); });
    press(one, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("存檔不成功!本筆資料已在其他工作站修改或刪除,請檢視後重新輸入!"));
    EXPECT_EQ(office.all(pcashitem).size(), 3u); // as they were: the head's delete elsewhere left them

    office.app.marks.put(mark::forecastNumbering, '1');
    alt(one, 'A');
    fill(one, pcashio.tradeno, "f2\n");
    // The number is turned into capitals as it is entered, so "f2" meets the F2 stored next.
    EXPECT_EQ(one.get(pcashio.tradeno), "F2");
    // Stored after the number was typed, so the clash can only be found at the save.
    store("F2", Office::today, "02");
    press(one, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(one.state(), FormState::Add);
}

TEST_F(ForecastDocuments, TheQueryListsTodaysForecastsAndQuittingLeavesTheFormAlone) {
    // Yesterday's forecast has the lowest number: it must be missing from today's list and still
    // be first of all.
    store("F1", Office::today - 1, "02");
    store("F2", Office::today, "01");
    store("F3", Office::today, "02");
    Form& form = office.open("pcashio");
    alt(form, 'L');
    const auto after = [&](char key, const QString& window, const std::function<void(Form&)>& work) {
        office.whenOpens(window, work);
        alt(form, key);
        return form.get(pcashio.tradeno);
    };
    QStringList listed;
    const auto listing = [&](Form& found) {
        // The cast to a reference throws if the control is not a grid, so a wrong control fails
        // the test at once.
        const QAbstractItemModel* model = dynamic_cast<Grid&>(*found.control("showgrid1")).view().model();
        for (int row = 0; row < model->rowCount(); ++row)
            listed << model->index(row, 0).data().toString();
        press(found, Qt::Key_End);
    };
    // The query opens this second window itself, so its work must be registered before the key
    // that opens the first.
    office.whenOpens("lookpcashio", [&](Form& found) {
        listing(found);
        type(found, "\n");
    });
    EXPECT_EQ(after('R', "pcashiofmt", [](Form& query) { click(query, "Command1"); }), "F3");
    // A query with nothing typed lists the forecasts dated today; End and Enter then took the
    // last, F3.
    EXPECT_THAT(listed, ElementsAre("F2", "F3"));
    office.whenOpens("lookpcashio", [](Form& found) { press(found, Qt::Key_Escape); });
    // Escape in the list, with nothing picked, takes the form from F3 to F1, the first of all the
    // forecasts.
    EXPECT_EQ(after('R', "pcashiofmt", [](Form& query) { click(query, "Command1"); }), "F1");
    EXPECT_EQ(after('R', "pcashiofmt", [](Form& query) { press(query, Qt::Key_Escape); }), "F1");
    EXPECT_EQ(after('R', "pcashiofmt",
                    [](Form& query) {
                        type(query, "F2\n");
                        click(query, "Command1");
                    }),
              "F2");
    EXPECT_EQ(after('M', "lookpcashiobrs", [](Form& browse) { press(browse, Qt::Key_Escape); }), "F2");
    const auto byCompanyName = [&](const QString& name) {
        return after('M', "lookpcashiobrs", [=](Form& browse) {
            // Tab goes to the choice of what to search by, and typing the name there selects the
            // company name; otherwise the text would not be matched against it.
            type(browse, "\t公司名稱");
            fill(browse, TextField("getkey1", 40), name + '\n');
            click(browse, "Command1");
        });
    };
    EXPECT_EQ(byCompanyName("甲"), "F2");
    // F1 and F3 both belong to 乙公司; the first of them is shown.
    EXPECT_EQ(byCompanyName("乙"), "F1");
}

} // namespace
} // namespace revoz
