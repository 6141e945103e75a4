/*
 * Checks the banded report printer by comparing printed text. The printing cases write a small
 * layout as a string and pass it with a few rows to one helper, which parses the layout, breaks it
 * into pages and joins each page's lines, so "a|b" means two lines on one page. How many bands a
 * page holds follows from the paper height. The last case tests parsing and writing the layout
 * text itself.
 */
#include "platform/banded/layout_file.h"
#include "platform/banded/paginator.h"
#include "platform/banded/text_lines.h"
#include "support/testing.h"

namespace revoz::banded {
namespace {

const TextField area("area", 4), shop("shop", 4), story = TextField::memo("story");
const NumberField amount("amount", 14, 4);
const Shape shape{area, shop, amount, story};

Row sale(const Text& inArea, const Text& inShop, Decimal sum) {
    return Row(shape).set(area, inArea).set(shop, inShop).set(amount, sum);
}

/// On pages with room for `room` millimetres: each page as its lines, joined by "|".
std::vector<std::string> printed(const QString& bands, const std::vector<Row>& rows, int room = 200) {
    const Layout layout = parseLayout(QString("layout 1\npaper 100 %1\nmargins 0 0 0 0\n").arg(room) + bands, "a.frx");
    std::vector<std::string> pages;
    for (const Page& page :
         paginate(layout, shape, rows, {.variables = {{"cTitle", "表"}}, .amountDecimals = 2}).pages) {
        QStringList lines;
        for (const TextLine& line : textLinesOf(page)) {
            QStringList cells;
            for (const PlacedItem* item : line)
                cells << item->text;
            lines << cells.join(' ');
        }
        pages.push_back(lines.join('|').toStdString());
    }
    return pages;
}

TEST(Banded, NestedGroupsHaveExactTotals) {
    const QString bands = R"(group "area"
group "shop"
band title 5
 text 0 0 20 5 "{CTITLE}"
band groupheader 5 group=1
 text 0 0 20 5 "[{area}]"
band groupfooter 5 group=2
 field 0 0 20 5 "shop"
 field 20 0 20 5 "amount" total=sum picture=amount
band groupfooter 5 group=1
 field 0 0 20 5 "shop" total=count
 field 20 0 20 5 "amount" total=last
band summary 5
 field 0 0 20 5 "amount" total=sum
 field 20 0 20 5 "amount * 2" total=sum counting="shop == 'a'"
 text 40 0 20 5 "負" when="amount < 0"
)";
    // The shop footer for "a" adds 0.1 and 0.2 and shows 0.30, with the two decimals of
    // `amountDecimals`. The area footer counts 3 rows and takes the last amount, 1000. In the
    // summary 0.6 is (0.1 + 0.2) * 2, from shop "a" alone, and "負" prints because the last row is
    // negative.
    EXPECT_THAT(printed(bands, {sale("北", "a", "0.1"_dec), sale("北", "a", "0.2"_dec), sale("北", "b", 1000),
                                sale("南", "b", -5)}),
                ElementsAre("表|[北]|a 0.30|b 1,000.00|3 1000|[南]|b -5.00|1 -5|995.3 0.6 負"));
    EXPECT_THAT(printed(bands, {}), ElementsAre("表|0 0"));
}

TEST(Banded, PagesHaveTheirOwnTotalsAndKnowTheirNumber) {
    const QString bands = R"(group "area"
band pageheader 5
 text 0 0 20 5 "{pageno}/{nTotpage}"
 text 20 0 20 5 "末頁" when="pageno == nTotpage"
band groupheader 0 newpage
band detail 5
 field 0 0 20 5 "amount" total=sum reset=report
band pagefooter 5
 field 0 0 20 5 "amount" total=sum
)";
    // Header and footer leave 10 of the 20 mm, which is two details. The detail total runs on
    // through the report (1, 3, 7, 15), while the footer total starts afresh on each page (3, 4,
    // 8). Page 3 exists only because the group changes.
    EXPECT_THAT(printed(bands, {sale("a", "", 1), sale("a", "", 2), sale("a", "", 4), sale("b", "", 8)}, 20),
                ElementsAre("1/3|1|3|3", "2/3|7|4", "3/3 末頁|15|8"));
}

TEST(Banded, ARepeatedHeadingOpensEachPageThatItsGroupRunsOnTo) {
    const QString bands = R"(group "area"
band pageheader 5
 text 0 0 20 5 "頁{pageno}"
band groupheader 5 group=1 repeat
 text 0 0 20 5 "[{area}]"
band detail 5
 field 0 0 20 5 "shop"
band groupfooter 5 group=1
 text 0 0 20 5 "計"
)";
    const std::vector<Row> rows{sale("北", "a", 1), sale("北", "b", 1), sale("北", "c", 1), sale("北", "d", 1),
                                sale("南", "e", 1)};
    // The total is kept with its last row, so that no page holds a heading and its total alone.
    EXPECT_THAT(printed(bands, rows, 20), ElementsAre("頁1|[北]|a|b", "頁2|[北]|c", "頁3|[北]|d|計", "頁4|[南]|e|計"));
    QString once = bands;
    EXPECT_THAT(printed(once.remove(" repeat"), rows, 20), ElementsAre("頁1|[北]|a|b", "頁2|c|d|計", "頁3|[南]|e|計"));
}

TEST(Banded, AGrowingFieldRunsOverPagesAndLosesNoLine) {
    const std::vector<std::string> pages =
        printed("band detail 5\n field 0 0 7 5 \"story\" grows\nband summary 5\n text 0 0 9 5 \"完\"",
                {Row(shape).set(story, "一二三四五六\r\n七八九十甲乙丙丁")}, 15);
    // Two characters fit across the field and three lines on a page, so 14 characters make seven
    // lines, split 3, 3 and 1, with the summary after the last.
    EXPECT_THAT(pages, ElementsAre("一二|三四|五六", "七八|九十|甲乙", "丙丁|完"));
}

TEST(Banded, AnItemWhollyOffItsBandOrThePaperIsLeftOutAndOneThatSticksOutPrints) {
    // The paper is 100 mm wide without margins; the band is 5 mm high.
    const QString bands = R"(band detail 5
 text 0 0 100 5 "整"
 text 20 4.99 10 0 "底"
 text 95 0 10 5 "右出"
 text -1 0 10 5 "左出"
 text 300 0 10 5 "遠"
 text 30 -0.5 10 5 "上出"
 text 40 1 10 5 "下出"
 text 50 400 10 5 "頁外"
 text 60 5 -10 -5 "反"
band summary 5
 field 0 0 10 5 "amount" total=sum
 field 0 6 10 5 "amount * 100" total=sum
)";
    // "反" reaches from (60, 5) back to (50, 0), so it lies on the band. "底" starts 4.99 mm down,
    // just inside the edge, and reads as its own line.
    EXPECT_THAT(printed(bands, {sale("a", "", 1), sale("a", "", 2)}),
                ElementsAre("左出 整 上出 下出 反 右出|底|左出 整 上出 下出 反 右出|底|3"));
}

TEST(Banded, ALayoutSurvivesItsTextAndADamagedOneIsNamed) {
    const QString text =
        "layout 1\npaper 175 85\nmargins 0 1.5 0 0\nfont \"A B\" 11\nprinter \"P\" tray=\"Manual\" copies=2\ngroup "
        "\"a\"\n\n"
        "band groupheader 5 group=1 repeat\n\n"
        "band groupfooter 5 group=1 newpage when=\"x\"\n"
        "  field 1 2 3 4 \"\\\"\\\\許\" size=8 bold align=right fill=#ececec total=sum picture=\"amount\" grows\n";
    // The match is exact, so the text above must keep the writer's own spacing, blank lines and
    // order of options.
    EXPECT_EQ(layoutText(parseLayout(text, "a.frx")), text);
    for (const char* damaged :
         {"", "\x30\x07 binary", "layout 1\ntext 0 0 1 1 \"no band\"", "layout 1\nband detail 5 bolt",
          "layout 1\nband detail 5 repeat", "layout 1\nband groupheader 5", "layout 1\npaper 0 nan"})
        EXPECT_THAT(errorOf([&] { parseLayout(damaged, "rpt/a.frx"); }), HasSubstr("rpt/a.frx")) << damaged;
    EXPECT_THAT(errorOf([] { printed("band summary 5\n field 0 0 9 5 \"nosuch\"", {}); }), HasSubstr("a.frx 第5行"));
}

} // namespace
} // namespace revoz::banded
