/*
 * Stores a finished document as XML and reads it back, so that it can be painted again without its
 * layout or rows. saveDocument writes paper, styles and then pages, and the order matters:
 * loadDocument checks an item's style index against the styles read so far. Both ask isPlain
 * whether the text is compressed. Lengths, kinds and alignments are forced into range on reading,
 * while broken structure ends in FileDamaged.
 */
#include "platform/banded/saved_document.h"

#include "platform/banded/text_lines.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace revoz::banded {
namespace {

// Goes by the name alone, for writing and reading, so a file renamed to or from .xml can no longer
// be read.
bool isPlain(const Path& file) {
    return equalNoCase(file.extension().string(), ".xml");
}

void writeNumbers(QXmlStreamWriter& xml, std::initializer_list<std::pair<const char*, double>> numbers) {
    // Six significant digits are kept, so 123.4567 is stored as 123.457. Flags become 1 or 0, and
    // readStyle compares them with 1.
    for (const auto& [name, number] : numbers)
        xml.writeAttribute(name, QString::number(number));
}

void writeItem(QXmlStreamWriter& xml, const Document& document, const PlacedItem& item) {
    xml.writeStartElement("item");
    writeNumbers(xml, {{"kind", int(item.kind)},
                       {"style", item.style},
                       {"x", item.box.x()},
                       {"y", item.box.y()},
                       {"width", item.box.width()},
                       {"height", item.box.height()}});
    // Kept so that paintText still narrows a number after loading and does not cut it like a text.
    // Other values are dropped and only their text is stored.
    if (item.value.is<Decimal>() && alignmentOf(document, item) == Style::Align::Right)
        xml.writeAttribute("number", item.value.str(DateStyle::YearMonthDay));
    QBuffer png;
    if (!item.image.isNull() && png.open(QIODevice::WriteOnly) && item.image.save(&png, "PNG"))
        xml.writeAttribute("png", png.data().toBase64());
    // Control characters, most of which XML 1.0 cannot hold, are dropped, line breaks and tabs
    // included: a and b on two lines are stored as ab.
    xml.writeCharacters(QString(item.text).removeIf([](QChar c) { return c < ' '; }));
    xml.writeEndElement();
}

double length(const QXmlStreamAttributes& attributes, const char* name) {
    // Text that is no number gives 0, and 5000 becomes 2000, so no wild size reaches the painter.
    const double value = attributes.value(name).toDouble();
    return std::isfinite(value) ? std::clamp(value, -2000.0, 2000.0) : 0;
}

// The remainder keeps the alignment among four values: 6 is read as 2, and what is missing or no
// number as 0.
Style readStyle(const QXmlStreamAttributes& a) {
    return {a.value("font").toString(),
            length(a, "size"),
            a.value("bold") == u"1",
            a.value("italic") == u"1",
            a.value("underline") == u"1",
            Style::Align(a.value("align").toUInt() % 4),
            QColor(a.value("colour")),
            QColor(a.value("fill")),
            length(a, "pen")};
}

PlacedItem readItem(QXmlStreamReader& xml) {
    const QXmlStreamAttributes a = xml.attributes();
    // The attributes were copied above because readElementText, evaluated last in these braces,
    // moves the reader on to the end of the item.
    PlacedItem item{LayoutItem::Kind(a.value("kind").toUInt() % 5),
                    {length(a, "x"), length(a, "y"), length(a, "width"), length(a, "height")},
                    a.value("style").toInt(),
                    xml.readElementText()};
    if (a.hasAttribute("number"))
        item.value = Decimal::parse(a.value("number").toString().toStdString()).value_or(0);
    if (a.hasAttribute("png"))
        item.image.loadFromData(QByteArray::fromBase64(a.value("png").toLatin1()), "PNG");
    return item;
}

} // namespace

void saveDocument(const Document& document, const Path& file) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("report");
    writeNumbers(xml, {{"width", document.paper.width()}, {"height", document.paper.height()}});
    for (const Style& style : document.styles) {
        xml.writeEmptyElement("style");
        xml.writeAttribute("font", style.font);
        xml.writeAttribute("colour", style.colour.name());
        xml.writeAttribute("fill", style.fill.isValid() ? style.fill.name() : "");
        writeNumbers(xml, {{"size", style.size},
                           {"bold", style.bold},
                           {"italic", style.italic},
                           {"underline", style.underline},
                           {"align", int(style.align)},
                           {"pen", style.pen}});
    }
    for (const Page& page : document.pages) {
        xml.writeStartElement("page");
        for (const PlacedItem& item : page)
            writeItem(xml, document, item);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    replaceFile(file, (isPlain(file) ? bytes : qCompress(bytes)).toStdString());
}

Document loadDocument(const Path& file) {
    const QByteArray bytes = QByteArray::fromStdString(readFile(file));
    QXmlStreamReader xml(isPlain(file) ? bytes : qUncompress(bytes));
    // The title is not stored, so the file's name takes its place.
    Document document{QString::fromStdString(file.filename().string())};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // An unknown element, an item before the first page or a style index without its style
        // raises an error, which ends the loop. A negative index turns huge as std::size_t and
        // fails the same comparison.
        if (xml.name() == u"report")
            document.paper = {length(xml.attributes(), "width"), length(xml.attributes(), "height")};
        else if (xml.name() == u"style")
            document.styles.push_back(readStyle(xml.attributes()));
        else if (xml.name() == u"page")
            document.pages.emplace_back();
        else if (xml.name() != u"item" || document.pages.empty() ||
                 std::size_t(document.pages.back().emplace_back(readItem(xml)).style) >= document.styles.size())
            xml.raiseError();
    }
    if (xml.hasError() || document.pages.empty() || document.paper.width() < 1 || document.paper.height() < 1)
        throw FileDamaged(file);
    return document;
}

} // namespace revoz::banded
