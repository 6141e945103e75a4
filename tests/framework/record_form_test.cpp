/*
 * Works record forms as a clerk would, by keys and buttons, and compares the form's state, the
 * messages said and the rows stored. Beside the plain round of adding, editing and deleting it
 * covers rows changed or deleted by another form meanwhile, rights, the English setting and the
 * adjusting scripts. Answers are queued in order before the key that raises the question. Reading
 * said() empties it, so an expectation sees what came since the last reading.
 */
#include "framework/test_forms.h"
#include "platform/os/files.h"

#include <QTest>

namespace revoz {
namespace {

using RecordBar = FormTest;

QString enabledButtons(Form& form) {
    // The names are asked for in a fixed order, so the joined text can be compared as it is.
    QStringList names;
    for (const char* name : {"new", "edit", "del", "close", "save", "abort", "top", "back", "next", "end"}) {
        if (form.control(name + QString("btn"))->enterable())
            names << name;
    }
    return names.join(' ');
}

/// A filter box whose name the record's table has too, as when a table gains a field of that name.
const TextField bankFilter("paybank", 20);

// Puts two fields named paybank on one form, the cheque's own and the filter, so they have to be
// told apart as field objects and not by name.
class FilteredCheque : public RecordForm {
public:
    explicit FilteredCheque(const Opening& opening) : RecordForm(opening, "篩選", checkin.checkno, checkin.checkno) {
        setContent(Section{"", Line{key(checkin.checkno, "號碼").own()}, Line{text(checkin.paybank, "銀行")},
                           Line{text(bankFilter, "篩選")}});
    }
};

TEST_F(RecordBar, AFilterBoxStaysOnThePanelThoughTheRecordHasAFieldOfItsName) {
    addCheques({"A"});
    app.forms.add<FilteredCheque>("filtered");
    office.with("filtered", [&](Form& form) {
        EXPECT_TRUE(form.onRecord(checkin.paybank));
        EXPECT_FALSE(form.onRecord(bankFilter));
        alt(form, 'E');
        ASSERT_TRUE(form.editing());
        form.focus(checkin.paybank);
        type(form, "青山\n");
        form.focus(bankFilter);
        type(form, "篩\n");
        EXPECT_EQ(form.get(checkin.paybank), "青山");
        EXPECT_EQ(form.get(bankFilter), "篩");
        alt(form, 'S');
        // The filter is no part of the record, so saving leaves it as typed and 青山 alone is
        // stored.
        EXPECT_EQ(form.get(bankFilter), "篩");
    });
    EXPECT_THAT(office.all(checkin.paybank), ElementsAre("青山"));
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(RecordBar, AddsEditsUndoesAndDeletesByKeyboard) {
    app.marks.put(mark::noQuestionAfterSave, '0');
    Form& form = office.open("small");
    type(form, "x");
    alt(form, 'E');
    EXPECT_THAT(office.said(), ElementsAre("檔內無任何資料"));

    // Yes after the first save goes on to another new record; No after the second returns to
    // browsing.
    office.dialogs.answers = {Answer::Yes, Answer::No};
    alt(form, 'A');
    EXPECT_EQ(enabledButtons(form), "save abort");
    // In Big5 the second byte of each of these three characters is that of a backslash, so text
    // that treats the byte as an escape would come back damaged.
    type(form, "B\n許功蓋");
    press(form, Qt::Key_F3); // with the text still in its box
    EXPECT_EQ(form.state(), FormState::Add);
    type(form, "A");
    alt(form, 'S');
    EXPECT_THAT(office.all(checkin.paybank), ElementsAre("許功蓋", ""));
    EXPECT_EQ(enabledButtons(form), "new edit del close top back next end");

    alt(form, 'E');
    EXPECT_TRUE(hasFocus(form, "paybank")); // the key cannot be changed
    type(form, "改\nNOBODY");
    press(form, Qt::Key_F4);
    EXPECT_EQ(form.editor(checkin.paybank).typed() + form.editor(checkin.ctmno).typed(), "");
    press(form, Qt::Key_Escape);
    form.close();
    EXPECT_TRUE(form.isVisible());

    // Empties what was said so far, so that box 0 below is the question about deleting.
    office.said();
    // The first Alt+D is answered No and removes nothing. The second removes A, and the form then
    // shows B, the row that is left.
    office.dialogs.answers = {Answer::No, Answer::Yes};
    alt(form, 'D');
    EXPECT_EQ(office.dialogs.boxes.at(0).preselected, Answer::No);
    alt(form, 'D');
    EXPECT_THAT(office.all(checkin.checkno), ElementsAre("B"));
    EXPECT_EQ(form.get(checkin.checkno), "B");
    EXPECT_EQ(form.state(), FormState::Delete);
}

TEST_F(RecordBar, OfTwoWorkstationsTheLaterSaveFailsAndTheSameNewKeyIsRefused) {
    addCheques({"A", "Z"});
    Form &one = office.open("small"), &two = office.open("small");
    for (Form* form : {&one, &two}) {
        alt(*form, 'E');
        type(*form, form == &one ? "先" : "後");
    }
    alt(one, 'S');
    EXPECT_EQ(two.state(), FormState::Edit); // the key went to the active form alone
    alt(two, 'S');
    EXPECT_THAT(office.said(), ElementsAre("存檔不成功!請檢查及重新輸入!(01111111111)"));
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
    // Both forms had edited A. After its refusal the later one no longer stands on A but on Z, the
    // last record.
    EXPECT_EQ(two.get(checkin.checkno), "Z");
    EXPECT_EQ(office.all(checkin.paybank)[0], "先");

    for (Form* form : {&one, &two}) {
        alt(*form, 'A');
        type(*form, "N\n留著");
    }
    alt(one, 'S');
    alt(two, 'S');
    EXPECT_THAT(office.said(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
    EXPECT_EQ(two.state(), FormState::Add);
    // The typing goes into the key box, so M takes the place of N while 留著 stays. The four rows
    // are then A, Z, N and M.
    type(two, "M");
    alt(two, 'S');
    EXPECT_THAT(office.all(checkin.paybank), ElementsAre("先", "", "留著", "留著"));
}

TEST_F(RecordBar, NavigationAnnouncesTheEndsAndStepsOverARowDeletedElsewhere) {
    // Stored out of order, so that a move by number differs from one by order of storing.
    for (const char* number : {"B", "A", "C", "D"})
        office.add(pcashio, {pcashio.blankRow().set(pcashio.tradeno, number)});
    const auto deleteElsewhere = [&](const Text& number) {
        // Works past the form, which meets the gap when it next moves: with B gone, Alt+K lands on
        // C, and with D gone, Alt+J lands on C as well.
        app.data.write([&](Transaction& db) { db.remove(pcashio, db.find(pcashio.tradeno, number)->id()); });
    };
    Form& form = office.open("document");
    alt(form, 'J');
    EXPECT_EQ(enabledButtons(form), "new edit del close next end");
    alt(form, 'K');
    deleteElsewhere("B");
    alt(form, 'K');
    EXPECT_EQ(form.get(pcashio.tradeno), "C");
    alt(form, 'L');
    deleteElsewhere("D");
    alt(form, 'J');
    EXPECT_EQ(form.get(pcashio.tradeno), "C");
    alt(form, 'K');
    EXPECT_THAT(office.said(), ElementsAre("已最上一筆", "已最後一筆"));
    EXPECT_EQ(office.dialogs.beeps, 2);
}

TEST_F(RecordBar, ADocumentDeletedMeanwhileLeavesNoOrphanLines) {
    office.add(pcashio, {pcashio.blankRow().set(pcashio.tradeno, "D")});
    office.add(pcashitem, {pcashitem.blankRow().set(pcashitem.tradeno, "D")});
    Form &editor = office.open("document"), &deleter = office.open("document");
    alt(editor, 'E');
    press(editor, Qt::Key_Down);
    type(editor, "新的一行");
    office.add(pcashitem, {pcashitem.blankRow().set(pcashitem.tradeno, "D")}); // the deleter has not seen this one
    office.dialogs.answers = {Answer::Yes};
    alt(deleter, 'D');
    alt(editor, 'S');
    EXPECT_EQ(office.said().last(), "存檔不成功!本筆資料已在其他工作站修改或刪除,請檢視後重新輸入!");
    // Two things must hold for this: the delete also took the line it had not seen, and the
    // refused save stored none of the editor's new line.
    EXPECT_THAT(office.all(pcashitem), IsEmpty());
}

TEST_F(RecordBar, ARefusedButtonIsOutOfEveryReach) {
    addCheques({"A"});
    app.marks.put(mark::rights, '1');
    // The rights belong to the menu position the form is opened from. Opened again below without a
    // position, the same form has its edit button enabled.
    app._xur[{1, 1}] = RightsString("1010111111");
    // Sets both properties on the refused button, which must stay hidden all the same.
    replaceFile(app.folder / "prg/scr_small.prg", "ooKey.editbtn.visible = true; ooKey.editbtn.enabled = true;");
    Form& form = office.open("small", {MenuPosition{1, 1}});
    EXPECT_FALSE(form.control("editbtn")->widget()->isVisible());
    alt(form, 'A');
    alt(form, 'E');
    click(form, "editbtn");
    EXPECT_EQ(form.state(), FormState::Browse);
    form.finish();
    EXPECT_EQ(enabledButtons(office.open("small")).left(8), "new edit");
}

TEST_F(RecordBar, SpeaksEnglishWhileTheFormStaysChinese) {
    app.marks.put(mark::english, '!');
    Form& form = office.open("small");
    EXPECT_EQ(form.control("newbtn")->caption() + form.control("cale")->caption() + form.control("ctmno")->caption(),
              " NewA日曆Y客戶");
    alt(form, 'A');
    fill(form, checkin.ctmno, "?\n");
    EXPECT_THAT(office.said(), ElementsAre("Numbers are not file"));
}

using AdjustScript = FormTest;

TEST_F(AdjustScript, ChangesTheFormThroughOoKey) {
    // Names are found whatever their case, TRADENO as well as tradeno. The second line joins 單號
    // and 碼 to 單號碼. Columns count from 1 in a script but from 0 in header, so column2 is
    // header(1).
    replaceFile(app.folder / "prg/Scr_document.prg", R"(
ooKey.caption = "改名";
ooKey.TRADENO.Label1.Caption = ooKey.fgetkey1.caption + "碼";
ooKey.xbrowse1.column2.caption = "說明";
ooKey.prnbtn.visible = false;
ooKey.tradeno.backcolor = rgb(255, 0, 0);
ooKey.tradeno.left += 100;
)");
    Form& form = office.open("document");
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_EQ(form.caption() + form.control("tradeno")->caption(), "改名單號碼");
    EXPECT_EQ(dynamic_cast<Grid&>(*form.control("xbrowse1")).header(1), "說明");
    EXPECT_FALSE(form.control("prnbtn")->widget()->isVisible());
    const QWidget* moved = form.control("tradeno")->widget();
    EXPECT_GT(moved->x(), 100);
    EXPECT_EQ(form.grab().toImage().pixelColor(moved->geometry().center()), Qt::red);
}

TEST_F(AdjustScript, AFaultyOneIsReportedAndTheFormStillOpens) {
    for (const char* fault : {"ooKey.nosuch.caption = 1", "if ("}) {
        replaceFile(app.folder / "prg/Scr_small.prg", std::string("ooKey.amount.caption = '票額';\n") + fault);
        Form& form = office.open("small");
        const QStringList said = office.said();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith("調整程式prg\\Scr_small.prg有誤,請修正\nprg\\Scr_small.prg 第2行")) << fault;
        EXPECT_EQ(form.control("amount")->caption(), fault[0] == 'o' ? "票額" : "金額");
    }
}

} // namespace
} // namespace revoz
