/*
 * Turns a finished document into a workbook, rich text, HTML, plain text or a JPEG of one page.
 * The workbook, rich text and plain text go line by line through textLinesOf, while HTML places
 * each item by its own box and the JPEG is left to PagePainter. Styles are looked up by each
 * item's index into the document's list, and the side an item stands on comes from alignmentOf.
 * Each writer builds its result in memory and hands it over in one call at the end, so an
 * exception before that leaves the target file untouched.
 */
#include "platform/banded/converters.h"

#include "platform/banded/page_painter.h"
#include "platform/banded/text_lines.h"
#include "platform/banded/workbook.h"
#include "platform/os/files.h"
#include "platform/os/waiting.h"

#include <QBuffer>
#include <QPainter>

#include <set>

namespace revoz::banded {
namespace {

using Align = Style::Align;

// The workbook's column widths and the plain text's positions are both counted in this measure: an
// edge 80 mm from the left falls on column 50.
constexpr double mmPerCharacter = 1.6;

/// The left edges of the detail band's items, or of all when there are none of those.
std::vector<double> columnEdges(const Document& document) {
    // Edges are rounded to whole millimetres, so that items a hair apart share a column: 11.8 and
    // 12.2 both give 12. The sets also keep them sorted, as the binary search in writeWorkbook
    // needs.
    std::set<double> details, all;
    for (const Page& page : document.pages) {
        for (const PlacedItem& item : page) {
            if (isText(item))
                (item.band == Band::Kind::Detail ? details : all).insert(std::round(item.box.left()));
        }
    }
    // Past this return there is at least one detail item, hence a first page for front() below.
    if (details.empty())
        return {all.begin(), all.end()};

    // A column that is empty in every row is known only by its heading.
    TextLine headings;
    for (const TextLine& line : textLinesOf(document.pages.front())) {
        if (line.front()->band == Band::Kind::PageHeader)
            headings = line;
    }
    for (const PlacedItem* heading : headings) {
        // A heading adds an edge only when no detail edge lies from 1 mm before its left to its
        // right. With details at 12 and 80, a left-aligned heading from 50 to 70 adds 50; with a
        // detail at 60 it would not.
        const auto next = details.lower_bound(std::round(heading->box.left()) - 1);
        if (alignmentOf(document, *heading) == Align::Left && (next == details.end() || *next >= heading->box.right()))
            details.insert(std::round(heading->box.left()));
    }
    return {details.begin(), details.end()};
}

Workbook::Format cellFormat(const Document& document, const PlacedItem& item) {
    const Style& style = document.styles[item.style];
    Workbook::Format format{.size = style.size, .bold = style.bold, .italic = style.italic};
    format.align = alignmentOf(document, item) == Align::Right ? Align::Right : Align::Left;
    if (item.value.is<Decimal>()) {
        // The decimals are counted from the printed text, so the cell shows as many as the page:
        // "1,234.50" gives "#,##0.00".
        const qsizetype decimals = item.text.section('.', 1).size();
        format.numbers = decimals ? "#,##0." + QString(decimals, '0') : "#,##0";
    }
    return format;
}

// A twip is 1/1440 inch, the unit of rich text: 210 mm become 11906.
int twips(double mm) {
    return qRound(mm * 1440 / 25.4);
}

QString richText(const QString& text) {
    QString escaped;
    for (const QChar c : text)
        escaped += c.unicode() >= 0x80                ? QString("\\u%1\\'3f").arg(short(c.unicode()))
                   : QStringView(u"\\{}").contains(c) ? '\\' + QString(c)
                                                      : c;
    return escaped;
}

// Each item gets a tab stop of its own, at its left, middle or right according to its alignment,
// and its text follows one tab character. Stops and tabs must therefore stay equal in number and
// order. Font sizes are in half points, so 9 points are written as 18.
QString richParagraph(const Document& document, const TextLine& line, bool startsPage) {
    QString stops, cells;
    for (const PlacedItem* item : line) {
        const Style& style = document.styles[item->style];
        const Align align = alignmentOf(document, *item);
        stops += align == Align::Right    ? QString("\\tqr\\tx%1").arg(twips(item->box.right()))
                 : align == Align::Center ? QString("\\tqc\\tx%1").arg(twips(item->box.center().x()))
                                          : QString("\\tx%1").arg(twips(item->box.left()));
        cells += QString("\\tab{\\fs%1%2 ").arg(qRound(style.size * 2)).arg(style.bold ? "\\b" : "") +
                 richText(item->text) + '}';
    }
    // \pard clears the stops of the paragraph before. A negative \sl means exactly this line
    // height, whatever the font would ask for.
    return QString("\\pard%1\\sl-%2").arg(startsPage ? "\\pagebb" : "").arg(twips(line.front()->box.height())) + stops +
           ' ' + cells + "\\par\n";
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QBuffer bytes;
    if (!bytes.open(QIODevice::WriteOnly) || !image.save(&bytes, format, quality))
        throw Error("無法產生圖檔");
    return bytes.data();
}

QString htmlItem(const Document& document, const PlacedItem& item) {
    const Style& style = document.styles[item.style];
    // A line's box may run leftwards or upwards, but CSS takes no negative width or height.
    const QRectF box = item.box.normalized();
    QString css = QString("left:%1mm;top:%2mm;width:%3mm;height:%4mm;")
                      .arg(box.x())
                      .arg(box.y())
                      .arg(box.width())
                      .arg(box.height());
    QString content;
    if (style.fill.isValid())
        css += "background:" + style.fill.name() + ';';
    if (isText(item)) {
        // The line height equals the box height, which centres the single line of text vertically.
        // The array below follows the order of Style::Align.
        css += QString("font:%1 %2 %3pt/%4mm sans-serif;color:%5;text-align:%6")
                   .arg(style.italic ? "italic" : "", style.bold ? "bold" : "", QString::number(style.size),
                        QString::number(box.height()), style.colour.name(),
                        std::array{"", "left", "center", "right"}[int(alignmentOf(document, item))]);
        content = item.text.toHtmlEscaped();
    } else if (!item.image.isNull()) {
        content = "<img alt=\"\" src=\"data:image/png;base64," + encoded(item.image, "PNG").toBase64() + "\">";
    } else if (style.pen > 0 && item.kind != LayoutItem::Kind::Picture) {
        // A line is drawn as one border of its box: the left one if it is higher than wide, else
        // the top one. A picture without an image is kept out of this branch, or it would show as
        // a line.
        const char* side = item.kind == LayoutItem::Kind::Box ? "" : box.height() > box.width() ? "-left" : "-top";
        css += QString("border%1:%2mm solid %3").arg(side).arg(style.pen).arg(style.colour.name());
    }
    return "<div style=\"" + css + "\">" + content + "</div>\n";
}

} // namespace

// The whole style list is copied, since the items refer to it by index. In a document of 3 pages,
// 0 to 99 gives all three; a range that is empty after clipping gives no pages.
Document excerpt(const Document& document, int first, int last) {
    Document part{document.title, document.paper, document.printer, document.styles};
    for (int number = std::max(first, 1); number <= std::min(last, int(document.pages.size())); ++number)
        part.pages.push_back(document.pages[number - 1]);
    return part;
}

void writeWorkbook(const Document& document, const Path& file, DateStyle dateStyle) {
    const std::vector<double> edges = columnEdges(document);
    Workbook book(dateStyle);
    // A column reaches to the next edge, and the last one to the right edge of the paper. Edges at
    // 12 and 44 make a width of 20 characters.
    for (std::size_t i = 0; i < edges.size(); ++i)
        book.setColumnWidth(int(i), ((i + 1 < edges.size() ? edges[i + 1] : document.paper.width()) - edges[i]) /
                                        mmPerCharacter);
    int row = 0;
    for (const Page& page : document.pages) {
        for (const TextLine& line : textLinesOf(page)) {
            const Band::Kind band = line.front()->band;
            // The first item's band decides for the whole line. Comparing addresses tells the
            // first page from the others.
            if (band == Band::Kind::PageFooter || (band == Band::Kind::PageHeader && &page != document.pages.data()))
                continue;
            int column = -1;
            for (const PlacedItem* item : line) {
                // A total stands under its column by its right end, whatever its width.
                const double anchor =
                    alignmentOf(document, *item) == Align::Right ? item->box.right() - 1 : item->box.left() + 1.5;
                // Takes the last edge at or before the anchor, but always a column beyond the
                // previous item's, so that no cell is written twice in a row. With edges 12, 44
                // and 76, a right-aligned total ending at 74 has its anchor at 73 and lands in
                // column 1. The 1.5 mm on the left outweighs the rounding of the edges.
                column = std::max(column + 1, int(std::ranges::upper_bound(edges, anchor) - edges.begin()) - 1);
                if (item->value.is<Text>())
                    book.putText(row, column, item->text, cellFormat(document, *item));
                else
                    book.put(row, column, item->value, cellFormat(document, *item));
            }
            ++row;
        }
        keepPainting();
    }
    book.save(file);
}

void writeRichText(const Document& document, const Path& file) {
    QString text = QString("{\\rtf1\\ansi\\uc1\\deff0{\\fonttbl{\\f0\\fcharset136 "
                           "PMingLiU;}}\\paperw%1\\paperh%2\\margl0\\margr0\\margt%3\\margb0\n")
                       .arg(twips(document.paper.width()))
                       .arg(twips(document.paper.height()))
                       .arg(twips(10));
    for (const Page& page : document.pages) {
        // The first line of each page but the first carries the page break; the exchange clears
        // the flag after one use.
        bool startsPage = &page != document.pages.data();
        for (const TextLine& line : textLinesOf(page))
            text += richParagraph(document, line, std::exchange(startsPage, false));
        keepPainting();
    }
    // richText has turned everything beyond ASCII into escapes, so the UTF-8 bytes written here
    // are plain ASCII.
    replaceFile(file, (text + '}').toStdString());
}

void writeHtml(const Document& document, const Path& file) {
    QString text =
        "<!DOCTYPE html>\n<html lang=\"zh-Hant\"><meta charset=\"utf-8\"><title>" + document.title.toHtmlEscaped() +
        "</title>\n" +
        QString(
            "<style>section{position:relative;width:%1mm;height:%2mm;margin:auto;break-after:page}"
            "div{position:absolute;box-sizing:border-box;white-space:pre}img{max-width:100%;max-height:100%}</style>\n")
            .arg(document.paper.width())
            .arg(document.paper.height());
    // Each section is the origin for its absolutely placed items. They keep the page's order, so
    // later ones cover earlier ones.
    for (const Page& page : document.pages) {
        text += "<section>\n";
        for (const PlacedItem& item : page)
            text += htmlItem(document, item);
        text += "</section>\n";
        keepPainting();
    }
    replaceFile(file, (text + "</html>\n").toStdString());
}

void writePlainText(const Document& document, const Path& file) {
    QStringList pages;
    for (const Page& page : document.pages) {
        QString text;
        for (const TextLine& line : textLinesOf(page)) {
            int column = 0;
            for (const PlacedItem* item : line) {
                const int width = big5::width(item->text), left = qRound(item->box.left() / mmPerCharacter);
                const int spare = qRound(item->box.right() / mmPerCharacter) - left - width;
                const Align align = alignmentOf(document, *item);
                // Keeps one space between items even where their boxes touch or a text is wider
                // than its box, and so the padding below is never negative. A right-aligned text 8
                // wide in a box from 48 to 80 mm has left 30 and spare 12: it starts at 42 and
                // ends at 50.
                const int start = std::max(column + (column > 0), left + (align == Align::Right    ? spare
                                                                          : align == Align::Center ? spare / 2
                                                                                                   : 0));
                text += QString(start - column, ' ') + item->text;
                column = start + width;
            }
            text += "\r\n";
        }
        pages << text;
    }
    replaceFile(file, pages.join('\f').toStdString());
}

void writeJpeg(const Document& document, const Page& page, const Path& file) {
    constexpr double pixelsPerMm = 150 / 25.4;
    QImage image((document.paper * pixelsPerMm).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper must be filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    PagePainter(document).paint(painter, page, pixelsPerMm);
    // Painting must be finished before the image is read for encoding.
    painter.end();
    replaceFile(file, encoded(image, "JPEG", 80).toStdString());
}

} // namespace revoz::banded
