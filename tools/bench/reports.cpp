// The report engine against bare painting, and against itself on a tenth of the rows.
#include "bench.h"

#include "platform/banded/layout_file.h"
#include "platform/banded/pdf.h"
#include "platform/banded/typesetting.h"
#include "reports/runner.h"

#include <QPainter>
#include <QPdfWriter>

namespace revoz::bench {
namespace {

const char* const groupedList = R"(layout 1
group "ctmno"
band pageheader 10
  text 0 0 100 6 "期間應收票據報表 {pageno} / {nTotpage}"
band groupheader 6
  text 0 0 60 6 "客戶 {ctmno}"
band detail 5
  field 0 0 25 5 "checkno"
  field 30 0 25 5 "cashdate"
  field 60 0 25 5 "datadate"
  field 90 0 40 5 "paybank"
  field 140 0 30 5 "amount" picture=amount
band groupfooter 6
  field 140 0 30 5 "amount" total=sum picture=amount
band summary 6
  field 140 0 30 5 "amount" total=sum picture=amount
)";

Report listOf(int rows) {
    Report report{"", ResultSet(checkin.shape())};
    for (int n = 0; n < rows; ++n)
        report.rows.add(seededCheque(checkin, n, rows / 50));
    // The layout groups by ctmno, so the rows of one customer have to lie together.
    report.rows.sortBy({checkin.ctmno});
    return report;
}

// Draws the texts of pages that are already typeset, all in the font of the first style, so the
// document must have at least one. It returns the page count, as toPdf does.
std::string paintBare(const banded::Document& texts, const Path& file) {
    QPdfWriter writer(file.c_str());
    QPainter painter(&writer);
    // Dots per inch over 25.4 gives dots per millimetre, and dividing by unitsPerMm gives dots per
    // layout unit. At 1200 dpi the first step yields about 47.2.
    const double scale = writer.logicalDpiX() / 25.4 / banded::unitsPerMm;
    painter.scale(scale, scale);
    painter.setFont(banded::fontOf(texts.styles.front()));
    for (const banded::Page& page : texts.pages) {
        // The writer starts with a page open, so a new one is begun from the second page on.
        // Comparing addresses tells the first page from the others.
        if (&page != texts.pages.data())
            writer.newPage();
        for (const banded::PlacedItem& item : page)
            painter.drawText(item.box.bottomLeft() * banded::unitsPerMm, item.text);
    }
    return std::to_string(texts.pages.size());
}

const Cases reports({"report-pdf", "report-growth"}, [] {
    Office office;
    const Path file = office.app.folder / "list.pdf";
    const banded::Layout layout = banded::parseLayout(groupedList, "list.frx");
    const Report large = listOf(50'000), small = listOf(5'000);
    const auto toPdf = [&](const Report& report) {
        const banded::Document document = pagesOf(office.app, report, layout);
        banded::writePdf(document, file);
        return std::to_string(document.pages.size());
    };
    // Typeset here, outside both timed sides, so paintBare pays for drawing alone while toPdf
    // typesets and writes on each call.
    const banded::Document texts = pagesOf(office.app, large, layout);
    compare(
        "report-pdf", 2.0, [&] { return toPdf(large); }, [&] { return paintBare(texts, file); });

    // The same number of rows on both sides, so the ratio is that of the time for one row.
    const auto rowsPrinted = [&](const Report& report, int times) {
        for (int i = 0; i < times; ++i)
            toPdf(report);
        return std::to_string(times * report.rows.size());
    };
    // One pass over 50,000 rows and ten over 5,000 both answer 50000. Cost that grows faster than
    // the number of rows shows up as a higher ratio.
    compare(
        "report-growth", 1.3, [&] { return rowsPrinted(large, 1); }, [&] { return rowsPrinted(small, 10); });
});

} // namespace
} // namespace revoz::bench
