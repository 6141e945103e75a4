/*
 * Plays a user who changes report layouts and adjust scripts, sending real mouse and key events,
 * and then checks what reaches the printed pages, the saved files and the forms. An editor opens
 * modally and holds up the click that opened it, so the work to do inside is always queued first
 * with inNextEditor and the click follows. Handlers for forms that open from other forms are
 * likewise set before the key that opens them. Two tests work on a Draft directly, without
 * windows, to check grouping, undo and the moving of items by exact numbers.
 */
#include "platform/banded/layout_file.h"
#include "platform/banded/pdf.h"
#include "platform/os/files.h"
#include "reports/adjust/adjust_windows.h"
#include "reports/designer/canvas.h"
#include "reports/designer/designer.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace revoz {
namespace {

/// Works in the editor or designer that opens next, and closes it.
void inNextEditor(std::function<void(QWidget&)> work) {
    // Call this before the click that opens the window: the click does not return while the window
    // is up, and the timer fires inside the window's own event loop. The work is captured by copy
    // because it runs after this function has returned.
    QTimer::singleShot(0, [work] {
        QWidget& window = *QApplication::activeModalWidget();
        // A dialog calls itself active as soon as its parent is, but its shortcuts need the real thing.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, int(patience.count())));
        work(window);
        // Escape closes the window and so lets the waiting click return. With unsaved changes it
        // raises a question, which needs its answer queued by then.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

TEST(Designer, AChangeByMouseAndKeysChangesTheNextPrintout) {
    Office office;
    office.loadSample();
    const banded::Layout before = banded::loadLayout(office.app.folder / "rpt/rpckin.frx");
    // Read before the designer changes the file, as the reference for the item's old place. The
    // third item of the second band is the one that prints the cheque number.
    const banded::LayoutItem& number = before.bands[1].items[2];
    const auto design = [&](QWidget& window) {
        auto& canvas = dynamic_cast<Canvas&>(*window.focusWidget());
        const QRectF box = canvas.boxOf(1, number);
        // The box is in pixels and the item in millimetres, so their widths give the scale: a 20
        // mm item drawn 80 pixels wide has 4 pixels to the millimetre, and 10 mm are 40 pixels.
        const QPoint middle = box.center().toPoint(), tenMm(qRound(10 * box.width() / number.box.width()), 0);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, middle);
        // Two moves before the release, as a real drag sends several: the item must end 10 mm away
        // by the whole distance, not by the sum of both offsets.
        QTest::mouseMove(&canvas, middle + tenMm / 2);
        QTest::mouseMove(&canvas, middle + tenMm);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, middle + tenMm);
        QTest::keyClick(&canvas, Qt::Key_Right);
        // The deletion is undone by the next key. That undo must take back the deletion alone,
        // since the drag and the nudge are still expected in the printout.
        QTest::keyClick(&canvas, Qt::Key_Delete);
        QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier);
        // From here the source line belongs to another item than the dragged one: the checks below
        // find the cheque number still printed with its own text, and the typed text besides.
        QTest::keyClick(&canvas, Qt::Key_1, Qt::ControlModifier);
        auto* source = window.findChild<QLineEdit*>("source");
        source->setFocus();
        source->selectAll();
        QTest::keyClicks(source, "No.{recno}");
        // Answers the question about saving that the Escape in inNextEditor raises after this
        // work. Without a Yes the file would keep the old layout.
        office.dialogs.answers = {Answer::Yes};
    };
    // Set before the form below is opened, since the window it waits for comes up during the key
    // press there.
    office.whenOpens("scr_pckin", [&](Form& window) {
        inNextEditor(design);
        click(window, "Command1");
    });
    office.with("pckin", [&](Form& form) {
        // Returns once the designer and its window are closed, so the report taken next is laid
        // out by the saved file.
        alt(form, 'G');
        const Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        const banded::Page page = pagesOf(office.app, report).pages.at(0);
        // Found by its text and not by its index, as the order of the placed items is not what is
        // tested.
        const auto printed =
            std::ranges::find(page, report.rows.rows().at(0)[checkin.checkno].str(), &banded::PlacedItem::text);
        ASSERT_NE(printed, page.end());
        // 10 mm from the drag and 0.5 mm from one press of the right arrow. Item positions count
        // from the left margin, placed ones from the edge of the paper, so the margin is added.
        EXPECT_DOUBLE_EQ(printed->box.left(), before.margins.left() + number.box.left() + 10.5);
        EXPECT_EQ(std::ranges::count(page, "No.2", &banded::PlacedItem::text), 1);
    });
    EXPECT_THAT(office.said(), ElementsAre("內容已修改,是否存檔"));
}

TEST(Designer, ItemsOffTheirBandAreToldSelectableAndPrintOnceMovedIn) {
    Office office;
    office.loadSample();
    const Path file = office.app.folder / "rpt/rpckin.frx";
    // The four numbers are left, top, width and height in millimetres. The first field fits its
    // band; the fourth text reaches from 3 to 8.6 in a band 5.6 high, and the last one to 200,
    // which is 2 mm beyond the paper's right edge at 198.
    replaceFile(file, "layout 1\n"
                      "band detail 5.6\n"
                      "  field 37 0 20 5.6 \"checkno\"\n"
                      "  field 300 0 30 5.6 \"'遠' + checkno\"\n"
                      "  text -80 0 20 5.6 \"左外\"\n"
                      "  text 50 400 20 5.6 \"下外\"\n"
                      "  text 100 3 20 5.6 \"半落\"\n"
                      "band summary 5.6\n"
                      "  text 180 0 20 5.6 \"半出\"\n");
    // Wholly off their band or the paper, or sticking out of it.
    const QStringList offItems{"遠", "左外", "下外"}, stickingOut{"半落", "半出"};
    // Goes through a real PDF and an outside reader, so that the text is judged as a recipient
    // would get it. The "-" sends the text to the standard output. Each call overwrites the same
    // file.
    const auto inPdf = [&](const Report& report) {
        const Path pdf = office.app.folder / "rpckin.pdf";
        banded::writePdf(pagesOf(office.app, report), pdf);
        return QString::fromStdString(outputOf("pdftotext", {pdf.c_str(), "-"}));
    };
    const auto printedOf = [](const QString& text, const QString& item) { return text.contains(item); };
    office.with("pckin", [&](Form& form) {
        const Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        const QString text = inPdf(report);
        // The field inside its band must print, or the checks for absent items would also pass on
        // an empty page.
        EXPECT_THAT(text.toStdString(), HasSubstr(report.rows.rows().at(0)[checkin.checkno].str().toStdString()));
        for (const QString& item : offItems)
            EXPECT_FALSE(printedOf(text, item)) << item.toStdString();
        for (const QString& item : stickingOut)
            EXPECT_TRUE(printedOf(text, item)) << item.toStdString();
        // Not on the page at all, so that no conversion shows what the paper cannot.
        const banded::Document pages = pagesOf(office.app, report);
        // The far field prints its mark joined to the cheque number, so it is looked for as a
        // part; the texts are compared whole.
        for (const banded::PlacedItem& placed : pages.pages.at(0))
            EXPECT_FALSE(placed.text.contains("遠") || offItems.contains(placed.text)) << placed.text.toStdString();
    });

    const auto design = [&](QWidget& window) {
        // Told on opening, before any key is pressed. The positions are those in the file, not the
        // places the items were moved to, and the field that fits is not named.
        EXPECT_THAT(office.said(),
                    ElementsAre("下列項目超出區段或紙張,列印時無法完整印出,已移到區段內最近處並以紅框標示,"
                                "存檔後即可完整印出:\n明細 欄位 '遠' + checkno(300, 0)\n明細 文字「左外」(-80, 0)"
                                "\n明細 文字「下外」(50, 400)\n明細 文字「半落」(100, 3)\n總結 "
                                "文字「半出」(180, 0)"));
        auto& canvas = dynamic_cast<Canvas&>(*window.focusWidget());
        auto* source = window.findChild<QLineEdit*>("source");
        auto* left = window.findChild<QDoubleSpinBox*>("left");
        // Each is shown inside the sheet, where a touch finds it.
        const std::vector<std::pair<Draft::Place, QString>> shown{
            {{0, 1}, "'遠' + checkno"}, {{0, 2}, "左外"}, {{0, 3}, "下外"}, {{0, 4}, "半落"}, {{1, 0}, "半出"}};
        for (const auto& [place, text] : shown) {
            const QRectF box = canvas.boxOf(place);
            EXPECT_TRUE(canvas.rect().contains(box.toRect())) << text.toStdString();
            QTest::mouseClick(&canvas, Qt::LeftButton, {}, box.center().toPoint());
            // The source line follows the selection, so this proves that the click hit the very
            // item: a field shows its expression, a text its words.
            EXPECT_EQ(source->text(), text);
        }
        // The far field, dragged 20 mm to the left of the margin where it was brought.
        const QRectF far = canvas.boxOf({0, 1});
        // The field is 30 mm wide, which gives the pixels to a millimetre.
        const QPoint middle = far.center().toPoint(), twentyMm(qRound(20 * far.width() / 30), 0);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, middle);
        QTest::mouseMove(&canvas, middle - twentyMm / 2);
        QTest::mouseMove(&canvas, middle - twentyMm);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, middle - twentyMm);
        // The field was brought to 186 - 30 = 156, flush with the right margin, and 20 mm less is
        // 136.
        EXPECT_DOUBLE_EQ(left->value(), 136);
        // All of them, by select all, a millimetre to the left.
        QTest::keyClick(&canvas, Qt::Key_A, Qt::ControlModifier);
        // Each press moves the selection by half a millimetre, so two make the whole one.
        QTest::keyClick(&canvas, Qt::Key_Left);
        QTest::keyClick(&canvas, Qt::Key_Left);
        // With several items selected the source line shows that of the first.
        EXPECT_EQ(source->text(), "checkno");
        // Saves before the Escape that follows, so that closing finds nothing unsaved.
        QTest::keyClick(&canvas, Qt::Key_S, Qt::ControlModifier);
    };
    office.whenOpens("scr_pckin", [&](Form& window) {
        inNextEditor(design);
        click(window, "Command1");
    });
    office.with("pckin", [&](Form& form) {
        alt(form, 'G');
        std::vector<QRectF> boxes;
        const banded::Layout saved = banded::loadLayout(file);
        for (const banded::Band& band : saved.bands) {
            for (const banded::LayoutItem& item : band.items)
                boxes.push_back(item.box);
        }
        // Each left edge is the place the item was brought to, less 1 mm: 37, 136, 0, 50, 100 and
        // 186 - 20 = 166. The drag of the second field is in its 136. The -1 stays, because an
        // item may stand in the margin as long as it is on the paper. The tops are all 0, since
        // items as high as their band fit nowhere else.
        EXPECT_THAT(boxes, ElementsAre(QRectF(36, 0, 20, 5.6), QRectF(135, 0, 30, 5.6), QRectF(-1, 0, 20, 5.6),
                                       QRectF(49, 0, 20, 5.6), QRectF(99, 0, 20, 5.6), QRectF(165, 0, 20, 5.6)));
        const Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        const QString text = inPdf(report);
        // The far field now prints with its whole text, in the same report that left it out
        // before.
        EXPECT_THAT(text.toStdString(),
                    HasSubstr(("遠" + report.rows.rows().at(0)[checkin.checkno].str()).toStdString()));
        for (const QString& item : offItems + stickingOut)
            EXPECT_TRUE(printedOf(text, item)) << item.toStdString();
    });
    EXPECT_THAT(office.said(), IsEmpty()); // saved: closing asks nothing
}

TEST(Designer, GroupsComeAndGoWithTheirBandsAndEveryStepIsUndone) {
    Draft draft({.bands = {{banded::Band::Kind::Detail}}});
    const auto bands = [&] {
        QStringList captions;
        for (const banded::Band& band : draft.layout().bands)
            captions << captionOf(band);
        return captions.join(',');
    };
    // A later group goes inside the earlier ones: its header and footer stand next to the detail
    // band, and the footers mirror the headers.
    draft.addGroup("a");
    draft.addGroup("b");
    EXPECT_EQ(bands(), "群組首 1,群組首 2,明細,群組尾 2,群組尾 1");
    // The footer of the outer group goes first, so that index 0 still means its header. A group
    // lasts while one of its bands is left: had the first removal taken both, band 0 would be the
    // header of "b", and "b" would go as well.
    for (const int band : {4, 0}) {
        draft.select(band);
        draft.removeSelected();
    }
    // The remaining group is "b", now numbered 1, as captions count by position.
    EXPECT_EQ(bands(), "群組首 1,明細,群組尾 1");
    EXPECT_THAT(draft.layout().groups, ElementsAre("b"));
    // Four changes were made, so nine undos run past the start; the spare ones must do nothing.
    for (int i = 0; i < 9; ++i)
        draft.undo();
    EXPECT_EQ(bands(), "明細");
    // One redo brings back the first change alone, which also shows that the spare undos did not
    // harm the list of steps.
    draft.redo();
    EXPECT_THAT(draft.layout().groups, ElementsAre("a"));
}

TEST(Designer, AnItemMadeToStickOutOfItsBandIsSavedAndNamed) {
    Office office;
    const Path file = office.app.folder / "rpt/a.frx";
    replaceFile(file, "layout 1\nband detail 5\n  text 0 0 20 5 \"合計\"\n");
    Designer window(office.app, file, {});
    window.show();
    window.activateWindow();
    // The focus widget is known only once the window is active, and the canvas is taken from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& canvas = dynamic_cast<Canvas&>(*window.focusWidget());
    QTest::keyClick(&canvas, Qt::Key_Tab);
    QTest::keyClick(&canvas, Qt::Key_Tab);
    // The two tabs have brought the selection to the text. Shift with the arrow changes its size
    // and not its place: the height goes from 5 to 5.5 in a band 5 high.
    QTest::keyClick(&canvas, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&canvas, Qt::Key_S, Qt::ControlModifier);
    // Saving keeps the box as the user made it and merely tells of it; items are moved inside on
    // opening, not here.
    EXPECT_EQ(banded::loadLayout(file).bands.at(0).items.at(0).box, QRectF(0, 0, 20, 5.5));
    EXPECT_THAT(office.said(),
                ElementsAre("已存檔,但下列項目超出區段或紙張,列印時無法完整印出:\n明細 文字「合計」(0, 0)"));
}

TEST(Designer, BringsAnItemOffItsBandToTheNearestPlaceInsideInOneStep) {
    // A4 with margins of 12 mm: 186 mm inside them, from -12 to 198 mm on the paper.
    const std::vector<std::pair<QRectF, QRectF>> cases{
        {{10, 1, 20, 4}, {10, 1, 20, 4}},       // inside: left alone
        {{185, 0, 10, 5}, {185, 0, 10, 5}},     // in the margin, still on the paper
        {{300, 0, 30, 5.6}, {156, 0, 30, 5.6}}, // to the right margin
        {{-80, 2, 20, 3}, {0, 2, 20, 3}},       // to the left margin
        {{50, 400, 20, 5.6}, {50, 0, 20, 5.6}}, // up from below the band
        {{50, -3, 20, 5}, {50, 0, 20, 5}},      // down from above it
        {{0, 0, 300, 8}, {-12, 0, 210, 5.6}},   // wider than the paper and higher than the band: cut to them
        {{100, 2, -120, 0}, {120, 2, -120, 0}}, // a line drawn leftwards, off the paper at its end
    };
    banded::Band band{banded::Band::Kind::Detail, 0, 5.6};
    // Lines, because their boxes may have a negative width, as the last case needs.
    for (const auto& [before, after] : cases)
        band.items.push_back({banded::LayoutItem::Kind::Line, before});
    Draft draft({.bands = {band}});
    // The paper decides whether an item moves, the margins where it lands. The line ends at 100 -
    // 120 = -20, beyond the paper's edge at -12, so it is shifted by 20 to end at 0. An item wider
    // than the paper takes its full width from -12.
    const std::vector<Draft::Place> brought = draft.bringInside();
    // The first two cases lie inside and are not reported; the other six are, and they alone carry
    // the mark.
    EXPECT_EQ(brought.size(), cases.size() - 2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const banded::LayoutItem& item = draft.layout().bands[0].items[i];
        EXPECT_EQ(item.box, cases[i].second) << i;
        EXPECT_EQ(item.marked, i >= 2) << i;
        EXPECT_TRUE(liesWithin(draft.layout(), draft.layout().bands[0], item)) << i;
    }
    // One undo takes back all six moves together.
    draft.undo();
    EXPECT_EQ(draft.layout().bands[0], band);
    draft.redo();
    draft.unmark();
    EXPECT_EQ(std::ranges::count(draft.layout().bands[0].items, true, &banded::LayoutItem::marked), 0);
}

TEST(AdjustWindow, EditsTheScriptAndTakesYouToAFaultyLine) {
    Office office;
    // No script has been laid out yet, so the window names the file it lacks.
    office.with("scr_ctm", [](Form& window) { click(window, "Command1"); });
    EXPECT_THAT(office.said(), ElementsAre("欄位名稱調整檔(prg\\scr_ctm.prg),不存在"));

    layOutAdjustScripts(office.app);
    office.dialogs.answers = {Answer::Yes, Answer::Yes};
    // The editor comes back only after the compiler has met the fault, so the work for that second
    // visit is queued while the box announcing the compiling is up. Other boxes pass by.
    office.dialogs.meanwhile = [](const MessageBox& box) {
        if (box.text != "請按確定鈕開始編譯程式!")
            return;
        inNextEditor([](QWidget& editor) {
            // Blocks count from zero, so 1 is the second line, where the stray parenthesis stands.
            EXPECT_EQ(editor.findChild<QPlainTextEdit*>()->textCursor().blockNumber(), 1);
            // The cursor stands at the start of the faulty line, so this removes the parenthesis
            // and leaves a valid assignment.
            QTest::keyClick(editor.focusWidget(), Qt::Key_Delete);
        });
    };
    office.with("scr_ctm", [](Form& window) {
        inNextEditor([](QWidget& editor) {
            // The first line is valid on purpose: the editor must go to the second one and not
            // just to the top.
            for (const char* line : {"1;", ")ooKey.ctmno.caption = 'Code';"}) {
                QTest::keyClicks(editor.focusWidget(), line);
                QTest::keyClick(editor.focusWidget(), Qt::Key_Return);
            }
        });
        click(window, "Command1");
    });
    // The form runs the script as it opens, so the caption shows that the corrected text was
    // saved.
    office.with("ctm", [](Form& form) { EXPECT_EQ(form.control("ctmno")->caption(), "Code"); });
}

TEST(AdjustWindow, OpensTheEditorWhereTheLastRunFailed) {
    Office office;
    replaceFile(office.app.folder / "prg/scr_ctm.prg",
                "// 客戶\nooKey.caption = '客戶';\nooKey.nosuch.caption = 'x';\n");
    // What ran before the faulty third line keeps its effect.
    office.with("ctm", [](Form& form) { EXPECT_EQ(form.caption(), "客戶"); });
    EXPECT_THAT(office.said().join("").toStdString(), HasSubstr("prg\\Scr_ctm.prg 第3行"));
    // No line has this number, so the test also fails if no editor opens.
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
    // Not a layout at all. It must be named without keeping the other file from being reset.
    replaceFile(office.app.folder / "rpt/b.frx", "foreign");
    office.with("allrptset", [](Form& form) { click(form, "Command1"); });
    EXPECT_THAT(office.said(), ElementsAre("下列檔案無法重置:\nb.frx", "重置已完成"));
    EXPECT_EQ(banded::loadLayout(office.app.folder / "rpt/a.lbx").printer.name, "");
}

} // namespace
} // namespace revoz
