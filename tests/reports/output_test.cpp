// What the report bar puts out, read back by programs that are not ours.
#include "platform/banded/saved_document.h"
#include "platform/os/files.h"
#include "reports/cashed_cheques.h"
#include "reports/data_export.h"
#include "reports/page_view.h"
#include "reports/preview.h"
#include "reports/printing.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

#include <QLabel>

namespace revoz {
namespace {

// The customer's name holds the characters that HTML and XML reserve and the braces that RTF does,
// so a conversion that forgets to escape them spoils its file. The amounts add up to 100 x 1,000 +
// 5,050 = 105,050, the total the tests look for.
class ReportOutput : public testing::Test {
protected:
    /// Cheques of 1,001 to 1,100 dollars, on three pages.
    ReportOutput() { addCashedCheques(office, 100, "許<&>{功}"); }

    // The work is set before the key that opens the preview, and runs while that window is up.
    void inPreviewWindow(const std::function<void(Form&)>& work) {
        office.whenOpens("qzpreview", work);
        office.with("pckin", [](Form& form) { alt(form, 'T'); });
    }

    // The keys go to the options window, where a tab leads to the next field and the final line
    // end accepts. Without keys the defaults stand, and the file is called "output" with the code
    // as its extension.
    void convert(Form& window, const QString& code, const QString& keys = {}) {
        office.whenOpens("frmoptions", [=](Form& options) { type(options, keys + '\n'); });
        click(window, code);
    }

    // The answers are used up in order by the questions of this one export. A first Yes gives CSV,
    // a No goes on to the offer to make a program; once that program exists nothing is asked.
    void exportData(std::deque<Answer> answers) {
        office.dialogs.answers = std::move(answers);
        office.with("pckin", [](Form& form) { alt(form, 'E'); });
    }

    // With nothing opened this is an empty path instead of a read outside the list.
    Path opened() const { return office.desktop.opened.value(office.desktop.opened.size() - 1).toStdString(); }

    Office office;
    // Refers into the office, so it has to be declared after it.
    const Path& folder = office.app.folder;
};

// Start of the scripts that read a workbook: the rows become tuples of cell values, both counted
// from zero.
const QString readSheet =
    "import openpyxl\nrows = list(openpyxl.load_workbook(open(sys.argv[1], 'rb')).active.values)\n";

TEST_F(ReportOutput, EveryConversionIsReadBack) {
    office.dialogs.answers = {Answer::Yes}; // to see the first file's folder
    inPreviewWindow([&](Form& window) {
        for (const char* code : {"XLS", "DOC", "PDF", "HTML", "TXT", "RPD"})
            convert(window, code);
        // Types the name, picks the second choice of pages and enters a range. Of three pages, 2-9
        // leaves pages 2 and 3, hence the two pictures told below.
        convert(window, "JPG", "rep.jpg\t2\t2-9");
    });
    const QStringList said = office.said();
    ASSERT_EQ(said.size(), 7);
    EXPECT_EQ(said[0], QString("檔案已寫入:%1\n是否開啟檔案所在的資料夾?").arg((folder / "output.XLS").c_str()));
    EXPECT_EQ(said[6], "轉檔完成,共轉    2張,主檔名為:rep.jpg2.JPG....");
    // The one Yes was spent on the first file, so its folder is opened and no other.
    EXPECT_THAT(office.desktop.opened, ElementsAre(folder.c_str()));
    // The cheque number is in the third column and the amount in the eighth. Rows are picked by
    // number, which leaves headings and totals out of the sum; that sum must equal the total in
    // the last row.
    EXPECT_EQ(python(readSheet +
                         "lines = [r for r in rows if str(r[2]).startswith('AB')]\n"
                         "print(len(lines), sum(r[7] for r in lines), rows[-1][7], lines[0][0].date(), lines[0][3])",
                     folder / "output.XLS"),
              "100 105050 105050 2025-03-15 許<&>{功}\n");
    // Each format is read by a program made for it. In RPD four bytes stand before the zlib stream
    // and are skipped. RTF writes characters as signed 16-bit numbers, so those from 32768 up come
    // out negative: 金 is 37329, written as -28207, and adding 65536 restores it before the rest is
    // unescaped.
    const std::string texts[] = {
        outputOf("pdftotext", {(folder / "output.PDF").c_str(), "-"}),
        python("print(open(sys.argv[1], encoding='utf-8').read())", folder / "output.TXT"),
        python(
            "import html.parser\np = html.parser.HTMLParser()\np.handle_data = print\np.feed(open(sys.argv[1]).read())",
            folder / "output.HTML"),
        python("import zlib, xml.etree.ElementTree as T\nprint(*T.fromstring(zlib.decompress(open(sys.argv[1], "
               "'rb').read()[4:])).itertext())",
               folder / "output.RPD"),
        python(R"(import re, subprocess, html
text = subprocess.run(['unrtf', '--html', sys.argv[1]], capture_output=True, check=True).stdout.decode('latin1')
print(html.unescape(re.sub('&#(-\d+);', lambda m: chr(int(m[1]) + 65536), text))))",
               folder / "output.DOC")};
    for (const std::string& text : texts) {
        // The total and "3 / 3" stand at the end of the report, so they show that the last page
        // came through. The number after a failure is the index of the format in the list above.
        for (const char* expected : {"支票", "金額", "日期", "AB1234567", "105,050", "3 / 3"})
            EXPECT_THAT(text, HasSubstr(expected)) << &text - texts;
    }
    // The number of the page is put after the name, so this is page 3. A darkest pixel below 60
    // shows that something was drawn on it.
    EXPECT_EQ(python("from PIL import Image\ni = Image.open(sys.argv[1])\nprint(i.format, i.size, "
                     "i.convert('L').getextrema()[0] < 60)",
                     folder / "rep.jpg3.JPG"),
              "JPEG (1240, 1754) True\n");
}

TEST_F(ReportOutput, ARefusedConversionSaysSoAndASavedDocumentOpensByItsExtension) {
    makeFolders(folder / "XML");
    inPreviewWindow([&](Form& window) {
        // There is no folder of this name, so the file cannot be written and the message has to
        // name it.
        convert(window, "PDF", "none\\a.pdf");
        EXPECT_THAT(office.said().join("").toStdString(), HasSubstr("none/a.pdf"));
        // The leading tab keeps the default name. The range starts behind the last of three pages,
        // so no file may be left, not even an empty one.
        convert(window, "PDF", "\t2\t4-9");
        EXPECT_THAT(office.said().join("").toStdString(), HasSubstr("頁次超出範圍,未產生檔案"));
        EXPECT_FALSE(isFile(folder / "output.PDF"));
        convert(window, "RPD", "XML\\a.rpd\t2\t3-");
        EXPECT_THAT(office.said().join("").toStdString(), HasSubstr("XML/a.rpd"));
        // One file for each of the two clicks on the button: the first is no saved document and is
        // refused with a message, the second opens.
        office.dialogs.files = {folder / "sysinit.ovl", folder / "XML/a.rpd"};
        click(window, "openbtn");
        EXPECT_EQ(office.said().size(), 1);
        click(window, "openbtn");
        // The document was saved with page 3 alone, so the preview now counts one page.
        EXPECT_TRUE(window.findChild<QLabel*>("place")->text().startsWith("1 / 1"));
    });
}

TEST_F(ReportOutput, ThePreviewWindowPagesZoomsAndFindsInAThousandPages) {
    // Built by hand with one text on each page, so that a page found can be told by its number.
    banded::Document document{"", {210, 297}, {}, {{"", 9}}};
    for (int number = 1; number <= 1000; ++number)
        document.pages.push_back(
            {{banded::LayoutItem::Kind::Text, {10, 280, 50, 5}, 0, QString("第%1頁").arg(number)}});
    office.whenOpens("qzpreview", [&](Form& window) {
        const auto place = [&] { return window.findChild<QLabel*>("place")->text(); };
        // End goes to page 1000 and Page Up back to 999; the plus key enlarges by one step.
        press(window, Qt::Key_End);
        press(window, Qt::Key_PageUp);
        press(window, Qt::Key_Plus);
        EXPECT_EQ(place(), "999 / 1000　125%");
        press(window, Qt::Key_F, Qt::ControlModifier);
        // Page 777 lies before the current one, so the search must reach backwards as well. The
        // zoom stays as it was.
        type(window, "第777\n");
        EXPECT_EQ(place(), "777 / 1000　125%");
        // A text found nowhere is told in a box.
        type(window, "x\n");
        EXPECT_THAT(office.said(), ElementsAre("無此資料"));
    });
    qzpreview(office.app, std::move(document));
}

TEST(PageRanges, AreReadDifferentlyByTheBarAndThePreviewWindow) {
    using Ends = std::optional<std::pair<int, int>>;
    // The answers are for nine pages, first as the bar reads them and then as the preview does.
    // Both put a reversed range in order, cut it to the pages there are and give nothing if it
    // starts behind the last: 100-5 becomes 5-9. They differ on half-open ranges: for 5- and -5
    // the bar takes all pages, while the preview takes page 5 alone and pages 1 to 5. For 0-0 the
    // bar again takes all, the preview page 1.
    const std::tuple<const char*, Ends, Ends> cases[] = {{"ALL", {{1, 9}}, {{1, 9}}},
                                                         {"3-    7", {{3, 7}}, {{3, 7}}},
                                                         {"7-3", {{3, 7}}, {{3, 7}}},
                                                         {"5-", {{1, 9}}, {{5, 5}}},
                                                         {"-5", {{1, 9}}, {{1, 5}}},
                                                         {"1-100", {{1, 9}}, {{1, 9}}},
                                                         {"100-5", {{5, 9}}, {{5, 9}}},
                                                         {"10-", {}, {}},
                                                         {"10-20", {}, {}},
                                                         {"-10", {{1, 9}}, {{1, 9}}},
                                                         {"0-0", {{1, 9}}, {{1, 1}}},
                                                         {"9-9", {{9, 9}}, {{9, 9}}}};
    const auto ends = [](PageRange range) -> Ends {
        const auto pages = range.of(9);
        return pages ? Ends({pages->first, pages->last}) : std::nullopt;
    };
    for (const auto& [answer, bar, preview] : cases) {
        EXPECT_EQ(ends(PageRange::forBar(answer)), bar) << answer;
        EXPECT_EQ(ends(PageRange::forPreview(answer)), preview) << answer;
    }
}

TEST_F(ReportOutput, TheExportGivesCsvOrMakesAProgramThatWorks) {
    // The file begins with a byte order mark, which the reader's "utf-8-sig" drops; otherwise it
    // would stick to the first heading.
    exportData({Answer::Yes});
    EXPECT_EQ(
        python(
            "import csv\nprint(sum(int(r['amount']) for r in csv.DictReader(open(sys.argv[1], encoding='utf-8-sig'))))",
            opened()),
        "105050\n");
    // Declines the CSV and accepts the making of a program, which the next export then runs
    // without a question.
    exportData({Answer::No, Answer::Yes});
    EXPECT_EQ(office.said().last(), "自生匯出格式檔:prg\\ex_pckin.* 已完成,修改格式請至調整功能修改");
    exportData({});
    EXPECT_THAT(office.said(), IsEmpty());
    EXPECT_EQ(
        python(readSheet + "print(rows[3][1], rows[4][1], rows[4][3].date(), rows[-1][0], rows[-1][2])", opened()),
        "checkno AB1234567 2025-03-15 總計:共 100 筆 105050\n");

    replaceFile(folder / "prg/ex_pckin.prg", "\nnosuch()");
    exportData({});
    EXPECT_THAT(office.said().join("").toStdString(), HasSubstr("ex_pckin.prg 第2行"));

    // A field that the listing library cannot find is told at the line of the program that declared its column.
    const std::string shipped = readFile(folder / "prg/stdrptexport.prg");
    // The number of the shipped program's last line. The line end added after it puts the faulty
    // column on the next one, hence the + 1 below, although the fault comes to light in the call
    // after that.
    const auto lines = std::ranges::count(shipped, '\n') + 1;
    replaceFile(folder / "prg/ex_pckin.prg", shipped + "\ncFldtype1 = 'C,0,  10,21,10,  ,x,nosuchfield';\neprint();");
    exportData({});
    EXPECT_THAT(office.said().join("").toStdString(),
                HasSubstr("ex_pckin.prg 第" + std::to_string(lines + 1) + "行:ReferenceError: nosuchfield"));
}

TEST_F(ReportOutput, WithNoProgramForTheFileTheExportSaysWhereItIs) {
    // Makes the desktop refuse both kinds of file that an export writes, while folders still open.
    office.desktop.unopenable = {".csv", ".xlsx"};
    const auto written = [&](const char* name) {
        return QString("本機沒有可開啟此類檔案的程式。\n檔案已寫入:%1\n是否開啟檔案所在的資料夾?")
            .arg(std::filesystem::absolute(office.app.temporaryFolder / name).c_str());
    };
    // The first Yes chooses CSV, the second opens the folder. The message about the file is
    // therefore the second one said.
    exportData({Answer::Yes, Answer::Yes});
    EXPECT_EQ(office.said().value(1), written("pckin_20250315_094200.csv"));
    EXPECT_THAT(office.desktop.opened, ElementsAre(std::filesystem::absolute(office.app.temporaryFolder).c_str()));
    EXPECT_EQ(python("import csv\nprint(len(list(csv.DictReader(open(sys.argv[1], encoding='utf-8-sig')))))",
                     office.app.temporaryFolder / "pckin_20250315_094200.csv"),
              "100\n");

    exportData({Answer::Yes}); // a second one in the same second keeps the first
    EXPECT_EQ(office.said().value(1), written("pckin_20250315_094200_2.csv"));
    exportData({Answer::No, Answer::Yes});
    // Reading the messages also clears them, so the check below sees those of the next export
    // alone.
    office.said();
    exportData({});
    // No "_2" here: the earlier files of this second are CSV, and the number is added just when
    // the full name is taken.
    EXPECT_THAT(office.said(), ElementsAre(written("pckin_20250315_094200.xlsx")));

    // Where no program opens a folder either, the box only tells where the file is, and asks nothing.
    office.desktop.foldersOpen = false;
    // Forgets the folder opened before, so that the last check speaks of this export.
    office.desktop.opened.clear();
    exportData({Answer::Yes});
    EXPECT_THAT(
        office.said(),
        ElementsAre(
            QString("本機沒有可開啟此類檔案的程式。\n檔案已寫入:%1")
                .arg(std::filesystem::absolute(office.app.temporaryFolder / "pckin_20250315_094200_2.xlsx").c_str())));
    // A single button leaves nothing to choose, which is what makes the box a notice.
    EXPECT_EQ(office.dialogs.told.back().buttons.size(), 1u);
    EXPECT_EQ(office.dialogs.lastLook(), "訊息視窗 information");
    EXPECT_THAT(office.desktop.opened, IsEmpty());
}

TEST_F(ReportOutput, AListingGroupsRoundsBeforeSummingAndRunsItsHooks) {
    ResultSet rows({checkin.ctmno, checkin.checkno, checkin.amount});
    for (const char* customer : {"A", "A", "B", "C"})
        rows.add().set(checkin.ctmno, customer).set(checkin.checkno, "=N").set(checkin.amount, "1.5"_dec);
    // The pair before the script gives it a variable, which it uses for the line under the title.
    // The script asks for subtotals by the first column and stops at customer C.
    runExportProgram(office.app, {"", rows, {{"cType", "已兌"}}}, R"(
nfieldn = 3; nmidcol = 2; cfunction = cType; nheadline = 1; cHead1 = "!說明"; ncontentline = 1; nlinetype = 1;
cFldtype1 = "C,0,  10,11,10,  ,客戶,ctmno"; cFldtype2 = "X,0,    ,11,10,  ,號碼,checkno"; cFldtype3 = "S,0,  10,11,10,  ,金額,amount";
cSubmark = "1"; cSubtotprg = cEndprg = "*"; cEndstatus = "ctmno == 'C'";
cTitleprg = () => listdata(3, "#11,10,$5#@##", 0);
eprint();)",
                     "a.prg");
    // Amounts are shown as 1.5 but rounded to 2 before they are added: A gives 2 + 2 = 4 and not
    // 3, and the three rows give 6. The row of customer C is neither listed nor counted. Empty
    // cells are dropped here, so the second row of A, which does not repeat the customer, starts
    // with its number.
    EXPECT_EQ(python(readSheet + "for r in rows: print(*[c for c in r[:3] if c is not None], sep='|')", opened()),
              "5\n已兌\n說明\n客戶|號碼|金額\nA|=N|1.5\n=N|1.5\n小計:共   2 筆|4\nB|=N|1.5\n小計:共   1 筆|2\n總計:共  "
              " 3 筆|6\n");
}

TEST_F(ReportOutput, TheBarHidesWhatIsDeniedAndNamesAMissingLayout) {
    office.app.marks.put(mark::rights, '1');
    office.app.marks.put(mark::hideExport, '!');
    // Rights are kept by menu position, so the form below has to be opened from this same one for
    // them to count.
    office.app._xur[{1, 7}] = RightsString("1011111111");
    fileSystem().remove(folder / "rpt/rpckin.frx");
    office.with("pckin", {MenuPosition{1, 7}}, [](Form& form) {
        // Four attempts and a single message: what is hidden or denied must do nothing at all,
        // without a box, and what is allowed gets as far as the layout that was removed.
        alt(form, 'W');
        click(form, "prtbtn", Qt::RightButton);
        alt(form, 'E');
        alt(form, 'V');
    });
    EXPECT_THAT(office.said(), ElementsAre(QString("找不到檔案(%1)").arg((folder / "rpt/rpckin.frx").c_str())));
}

} // namespace
} // namespace revoz
