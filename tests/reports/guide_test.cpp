// The examples of the user guide, used as the guide tells a clerk to use them.
#include "core/shipped_files.h"
#include "platform/os/files.h"
#include "reports/report_form.h"
#include "reports/runner.h"
#include "support/office.h"
#include "support/testing.h"

#include <QRegularExpression>

namespace revoz {
namespace {

/// The fenced blocks of the guide whose first line names the file they are, such as "// prg\Scr_checkin.prg".
std::map<QString, QString> examples() {
    // Captures the path from the first line and then the text up to the nearest closing fence, so
    // the line with the name is not part of the file. The dot has to match line ends, as the text
    // runs over many lines.
    static const QRegularExpression block(R"(```\w*\n(?://|#) ((?:prg|rpt)\\\S+)\n(.*?)```)",
                                          QRegularExpression::DotMatchesEverythingOption);
    std::map<QString, QString> files;
    // A name that comes twice keeps its last block.
    for (const auto& match : block.globalMatch(QString::fromUtf8(asset("help/guide.md"))))
        files[match.captured(1)] = match.captured(2);
    return files;
}

TEST(Guide, ItsAdjustScriptsExportProgramAndLayoutWork) {
    Office office;
    office.loadSample();
    const std::map<QString, QString> files = examples();
    std::vector<QString> names;
    for (const auto& [name, text] : files) {
        names.push_back(name);
        replaceFile(office.app.resolve(name), text.toStdString());
    }
    // The map sorts by name, so the order does not depend on the guide. Naming the files catches
    // an example that the pattern no longer finds, which would otherwise go untested.
    ASSERT_THAT(names, ElementsAre("prg\\Scr_checkin.prg", "prg\\Scr_ctm.prg", "prg\\ex_pckin.prg", "rpt\\rpckin.frx"));

    office.with("checkin", [](Form& form) {
        EXPECT_EQ(form.caption(), "應收票據處理(總公司)");
        EXPECT_EQ(form.control("checkno")->caption(), "票    號");
        EXPECT_FALSE(form.control("bkaccno")->visible());
    });
    office.with("ctm", [](Form& form) { EXPECT_EQ(form.control("ctmno")->caption(), "會員編號"); });
    // A script that fails says so when its form opens; silence means both ran to the end.
    EXPECT_THAT(office.said(), IsEmpty());

    Decimal sum;
    office.with("pckin", [&](Form& form) {
        const Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        for (const Row& row : report.rows.rows())
            sum += row[checkin.amount];
        const banded::Document document = pagesOf(office.app, report);
        const auto printed = [&](const banded::Page& page, const std::string& text) {
            // Exactly once: a title or total printed twice on a page is a fault too.
            return std::ranges::count(page, QString::fromStdString(text), &banded::PlacedItem::text) == 1;
        };
        EXPECT_TRUE(printed(document.pages.front(), "期間應收票據(精簡)"));
        EXPECT_TRUE(printed(document.pages.back(), "合　　計"));
        // Exports through the guide's own program, written above.
        alt(form, 'E');
    });
    EXPECT_THAT(office.said(), IsEmpty());
    // Stops here if nothing was opened, as the last entry of an empty list must not be read.
    ASSERT_FALSE(office.desktop.opened.isEmpty());
    const std::string total = std::to_string(qRound64(sum.toDouble()));
    // The last row begins with a label that also holds the count of rows, so just its first word
    // is compared; the total stands in the fifth column.
    EXPECT_EQ(python("import openpyxl\nrows = list(openpyxl.load_workbook(open(sys.argv[1], 'rb')).active.values)\n"
                     "cells = [c for r in rows for c in r]\n"
                     "print('期間應收票據明細' in cells, '票面金額' in cells, rows[-1][0].split()[0], rows[-1][4])",
                     office.desktop.opened.last().toStdString()),
              "True True 總計:共 " + total + "\n");
}

} // namespace
} // namespace revoz
