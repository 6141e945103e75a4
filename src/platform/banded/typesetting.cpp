/*
 * Turns a style's size in points into a font in painting units and a line height in millimetres,
 * and breaks text into lines with that same font.
 */
#include "platform/banded/typesetting.h"

#include <QTextLayout>

namespace revoz::banded {
namespace {

constexpr double mmPerPoint = 25.4 / 72;

} // namespace

QFont fontOf(const Style& style) {
    QFont font(QStringList{style.font, Layout::paperFont, "AR PL UMing TW", "PMingLiU"});
    // Qt refuses a pixel size below 1. A size of 10 points is 3.53 mm, which gives 141 pixels.
    font.setPixelSize(std::max(1, qRound(style.size * mmPerPoint * unitsPerMm)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

double lineHeight(const Style& style) {
    return style.size * mmPerPoint * 1.35;
}

QStringList wrap(const QString& text, const Style& style, double width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QStringList lines;
    // Each paragraph gives at least one line, even an empty one: "a\n\nb" comes back as three
    // lines, and an empty text as one empty line.
    for (const QString& paragraph : QString(text).remove('\r').split('\n')) {
        QTextLayout layout(paragraph, fontOf(style));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width * unitsPerMm);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace revoz::banded
