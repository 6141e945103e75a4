/*
 * Reads and writes layouts as text, one statement a line: a keyword, its values in fixed order,
 * then options by name. StatementReader and OptionWriter offer the same calls, so visitOptions
 * serves both ways and an item's options are listed once. Anything unreadable throws Unreadable
 * through require, which parseLayout turns into a FileDamaged with the number of the line.
 * Statements build on those before them: groups come before the bands that use them, and items
 * belong to the latest band.
 */
#include "platform/banded/layout_file.h"

#include "platform/os/files.h"

#include <QRegularExpression>

namespace revoz::banded {
namespace {

// In the order of their enumerations.
const QStringList bandKinds{"title", "pageheader", "groupheader", "detail", "groupfooter", "pagefooter", "summary"};
const QStringList itemKinds{"text", "field", "line", "box", "picture"};
// In this list and the two below, the empty first word stands for a missing option, and
// OptionWriter does not write it.
const QStringList alignments{"", "left", "center", "right"};
const QStringList totals{"", "sum", "count", "last"};
const QStringList resets{"", "group", "page", "report"};

// Bounds every number in the file, font sizes, copies and group numbers included, since all are
// read by lengthOf.
constexpr double longestLength = 2000;

// Carries nothing, as only parseLayout knows the file and the line.
struct Unreadable {};

void require(bool sound) {
    if (!sound)
        throw Unreadable();
}

// Backslashes go first; otherwise those added for quotes and line breaks would be doubled as well.
QString quoted(QString text) {
    return '"' + text.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n") + '"';
}

// A word without quotes stands for itself. The reader's pattern lets a quoted word through only
// with its closing quote, and with a character after each backslash, so the step past a backslash
// stays inside the word.
QString unquoted(const QString& word) {
    if (!word.startsWith('"'))
        return word;
    QString text;
    for (qsizetype i = 1; i + 1 < word.size(); ++i)
        text += word[i] != '\\' ? word[i] : word[++i] == 'n' ? QChar('\n') : word[i];
    return text;
}

double lengthOf(const QString& word) {
    bool sound = false;
    const double length = word.toDouble(&sound);
    require(sound && std::abs(length) <= longestLength);
    return length;
}

/// Reads a statement's values in order, then its options by name.
class StatementReader {
public:
    // Cuts the line into words, keeping a quoted value whole together with its option's name:
    // when="a == 1" is one word. The match is anchored where the last one ended, so an unclosed
    // quote fails instead of being skipped. Spaces at the end of the line would fail too;
    // parseLayout trims them.
    explicit StatementReader(const QString& line) {
        static const QRegularExpression word(R"(\s*((?:\w+=)?(?:"(?:[^"\\]|\\.)*+"|[^\s"]+)))");
        for (qsizetype at = 0; at < line.size();) {
            const auto match =
                word.match(line, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            require(match.hasMatch());
            words_ << match.captured(1);
            at = match.capturedEnd();
        }
    }

    QString text() {
        require(!words_.isEmpty());
        return unquoted(words_.takeFirst());
    }
    double length() { return lengthOf(text()); }
    void finish() const { require(words_.isEmpty()); }

    // The unnamed last parameter is the usual value, which only OptionWriter needs. A missing flag
    // is set to false, whereas the other options leave their value as it was.
    void option(const char* name, bool& flag, bool) { flag = words_.removeOne(name); }
    void option(const char* name, QString& value, const QString&) { value = take(name).value_or(value); }
    void option(const char* name, double& value, double) {
        if (const auto word = take(name))
            require((value = lengthOf(*word)) >= 0);
    }
    void option(const char* name, QColor& value, const QColor&) {
        if (const auto word = take(name))
            require((value = QColor(*word)).isValid());
    }
    template <class Enum>
    void choice(const char* name, Enum& value, const QStringList& words) {
        // A missing option reads as the empty word and gives the first enumerator; an unknown word
        // gives -1 and is refused.
        const qsizetype index = words.indexOf(take(name).value_or(""));
        require(index >= 0);
        value = Enum(index);
    }

private:
    // Removes the first match only, so an option given twice leaves a word over for finish to
    // refuse.
    std::optional<QString> take(const QString& name) {
        for (qsizetype i = 0; i < words_.size(); ++i) {
            if (words_[i].startsWith(name + '='))
                return unquoted(words_.takeAt(i).mid(name.size() + 1));
        }
        return std::nullopt;
    }

    QStringList words_;
};

/// Writes the options that differ from their usual values.
struct OptionWriter {
    QString line;

    void option(const char* name, bool flag, bool) { line += flag ? QString(" ") + name : ""; }
    void option(const char* name, const QString& value, const QString& usual) {
        put(name, quoted(value), value != usual);
    }
    void option(const char* name, double value, double usual) { put(name, QString::number(value), value != usual); }
    void option(const char* name, const QColor& value, const QColor& usual) { put(name, value.name(), value != usual); }
    template <class Enum>
    void choice(const char* name, Enum value, const QStringList& words) {
        put(name, words[int(value)], int(value) != 0);
    }
    void put(const char* name, const QString& value, bool needed) {
        line += needed ? QString(" ") + name + '=' + value : "";
    }
};

/// The one list of an item's options, for reading and for writing.
template <class Visitor, class AnyItem>
void visitOptions(Visitor& visitor, AnyItem& item) {
    // The usual values come from a new Style, the same that a newly read item starts with. What is
    // left out in writing is thus restored in reading.
    const Style usual;
    visitor.option("font", item.style.font, usual.font);
    visitor.option("size", item.style.size, usual.size);
    visitor.option("bold", item.style.bold, false);
    visitor.option("italic", item.style.italic, false);
    visitor.option("underline", item.style.underline, false);
    visitor.choice("align", item.style.align, alignments);
    visitor.option("colour", item.style.colour, usual.colour);
    visitor.option("fill", item.style.fill, usual.fill);
    visitor.option("pen", item.style.pen, usual.pen);
    visitor.choice("total", item.total, totals);
    visitor.choice("reset", item.reset, resets);
    visitor.option("counting", item.counting, QString());
    visitor.option("picture", item.picture, QString());
    visitor.option("blankzero", item.blankWhenZero, false);
    visitor.option("grows", item.grows, false);
    visitor.option("when", item.when, QString());
}

// Asked both in reading and in writing, which must agree: the source has no name, only its place
// after the box.
bool hasSource(LayoutItem::Kind kind) {
    return kind != LayoutItem::Kind::Line && kind != LayoutItem::Kind::Box;
}

void readBand(StatementReader& reader, Layout& layout) {
    Band& band = layout.bands.emplace_back();
    const qsizetype kind = bandKinds.indexOf(reader.text());
    // The kind may still be -1 here; the check at the end refuses it.
    band.kind = Band::Kind(kind);
    band.height = reader.length();
    const bool ofGroup = band.kind == Band::Kind::GroupHeader || band.kind == Band::Kind::GroupFooter;
    double group = ofGroup ? 1 : 0;
    reader.option("group", group, 0);
    reader.option("newpage", band.newPage, false);
    reader.option("repeat", band.repeats, false);
    reader.option("when", band.when, {});
    band.group = int(group);
    // A group's band needs a group from 1 to the number declared so far, and other bands must have
    // 0. With two groups, a groupheader may give group=2 but not group=3, and without the option
    // it belongs to group 1.
    require(kind >= 0 && band.height >= 0 && band.group <= int(layout.groups.size()) && ofGroup == (band.group > 0) &&
            (!band.repeats || band.kind == Band::Kind::GroupHeader));
}

void readStatement(StatementReader& reader, Layout& layout, int line) {
    const QString keyword = reader.text();
    if (keyword == "paper") {
        // Braces make the calls run from left to right, which parentheses would not promise. The
        // same holds for the margins and an item's box below.
        layout.paper = {reader.length(), reader.length()};
        require(layout.paper.width() >= 10 && layout.paper.height() >= 10);
    } else if (keyword == "margins") {
        layout.margins = {reader.length(), reader.length(), reader.length(), reader.length()};
    } else if (keyword == "font") {
        layout.font = reader.text();
        require((layout.fontSize = reader.length()) >= 1);
    } else if (keyword == "printer") {
        layout.printer.name = reader.text();
        reader.option("tray", layout.printer.tray, {});
        double copies = 1;
        reader.option("copies", copies, 1);
        // Fractions are cut off, and 0 still prints one copy.
        layout.printer.copies = std::max(1, int(copies));
    } else if (keyword == "group") {
        layout.groups.push_back(reader.text());
    } else if (keyword == "band") {
        readBand(reader, layout);
    } else {
        // The check must come before back(), which needs a band to exist.
        require(itemKinds.contains(keyword) && !layout.bands.empty());
        LayoutItem& item = layout.bands.back().items.emplace_back();
        item.kind = LayoutItem::Kind(itemKinds.indexOf(keyword));
        item.line = line;
        item.box = {reader.length(), reader.length(), reader.length(), reader.length()};
        if (hasSource(item.kind))
            item.source = reader.text();
        visitOptions(reader, item);
    }
    // Words left over are unknown or repeated options, or values too many.
    reader.finish();
}

// Rounds to hundredths, so 12.3456 is written as 12.35. QString::number gives six significant
// digits, enough for 1999.99.
QString lengths(std::initializer_list<double> values) {
    QString text;
    for (const double value : values)
        text += ' ' + QString::number(std::round(value * 100) / 100);
    return text;
}

} // namespace

Layout parseLayout(const QString& text, const Path& origin) {
    Layout layout{QString::fromStdString(origin.filename().string())};
    bool begun = false;
    int number = 0;
    try {
        for (const QString& raw : text.split('\n')) {
            // Blank lines and remarks count too, so that the number in an error is that of the
            // line in the file.
            ++number;
            // Trimming also takes off the carriage return of a Windows line end. A byte order mark
            // is not a space and has to be removed by itself.
            const QString line = raw.trimmed().remove(QChar::ByteOrderMark);
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            // The first line that is neither blank nor a remark must be the heading, exactly as
            // layoutText writes it.
            if (!std::exchange(begun, true)) {
                require(line == "layout 1");
                continue;
            }
            StatementReader reader(line);
            readStatement(reader, layout, number);
        }
        // Refuses a text with no statement at all.
        require(begun);
    } catch (const Unreadable&) {
        throw FileDamaged(origin, "報表格式檔第" + std::to_string(number) + "行損毀或格式不符");
    }
    return layout;
}

Layout loadLayout(const Path& file) {
    return parseLayout(QString::fromStdString(readFile(file)), file);
}

void saveLayout(const Layout& layout, const Path& file) {
    replaceFile(file, layoutText(layout).toStdString());
}

QString layoutText(const Layout& layout) {
    const QMarginsF& margins = layout.margins;
    QStringList lines{"layout 1", "paper" + lengths({layout.paper.width(), layout.paper.height()}),
                      "margins" + lengths({margins.left(), margins.top(), margins.right(), margins.bottom()}),
                      "font " + quoted(layout.font) + lengths({layout.fontSize})};
    if (layout.printer != PrinterSetup()) {
        OptionWriter writer{"printer " + quoted(layout.printer.name)};
        writer.option("tray", layout.printer.tray, {});
        writer.option("copies", double(layout.printer.copies), 1);
        lines << writer.line;
    }
    // Groups must precede the bands, because readBand checks a band's group against those already
    // read.
    for (const QString& group : layout.groups)
        lines << "group " + quoted(group);
    for (const Band& band : layout.bands) {
        OptionWriter head{"band " + bandKinds[int(band.kind)] + lengths({band.height})};
        head.option("group", double(band.group), 0);
        head.option("newpage", band.newPage, false);
        head.option("repeat", band.repeats, false);
        head.option("when", band.when, {});
        // The empty line is for human readers; parseLayout skips it.
        lines << "" << head.line;
        for (const LayoutItem& item : band.items) {
            OptionWriter writer{"  " + itemKinds[int(item.kind)] +
                                lengths({item.box.x(), item.box.y(), item.box.width(), item.box.height()})};
            if (hasSource(item.kind))
                writer.line += ' ' + quoted(item.source);
            visitOptions(writer, item);
            lines << writer.line;
        }
    }
    return lines.join('\n') + '\n';
}

} // namespace revoz::banded
