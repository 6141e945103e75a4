// What the processing steps select, and how their grids and saves behave.
#include "cheques/rules/steps.h"
#include "clerk.h"

namespace revoz {
namespace {

using Steps = Clerk;

// One selection to try: the step, the panel as the clerk filled it, and the numbers expected in
// load order, separated by blanks. An empty text means that nothing may load. The step is held by
// reference and must outlive the case.
struct Selection {
    const char* what;
    const BatchStep& step;
    Panel panel;
    const char* numbers;
};

void expectCandidates(Office& office, const std::vector<Selection>& cases) {
    for (const auto& [what, step, panel, numbers] : cases) {
        QStringList loaded;
        // The received cheque's number field also reads the lines of ckogrant, which loads issued
        // cheques.
        for (const Row& line : loadCandidates(office.app.data, step, panel))
            loaded << line[checkin.checkno].str();
        EXPECT_EQ(loaded.join(' '), numbers) << what;
    }
}

TEST_F(Steps, EachLoadsItsOwnChequesReceived) {
    office.add(checkin, {cheque("0").set(checkin.outchk, 0).set(checkin.paybank, "台北分行"),
                         cheque("1").set(checkin.ctmno, "C1").set(checkin.accno, "A1"),
                         cheque("2").set(checkin.outchk, 2).set(checkin.ctmno, "C10").set(checkin.wdatadate, today),
                         cheque("3").set(checkin.outchk, 3).set(checkin.accno, "A1"),
                         cheque("4").set(checkin.outchk, 4).set(checkin.paybank, "A_B"),
                         cheque("late").set(checkin.cashdate, today + 1), cheque("undated").set(checkin.cashdate, {})});
    // An empty due range means different things: ckinback then takes all but status 3, while
    // ckcashdis with only a start takes nothing. An undated cheque passes an "until today" limit,
    // and "late" does not. A typed number overrides partner and dates but not the status. In Big5
    // 北 is A5 5F, and 5F is also "_", so a search by bytes would wrongly find 台北分行.
    expectCandidates(
        office, {{"neither account nor date", ckcasha, Panel().set(batch::account, "A1"), "0 4 late undated"},
                 {"open and due", ckcashin, Panel().set(batch::date, today), "1 undated"},
                 {"one account, any status", chgcashin, Panel().set(batch::account, "A1"), "1 3"},
                 {"all accounts", chgcashin, {}, "0 1 2 3 4 late undated"},
                 {"no dates: all not bounced", ckinback, {}, "0 1 2 4 late undated"},
                 {"until today", ckcashax, Panel().set(batch::due, until(today)), "0 1 2 undated"},
                 {"a start without an end", ckcashdis, Panel().set(batch::due.from, today), ""},
                 {"the whole code, stored twice", ckcashtran, Panel().set(batch::partner, "C1"), "1"},
                 {"an account", ckinback, Panel().set(batch::account, "A1"), "1"},
                 {"part of a bank", ckinback, Panel().set(batch::paybank, " 北分"), "0"},
                 {"not the second byte of 北", ckinback, Panel().set(batch::paybank, "_"), "4"},
                 {"a number alone decides", ckinback,
                  Panel().set(batch::number, "late").set(batch::partner, "C1").set(batch::due, until(today)), "late"},
                 {"but not over the status", ckcashax, Panel().set(batch::number, "4"), ""}});
}

TEST_F(Steps, PayeeCollectionLoadsOpenChequesByNumber) {
    office.add(checkout,
               {cheque("P3", checkout).set(checkout.supno, "S1"),
                cheque("P2", checkout).set(checkout.supno, "S10").set(checkout.accno, "A1"),
                cheque("P1", checkout).set(checkout.cashdate, {}), cheque("P4", checkout).set(checkout.outchk, 3)});
    // Each case starts from a fresh panel reaching to P4 and today, then changes one thing. P4 is
    // inside the range but has status 3, so it never loads. Clearing the end date leaves only the
    // undated P1, unlike ckinback, where no dates means no limit.
    const auto all = [] { return Panel().set(batch::numbers.to, "P4").set(batch::due, until(today)); };
    expectCandidates(office, {{"all", ckogrant, all(), "P1 P2 P3"},
                              {"numbers", ckogrant, all().set(batch::numbers, {"P2", "P2"}), "P2"},
                              {"supplier", ckogrant, all().set(batch::partner, "S1"), "P3"},
                              {"account", ckogrant, all().set(batch::account, "A1"), "P2"},
                              {"no dates: only undated", ckogrant, all().set(batch::due.to, {}), "P1"}});
}

TEST_F(Steps, AChangeSinceTheLoadFailsOnlyTheStepsThatRestOnIt) {
    const std::tuple<const BatchStep&, AnyField, bool> cases[] = {
        {ckinback, checkin.outchk, true},  {ckcashax, checkin.outchk, true},  {ckcashtran, checkin.outchk, true},
        {ckcashdis, checkin.outchk, true}, {ckcashdis, checkin.amount, true}, {ckcashax, checkin.amount, false},
        {ckcasha, checkin.outchk, false},  {chgcashin, checkin.outchk, false}};
    for (const auto& [step, field, fails] : cases) {
        office.app.data.zap(checkin, {cheque("A"), cheque("B")});
        const Panel panel = Panel().set(batch::date, today);
        ResultSet lines = loadCandidates(office.app.data, step, panel);
        lines.editAll([](Row& line) { line.set(batch::tick, true); });
        // Only the second cheque changes behind the loaded lines, so a step that refuses must also
        // undo what it did to the first: A is either wholly as stored or saved with its step. B
        // keeps the 5 in both cases, which shows that a save writes no old value back over it.
        meanwhile(checkin, 1, field, 5);
        EXPECT_EQ(errorOf([&, &step = step] { saveTicked(office.app.data, step, lines, panel); }).empty(), !fails);
        EXPECT_EQ(office.all(checkin)[0].sameAs(cheque("A")), fails);
        EXPECT_EQ(office.all(checkin)[1].value(field), Value(5));
    }
}

TEST_F(Steps, PassingThroughTheNumberHidesNeitherAChangeNorADeletion) {
    for (const bool deleted : {false, true}) {
        office.app.data.zap(checkin, {cheque("A")});
        office.with("ckcashax", [&](Form& form) {
            loadAndEnterGrid(form);
            meanwhile(checkin, 0, checkin.outchk, 3);
            if (const RowId id = office.all(checkin)[0].id(); deleted)
                office.app.data.write([&](Transaction& db) { db.remove(checkin, id); });
            // Enter passes through the tick and the number without typing anything. If that looked
            // the cheque up again, the line would take over the new status 3, and the save would
            // no longer notice the change.
            type(form, "\n\n");
            click(form, "savebtn");
        });
        EXPECT_THAT(office.said(), ElementsAre("存檔不成功,請重存!"));
    }
}

TEST_F(Steps, ALineStandsForOneChequeAndAnEmptyLineForNone) {
    office.app.marks.put(mark::keyTestByQuery, '1');
    // Only the TWIN with status 1 is loaded; the other TWIN and the cheque with an empty number
    // have status 3. GONE, with status 5, can still be brought in by typing its whole number.
    office.add(checkin, {cheque("TWIN").set(checkin.outchk, 3), cheque("TWIN"), cheque("").set(checkin.outchk, 3),
                         cheque("GONE").set(checkin.outchk, 5).set(checkin.ctmno, "C1")});
    office.with("ckcashax", [&](Form& form) {
        loadAndEnterGrid(form);
        type(form, "\n\n\nGO\n"); // through the loaded twin, and a number's beginning into a new line
        EXPECT_THAT(office.said(), ElementsAre("此資料不在檔內"));
        type(form, "GONE\n");
        EXPECT_THAT(shown(form, 5), ElementsAre("", "許田包裝", ""));
        click(form, "allbtn");
        click(form, "savebtn");
    });
    // Saving goes by the cheque behind the line, not by its number: the first TWIN keeps 3. The
    // empty last line is ticked as well, yet the cheque with the empty number keeps 3 too.
    EXPECT_THAT(office.all(checkin.outchk), ElementsAre(3, 6, 3, 6));
}

TEST_F(Steps, TabWalksTheLinesIntoANewOneAndTypingGoesWhereTheCursorIs) {
    office.add(checkin, {cheque("A"), cheque("B"), cheque("C").set(checkin.outchk, 5)}); // C is not loaded
    office.with("ckcashax", [&](Form& form) {
        loadAndEnterGrid(form);
        const QAbstractItemModel* model = dynamic_cast<Grid&>(*form.control("xbrowse1")).view().model();
        type(form, "\t\t\t\t"); // the tick and the number of each line, and out of the last cell: a new line
        type(form, "\tC");
        // The cursor must really move back here, or the blank typed next would go into the number
        // instead of setting the tick.
        press(form, Qt::Key_Backtab); // back to its tick
        type(form, " ");
        EXPECT_THAT(shown(form, 1), ElementsAre("A", "B", "C"));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(model->index(row, 0).data(Qt::CheckStateRole), Qt::Checked) << row;
        click(form, "savebtn");
    });
    EXPECT_THAT(office.all(checkin.outchk), ElementsAre(6, 6, 6));
}

TEST_F(Steps, TheDiscountBalanceFollowsTheCellsAndTheCheque) {
    office.app.marks.put(mark::amountDecimals, '2');
    office.add(checkin, {cheque("A"), cheque("B").set(checkin.bfinance, 7),
                         cheque("C").set(checkin.outchk, 3).set(checkin.amount, "100000.005"_dec)});
    office.with("ckcashdis", [&](Form& form) {
        loadAndEnterGrid(form);
        type(form, "\n\n90000\n100000\n");
        EXPECT_THAT(office.said(), ElementsAre("數值超出欄位範圍"));
        type(form, "1234.56\n");
        // For A this is 1000 - 90000 - 1234.56; the refused 100000 has no part in it. B's cells
        // were not touched, so its stored 7 stands.
        EXPECT_THAT(shown(form, 8), ElementsAre("-90,234.56", "7.00"));
        for (int cell = 0; cell < 3; ++cell)
            press(form, Qt::Key_Backtab);
        // Three steps back lead to the number, and C replaces A on the same line while the typed
        // figures stay. The balance becomes 100000.005 - 90000 - 1234.56 = 8765.445, stored as
        // 8765.45 with two decimals. A is on no line any more and remains at status 1.
        type(form, "C");
        click(form, "savebtn");
    });
    EXPECT_THAT(office.all(checkin.outchk), ElementsAre(1, 4, 4));
    EXPECT_THAT(office.all(checkin.bfinance), ElementsAre(0, 7, "8765.45"_dec));
}

TEST_F(Steps, ABalanceTooWideRefusesTheSaveUntilItIsMended) {
    office.add(checkin, {cheque("A")});
    office.with("ckcashdis", [&](Form& form) {
        loadAndEnterGrid(form);
        // No Enter follows, so the save itself has to take over the open cell. The balance would
        // be 1000 - 999999999 = -999998999.
        type(form, "\n\n999999999");
        click(form, "savebtn");
        EXPECT_THAT(office.said(), ElementsAre("數值超出欄位範圍"));
        EXPECT_THAT(office.all(checkin.outchk), ElementsAre(1));
        press(form, Qt::Key_F6);
        // Selecting the old figure first lets 900 replace it, which gives 1000 - 900 = 100.
        press(form, Qt::Key_A, Qt::ControlModifier);
        type(form, "900");
        click(form, "savebtn");
    });
    EXPECT_THAT(office.all(checkin.bfinance), ElementsAre(100));
}

TEST_F(Steps, WayAndCollectorStayUntilAnotherChequeIsTypedAndTheLaterLineWins) {
    office.add(checkout,
               {cheque("P1", checkout), cheque("P2", checkout).set(checkout.taketype, 3).set(checkout.ptake, "甲")});
    office.with("ckogrant", [&](Form& form) {
        loadAndEnterGrid(form);
        type(form, "\n\n1\n乙");
        press(form, Qt::Key_Backtab);
        press(form, Qt::Key_Backtab);
        press(form, Qt::Key_Down);
        EXPECT_THAT(shown(form, 8), ElementsAre("乙", "甲"));
        // Merely moving through the number left 乙 and 甲 alone, but typing another cheque empties
        // the way on this line. Both lines now stand for P1, and the 2 of the later line wins over
        // the 1 of the first; P2 is no longer in the grid and keeps its 3.
        type(form, "P1\n");
        EXPECT_THAT(shown(form, 7), ElementsAre("親領", ""));
        type(form, "2");
        click(form, "savebtn");
    });
    EXPECT_THAT(office.all(checkout.taketype), ElementsAre(2, 3));
    EXPECT_THAT(office.all(checkout.takedate), ElementsAre(today, Date()));
}

TEST_F(Steps, SaveIsOfferedFromALoadUntilASaveOrAClear) {
    office.add(checkin, {cheque("A")});
    Form& form = office.open("ckcashax");
    const auto maySave = [&] { return form.control("savebtn")->enabled(); };
    EXPECT_FALSE(maySave());
    type(form, "A");
    // With a number typed, the due date no longer plays a part, so its box is closed until the
    // number is emptied.
    EXPECT_FALSE(form.editor(batch::due.to).enabled());
    fill(form, batch::number, "");
    click(form, "loadbtn");
    click(form, "clearbtn");
    EXPECT_FALSE(maySave());

    click(form, "loadbtn");
    // Nothing is ticked, so the save changes no cheque, but it still ends the load: the grid
    // empties and the button goes off. The answer has to be queued before the click, because the
    // question comes up during it.
    click(form, "nonebtn");
    office.dialogs.answers = {Answer::Yes};
    click(form, "savebtn");
    EXPECT_THAT(office.all(checkin.outchk), ElementsAre(1));
    EXPECT_THAT(shown(form, 1), IsEmpty());
    EXPECT_FALSE(maySave());

    fill(form, batch::partner, "C10");
    click(form, "loadbtn");
    EXPECT_THAT(office.said(), ElementsAre("存檔完成,是否繼續", "無此期間資料"));
    EXPECT_TRUE(hasFocus(form, "fromdue"));
    press(form, Qt::Key_F7);
    EXPECT_TRUE(hasFocus(form, "processdate"));
}

} // namespace
} // namespace revoz
