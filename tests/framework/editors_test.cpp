/*
 * Types and clicks into single-record forms and checks what their boxes accept, store, show and
 * refuse. A test opens a form by name from the shared office, edits it, and compares the form's
 * values, the saved rows and the messages from office.said(). That call hands over the messages
 * gathered since the last one, so an empty list covers only the steps in between. A handler for a
 * window has to be in place before the key or click that opens it.
 */
#include "framework/test_forms.h"
#include "framework/windows/bar_buttons.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace revoz {
namespace {

class Editors : public FormTest {
protected:
    Form& adding() {
        Form& form = office.open("small");
        alt(form, 'A');
        return form;
    }
};

// One form runs through all cases in turn. Each text ends with a Tab: an accepted one moves the
// focus on, a refused one leaves the value alone and holds the focus. An empty refusal marks a
// text that is accepted.
TEST_F(Editors, TakeWhatFitsTheirFieldAndRefuseTheRestInPlace) {
    struct Case {
        AnyField field;
        QString typed;
        Value value;
        QString refusal;
    };
    app.marks.put(mark::amountDecimals, '2');
    // Big5 takes two bytes for each 許, so A and nine of them make 19 bytes. The amount 1234.567 is
    // rounded to the two decimals set above; its full-width digits are read as plain ones and the
    // x is dropped.
    const Case cases[] = {{checkin.paybank, "A" + QString(12, u'許'), "A" + QString(9, u'許')},
                          {checkin.paybank, "简", {}, "「简」不在Big5字集內,無法儲存"},
                          {checkin.amount, "１,２３４．５６７x", "1234.57"_dec},
                          {checkin.amount, "999999999.99", "999999999.99"_dec},
                          {checkin.amount, "1000000000", {}, "數值超出欄位範圍"},
                          {checkin.amount, "-100000000", {}, "數值超出欄位範圍"},
                          {checkin.amount, "1-2", {}, "數值不正確"},
                          {checkin.cashdate, "114.3.1", Date(2025, 3, 1)},
                          {checkin.cashdate, "114.2.30", {}, "日期不正確,例如 0114.03.15"},
                          {checkin.cashdate, "", Date()},
                          {checkin.cashday, "32", {}, "數值超出欄位範圍"},
                          {checkin.wbank, "11a01x9", "1101-x9"},
                          {checkin.wbank, "1101", "1101-"},
                          {checkin.wbank, "", ""},
                          {checkin.accno, "A0", "A0"},
                          {checkin.rem, "一\n二", "一\r\n二"}};
    Form& form = adding();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Read anew for each case, because an earlier one may have filled the field: the refused
        // 1000000000 must leave the 999999999.99 before it.
        const Value before = form.valueOf(c.field);
        fill(form, c.field, c.typed + '\t');
        EXPECT_EQ(office.said().join(""), c.refusal);
        EXPECT_EQ(form.valueOf(c.field), c.refusal.isEmpty() ? c.value : before);
        EXPECT_EQ(hasFocus(form, c.field.name().c_str()), !c.refusal.isEmpty());
        if (!c.refusal.isEmpty())
            press(form, Qt::Key_Backspace);
    }
}

// Tabbing through boxes must not write their shown text back. At three decimals .1234 shows as
// .123, so a box that stored what it shows would lose the last digit.
TEST_F(Editors, PassingThroughChangesNothingAndBrowsingTakesNothing) {
    const Text odd = Text::fromBytes("\xA2\xCC");
    office.add(checkin, {checkin.blankRow().set(checkin.paybank, odd).set(checkin.amount, "999999999.1234"_dec)});
    const Row before = office.all(checkin)[0];
    app.marks.put(mark::amountDecimals, '3');
    Form& form = office.open("small");
    EXPECT_EQ(form.editor(checkin.amount).typed(), "999,999,999.123"); // wider than its picture
    click(form, "crossmk");
    fill(form, checkin.paybank, "x");
    alt(form, 'E');
    type(form, QString(12, '\t'));
    alt(form, 'S');
    EXPECT_TRUE(office.all(checkin)[0].sameAs(before));
}

// The keys follow the order of the boxes: Left sets outchk, the blank ticks crossmk, Down picks
// accno and Up turns cashday to 1.
TEST_F(Editors, ChoicesWorkByKeyboard) {
    Form& form = adding();
    fill(form, checkin.cashdate, "\t");
    press(form, Qt::Key_Left);
    type(form, "\t \t");
    press(form, Qt::Key_Down);
    type(form, "\t");
    press(form, Qt::Key_Up);
    alt(form, 'S');
    const Row saved = office.all(checkin).at(0);
    EXPECT_EQ(saved[checkin.outchk], 2);
    EXPECT_TRUE(saved[checkin.crossmk]);
    EXPECT_EQ(saved[checkin.accno], "A01");
    EXPECT_EQ(saved[checkin.cashday], 1);
}

// C is no customer's code. Tab, the click, F5 and F3 each bring the message again, which makes the
// four expected.
TEST_F(Editors, ARefusedKeyKeepsTheFocusAgainstKeysClicksAndSave) {
    Form& form = adding();
    fill(form, checkin.ctmno, "C\t");
    click(form, "crossmk");
    press(form, Qt::Key_F5);
    press(form, Qt::Key_F3);
    EXPECT_EQ(office.said(), QStringList(4, "此資料不在檔內"));
    EXPECT_TRUE(hasFocus(form, "ctmno"));
    EXPECT_FALSE(form.get(checkin.crossmk));

    office.open("list"); // another window fires no test
    alt(form, 'X');
    fill(form, checkin.ctmno, "Ｃ２\n");
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_EQ(form.editor(ctm.ctmname).typed(), "乙公司");
    EXPECT_THAT(office.desktop.opened, ElementsAre("calculator"));
}

TEST_F(Editors, ALookupExcusesOnlyWhatWasPickedInIt) {
    addCheques({"A1", "B1", "B2"});
    Form& form = adding();
    // The list opens at B1, the first number that fits the typed B, so one Down reaches B2.
    type(form, "B");
    office.whenOpens("seekchkin", [](Form& window) {
        press(window, Qt::Key_Down);
        type(window, "\n");
    });
    press(form, Qt::Key_F2);
    EXPECT_EQ(form.get(checkin.checkno), "B2");
    // A new record needs an unused number, so having picked B2 from the list does not spare it the
    // test on leaving.
    type(form, "\n");
    EXPECT_THAT(office.said(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");

    type(form, "N\n\nC0");
    office.whenOpens("seekctm", [](Form& window) { press(window, Qt::Key_Escape); });
    QTest::mouseDClick(form.editor(checkin.ctmno).widget(), Qt::LeftButton);
    EXPECT_THAT(office.said(), IsEmpty());
    type(form, "\n");
    EXPECT_THAT(office.said(), ElementsAre("此資料不在檔內"));

    type(form, "Z");
    office.whenOpens("seekctm", [](Form& window) { click(window, "Command1"); }); // OK on an empty list
    press(form, Qt::Key_F2);
    EXPECT_EQ(form.editor(checkin.ctmno).typed(), "");
}

// The picked phrase goes behind the A already typed. Together they would need 1 + 15 × 2 = 31
// bytes in Big5, so only nine whole characters are kept after the A.
TEST_F(Editors, APhraseIsAppendedAndCutBetweenCharacters) {
    office.add(phrase, {phrase.blankRow().set(phrase.phraseno, "Z").set(phrase.phrasename, QString(15, u'許'))});
    app.forms.add<LookupWindow>("seekphra", &phrase_sv, PickList{"", phrase.phrasename, {{phrase.phrasename, ""}}});
    Form& form = adding();
    fill(form, checkin.paybank, "A");
    office.whenOpens("seekphra", [](Form& window) { type(window, "\n"); });
    press(form, Qt::Key_F2);
    EXPECT_EQ(form.get(checkin.paybank), "A" + QString(9, u'許'));
}

TEST_F(Editors, TheCalendarOpensOnTheBoxsDayAndWritesOnlyAPick) {
    Form& form = adding();
    for (const Qt::Key closer : {Qt::Key_Escape, Qt::Key_Return}) {
        fill(form, checkin.cashdate, "114.1.31");
        // Queued before F2 is pressed, because the calendar is modal and the press returns only
        // once it closes. Right moves from 31 January to 1 February; Return takes that day and
        // Escape leaves the box as it was.
        QTimer::singleShot(0, [closer] {
            QWidget* days = QApplication::activeModalWidget()->focusWidget();
            QTest::keyClick(days, Qt::Key_Right);
            QTest::keyClick(days, closer);
        });
        press(form, Qt::Key_F2);
        EXPECT_EQ(form.get(checkin.cashdate), closer == Qt::Key_Return ? Date(2025, 2, 1) : Date(2025, 1, 31));
    }
}

const RangeFields<Text> codes{TextField("from", 10), TextField("to", 10)};

struct Filters : Form {
    explicit Filters(const Opening& opening) : Form(opening, "") {
        setContent(Stack{codeRange(codes, "從", ctm.ctmno, "seekctm"),
                         msmail(*this, [] { return Mail{" a@example.com "}; }).named("mail")});
    }
};

TEST_F(Editors, ARangeStartsWithAllCodesAndARightClickCopiesItsStart) {
    app.forms.add<Filters>("filters");
    Form& form = office.open("filters");
    EXPECT_EQ(form.panel()[codes].from + form.panel()[codes].to, "C1C2");
    click(form, "to", Qt::RightButton);
    EXPECT_EQ(form.get(codes.to), "C1");
    fill(form, codes.from, " C2\t");
    EXPECT_EQ(form.get(codes.from), "C2");
    fill(form, codes.from, "C\t");
    // Until now the unknown C was refused on Tab, which gave the one message expected below. With
    // this mark on, the second Tab lets the same C through and reaches the other box.
    app.marks.put(mark::keyTestByQuery, '1');
    type(form, "\t");
    EXPECT_THAT(office.said(), ElementsAre("此資料不在檔內"));
    EXPECT_TRUE(hasFocus(form, "to"));
}

TEST_F(Editors, TheMailButtonReportsSuccessOnlyAfterOne) {
    app.forms.add<Filters>("filters");
    Form& form = office.open("filters");
    click(form, "mail");
    office.desktop.failure = "沒有郵件程式";
    click(form, "mail");
    EXPECT_THAT(office.said(), ElementsAre("傳送完成!", "沒有郵件程式"));
    EXPECT_EQ(office.desktop.mails.at(0).recipient, "a@example.com");
}

} // namespace
} // namespace revoz
