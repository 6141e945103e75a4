/*
 * Sets the application's style, font, colours, style sheet and Qt translation, and supplies the
 * icons, box widths and colours that go with them. Icons are SVG drawings from the shipped files,
 * held by an icon engine that colours and renders them on demand. The application object must
 * exist before install runs, as the style sheet is set on it and the translator belongs to it.
 */
#include "framework/look.h"

#include "core/shipped_files.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QTranslator>
#include <QWidget>

namespace revoz::look {
namespace {

/// Draws a line icon afresh at whatever size and scale is asked for.
class LineIcon : public QIconEngine {
public:
    LineIcon(QByteArray drawing, QColor colour) : drawing_(std::move(drawing)), colour_(colour) {}

    void paint(QPainter* painter, const QRect& box, QIcon::Mode mode, QIcon::State) override {
        const QColor colour = mode == QIcon::Disabled ? QColor(0xB4, 0xB8, 0xB8) : colour_;
        // The colour is put into a copy, so the stored drawing keeps its "currentColor" for the
        // next mode.
        QSvgRenderer(QByteArray(drawing_).replace("currentColor", colour.name().toLatin1())).render(painter, box);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Drawn once for each width and mode, then kept. The state is not in the key because paint
        // ignores it.
        QPixmap& drawn = drawn_[{size.width(), mode}];
        if (drawn.isNull()) {
            drawn = QPixmap(size);
            // A new pixmap has undefined contents, and the drawing does not cover all of it.
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            paint(&painter, drawn.rect(), mode, state);
        }
        return drawn;
    }

    QIconEngine* clone() const override { return new LineIcon(drawing_, colour_); }

private:
    QByteArray drawing_;
    QColor colour_;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> drawn_;
};

} // namespace

void install() {
    QApplication::setStyle("Fusion");
    QFont font(QStringList{"Noto Sans CJK TC", "Microsoft JhengHei UI", "WenQuanYi Micro Hei"});
    font.setPixelSize(13);
    QApplication::setFont(font);

    QPalette palette(QColor(0xF6, 0xF5, 0xF0));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The disabled group is left as the palette derived it, so disabled text still looks
    // different.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, ink);
        palette.setColor(QPalette::Inactive, role, ink);
    }
    QApplication::setPalette(palette);
    qApp->setStyleSheet(QString::fromUtf8(asset("style.qss")));

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
    auto* translator = new QTranslator(qApp);
    // Without the translation file, Qt's own texts stay untranslated and the program runs on.
    if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QIcon icon(const QString& name, const QColor& colour) {
    const QByteArray drawing = asset("icons/" + name.toLower() + ".svg");
    return drawing.isEmpty() ? QIcon() : QIcon(new LineIcon(drawing, colour.isValid() ? colour : accent));
}

int widthFor(int bytes) {
    // Short fields hold codes in capitals, which are wider than digits; long ones hold Chinese, which is narrower.
    const double digit = QFontMetricsF(QApplication::font()).horizontalAdvance('0');
    // The first 10 bytes count 1.15 digits each, later ones 0.95, plus 16 pixels. With a digit of
    // 7 pixels, 12 bytes give 7 × (11.5 + 1.9) = 93.8, cut to 93, so 109.
    return int(digit * (std::min(bytes, 10) * 1.15 + std::max(0, bytes - 10) * 0.95)) + 16;
}

void setStyleFlag(QWidget* widget, const char* property, const QVariant& value) {
    if (widget->property(property) == value)
        return;
    widget->setProperty(property, value);
    // Qt does not apply property selectors again by itself, so a polished widget is polished anew.
    // One not yet polished picks the value up when it is first shown.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

QColor colourOf(int packed) {
    // 3029689 gives red 185, green 58 and blue 46. Bits above the lowest 24 are ignored.
    return {packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF};
}

} // namespace revoz::look
