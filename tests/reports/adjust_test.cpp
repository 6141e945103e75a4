#include "platform/banded/layout_file.h"
#include "platform/os/files.h"
#include "reports/adjust/adjust_windows.h"
#include "reports/designer/canvas.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace revoz {
namespace {

/// Works in the editor or designer that opens next, and closes it.
void inNextEditor(std::function<void(QWidget&)> work) {
    QTimer::singleShot(0, [work] {
        QWidget& window = *QApplication::activeModalWidget();
        // A dialog calls itself active as soon as its parent is, but its shortcuts need the real thing.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, int(patience.count())));
        work(window);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

TEST(Designer, AChangeByMouseAndKeysChangesTheNextPrintout) {
    Office office;
    office.loadSample();
    const banded::Layout before = banded::loadLayout(office.app.folder / "rpt/rpckin.frx");
    const banded::LayoutItem& number = before.bands[1].items[2];
    const auto design = [&](QWidget& window) {
        auto& canvas = dynamic_cast<Canvas&>(*window.focusWidget());
        const QRectF box = canvas.boxOf(1, number);
        const QPoint middle = box.center().toPoint(), tenMm(qRound(10 * box.width() / number.box.width()), 0);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, middle);
        QTest::mouseMove(&canvas, middle + tenMm / 2);
        QTest::mouseMove(&canvas, middle + tenMm);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, middle + tenMm);
        QTest::keyClick(&canvas, Qt::Key_Right);
        QTest::keyClick(&canvas, Qt::Key_Delete);
        QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&canvas, Qt::Key_1, Qt::ControlModifier);
        auto* source = window.findChild<QLineEdit*>("source");
        source->setFocus();
        source->selectAll();
        QTest::keyClicks(source, "No.{recno}");
        office.dialogs.answers = {Answer::Yes};
    };
    office.whenOpens("scr_pckin", [&](Form& window) {
        inNextEditor(design);
        click(window, "Command1");
    });
    office.with("pckin", [&](Form& form) {
        alt(form, 'G');
        const Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        const banded::Page page = pagesOf(office.app, report).pages.at(0);
        const auto printed =
            std::ranges::find(page, report.rows.rows().at(0)[checkin.checkno].str(), &banded::PlacedItem::text);
        ASSERT_NE(printed, page.end());
        EXPECT_DOUBLE_EQ(printed->box.left(), before.margins.left() + number.box.left() + 10.5);
        EXPECT_EQ(std::ranges::count(page, "No.2", &banded::PlacedItem::text), 1);
    });
    EXPECT_THAT(office.said(), ElementsAre("內容已修改,是否存檔"));
}

TEST(Designer, GroupsComeAndGoWithTheirBandsAndEveryStepIsUndone) {
    Draft draft({.bands = {{banded::Band::Kind::Detail}}});
    const auto bands = [&] {
        QStringList captions;
        for (const banded::Band& band : draft.layout().bands)
            captions << captionOf(band);
        return captions.join(',');
    };
    draft.addGroup("a");
    draft.addGroup("b");
    EXPECT_EQ(bands(), "群組首 1,群組首 2,明細,群組尾 2,群組尾 1");
    for (const int band : {4, 0}) {
        draft.select(band);
        draft.removeSelected();
    }
    EXPECT_EQ(bands(), "群組首 1,明細,群組尾 1");
    EXPECT_THAT(draft.layout().groups, ElementsAre("b"));
    for (int i = 0; i < 9; ++i)
        draft.undo();
    EXPECT_EQ(bands(), "明細");
    draft.redo();
    EXPECT_THAT(draft.layout().groups, ElementsAre("a"));
}

TEST(AdjustWindow, EditsTheScriptAndTakesYouToAFaultyLine) {
    Office office;
    office.with("scr_ctm", [](Form& window) { click(window, "Command1"); });
    EXPECT_THAT(office.said(), ElementsAre("欄位名稱調整檔(prg\\scr_ctm.prg),不存在"));

    layOutAdjustScripts(office.app);
    office.dialogs.answers = {Answer::Yes, Answer::Yes};
    office.dialogs.meanwhile = [](const MessageBox& box) {
        if (box.text != "請按確定鈕開始編譯程式!")
            return;
        inNextEditor([](QWidget& editor) {
            EXPECT_EQ(editor.findChild<QPlainTextEdit*>()->textCursor().blockNumber(), 1);
            QTest::keyClick(editor.focusWidget(), Qt::Key_Delete);
        });
    };
    office.with("scr_ctm", [](Form& window) {
        inNextEditor([](QWidget& editor) {
            for (const char* line : {"1;", ")ooKey.ctmno.caption = 'Code';"}) {
                QTest::keyClicks(editor.focusWidget(), line);
                QTest::keyClick(editor.focusWidget(), Qt::Key_Return);
            }
        });
        click(window, "Command1");
    });
    office.with("ctm", [](Form& form) { EXPECT_EQ(form.control("ctmno")->caption(), "Code"); });
}

TEST(AdjustWindow, OpensTheEditorWhereTheLastRunFailed) {
    Office office;
    replaceFile(office.app.folder / "prg/scr_ctm.prg",
                "// 客戶\nooKey.caption = '客戶';\nooKey.nosuch.caption = 'x';\n");
    office.with("ctm", [](Form& form) { EXPECT_EQ(form.caption(), "客戶"); });
    EXPECT_THAT(office.said().join("").toStdString(), HasSubstr("prg\\Scr_ctm.prg 第3行"));
    int line = -1;
    office.with("scr_ctm", [&](Form& window) {
        inNextEditor([&](QWidget& editor) { line = editor.findChild<QPlainTextEdit*>()->textCursor().blockNumber(); });
        click(window, "Command1");
    });
    EXPECT_EQ(line, 2);
}

TEST(ResetLayouts, DropsStoredPrintersAndNamesWhatItCannotRead) {
    Office office;
    replaceFile(office.app.folder / "rpt/a.lbx", "layout 1\nprinter \"Old\"");
    replaceFile(office.app.folder / "rpt/b.frx", "foreign");
    office.with("allrptset", [](Form& form) { click(form, "Command1"); });
    EXPECT_THAT(office.said(), ElementsAre("下列檔案無法重置:\nb.frx", "重置已完成"));
    EXPECT_EQ(banded::loadLayout(office.app.folder / "rpt/a.lbx").printer.name, "");
}

} // namespace
} // namespace revoz
