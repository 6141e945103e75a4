// A report layout: bands of items on a page, all in millimetres. layout_file.h describes its text form.
#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <vector>

namespace revoz::banded {

/// How an item looks.
struct Style {
    enum class Align { Natural, Left, Center, Right }; ///< naturally, numbers stand right and all else left

    QString font;    ///< the layout's when empty
    double size = 0; ///< in points; the layout's when 0
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Natural;
    QColor colour = Qt::black;
    QColor fill;      ///< none when invalid
    double pen = 0.2; ///< the width of a line or a frame; 0 for none

    bool operator==(const Style&) const = default;
};

struct LayoutItem {
    enum class Kind {
        Text,  ///< as it stands, but for expressions in braces: "頁次:{pageno}"
        Field, ///< an expression, whose value keeps its type
        Line,  ///< from the top left of its box to the bottom right
        Box,
        Picture, ///< a file name, with expressions in braces
    };
    enum class Total { None, Sum, Count, Last };
    /// When a total starts again. Naturally: with the group or page of its footer, else never.
    enum class Reset { Natural, Group, Page, Report };

    Kind kind = Kind::Text;
    QRectF box; ///< from the band's top left
    QString source;
    Style style;
    /// For numbers: "999,999.99", or "amount" for separators and the amount decimals of the settings;
    /// "amount:cPridec" takes the decimals from that variable.
    QString picture;
    bool blankWhenZero = false;
    /// Wraps, and makes its band taller, over as many pages as it takes. A box or upright line grows with its band.
    bool grows = false;
    QString when; ///< printed only when this expression holds
    Total total = Total::None;
    Reset reset = Reset::Natural;
    QString counting; ///< a total takes only the rows for which this expression holds
    int line = 0;     ///< in the file, for errors
    /// Brought inside its band by the designer, which shows it marked until the layout is saved; not in the file.
    bool marked = false;

    bool operator==(const LayoutItem&) const = default;
};

struct Band {
    enum class Kind { Title, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };

    Kind kind = Kind::Detail;
    int group = 0; ///< for a group's header and footer: from 1, the outermost first
    double height = 0;
    bool newPage = false; ///< starts a page
    bool repeats = false; ///< a group's header: printed again at the top of each page that its group runs on to
    QString when;
    std::vector<LayoutItem> items;

    bool operator==(const Band&) const = default;
};

/// A printer and its settings, kept with a layout that needs them, such as a cheque's.
struct PrinterSetup {
    QString name; ///< the current printer when empty
    QString tray;
    int copies = 1;

    bool operator==(const PrinterSetup&) const = default;
};

struct Layout {
    /// PDFs in this font can be searched; those in the screen font cannot.
    static constexpr const char* paperFont = "WenQuanYi Micro Hei";

    QString name;           ///< of its file, for errors
    QSizeF paper{210, 297}; ///< as it is read: wider than high for landscape
    QMarginsF margins{12, 12, 12, 12};
    QString font = paperFont;
    double fontSize = 9;
    PrinterSetup printer;
    /// A new group begins when its expression's value changes.
    std::vector<QString> groups;
    /// In printing order. A kind can occur more than once, each with its own condition.
    std::vector<Band> bands;

    bool operator==(const Layout&) const = default;
};

/// Where a band's items can print, from the band's top left: as high as the band, and across the whole paper.
inline QRectF roomOf(const Layout& layout, const Band& band) {
    return {-layout.margins.left(), 0, layout.paper.width(), band.height};
}

/// Whether an item lies wholly in its band and on the paper, as the designer keeps it. A line lies on its ends.
inline bool liesWithin(const Layout& layout, const Band& band, const LayoutItem& item) {
    constexpr double tolerance = 0.01; // of the millimetres that the file holds with their decimals
    const QRectF room = roomOf(layout, band).adjusted(-tolerance, -tolerance, tolerance, tolerance);
    const QRectF box = item.box.normalized();
    return room.contains(box.topLeft()) && room.contains(box.bottomRight());
}

/// Whether any of an item can print in its place: one wholly outside its band or off the paper is left out, so that
/// no conversion shows what the paper cannot; one that sticks out prints as far as the paper goes, as it always has.
inline bool touchesItsRoom(const Layout& layout, const Band& band, const LayoutItem& item) {
    constexpr double tolerance = 0.01;
    // A text or line of no height (or width) touches where it lies on or inside the edge.
    const auto overlap = [&](double from, double to, double roomFrom, double roomTo) {
        return from == to ? from >= roomFrom - tolerance && from <= roomTo + tolerance
                          : std::min(to, roomTo) - std::max(from, roomFrom) > tolerance;
    };
    const QRectF room = roomOf(layout, band);
    const QRectF box = item.box.normalized();
    return overlap(box.left(), box.right(), room.left(), room.right()) &&
           overlap(box.top(), box.bottom(), room.top(), room.bottom());
}

} // namespace revoz::banded
