/*
 * Holds the flow diagram as tables of lanes, steps and arrows, and paints the lanes and arrows;
 * the desktop makes the step tiles itself from flowSteps(). The tables are tied together by name
 * and by place: an arrow names its two steps, and a step takes the colour of the lane its corner
 * lies in. paintFlow() works out an arrow's corners in design units and stretches them to the
 * window; only then are bends rounded and heads added, by the single factor `unit`, so these keep
 * their shape.
 */
#include "shell/desktop/flow_diagram.h"

#include "framework/look.h"

#include <QPainter>
#include <QPainterPath>

namespace revoz {
namespace {

struct Lane {
    const char* title;
    QRectF place;
    QColor colour;
};

const Lane lanes[] = {
    {"基本資料", {24, 92, 156, 494}, QColor(0x55, 0x63, 0x6B)},
    {"應收票據", {204, 92, 784, 314}, look::accent},
    {"應付票據", {204, 422, 784, 164}, QColor(0xA8, 0x63, 0x0C)},
    {"銀行資金", {1020, 92, 322, 494}, QColor(0x2D, 0x5C, 0x96)},
};

enum class Route {
    Straight,
    Branch, ///< what can befall a cheque instead of its being cashed: from below, and dashed
    Join,   ///< through the gap between two lanes
};

struct Arrow {
    const char* from;
    const char* to;
    Route route = Route::Straight;
};

constexpr Arrow arrows[] = {
    {"ctm", "checkin"},
    {"checkin", "ckcasha"},
    {"ckcasha", "ckcashin"},
    {"ckcashin", "chgcashin"},
    {"checkin", "ckcashtran", Route::Branch},
    {"checkin", "ckcashdis", Route::Branch},
    {"checkin", "ckinback", Route::Branch},
    {"checkin", "ckcashax", Route::Branch},
    {"sup", "checkout"},
    {"checkout", "pchksign"},
    {"pchksign", "ckogrant"},
    {"ckogrant", "ckcashou"},
    {"ckcashou", "chgcashout"},
    {"chgcashin", "account", Route::Join},
    {"chgcashout", "account", Route::Join},
    {"account", "bankio"},
    {"account", "pacccash"},
    {"account", "pcashio"},
    {"bankio", "pbalance"},
    {"pcashio", "pmonlist"},
};

// The name must be one in flowSteps(), since the result of the search is dereferenced as it is: a
// new arrow needs both its steps in that list.
const FlowStep& stepNamed(const QString& name) {
    return *std::ranges::find(flowSteps(), name, &FlowStep::name);
}

/// From the edge of one step to the edge of the other.
QPolygonF cornersOf(Route route, const QRectF& from, const QRectF& to) {
    const QPointF a = from.center(), b = to.center();
    if (route == Route::Branch) {
        // Branches from one step to steps whose tops are level share this height, so their long
        // runs fall on one line.
        const double level = (from.bottom() + to.top()) / 2 - 3;
        return {{{a.x(), from.bottom()}, {a.x(), level}, {b.x(), level}, {b.x(), to.top()}}};
    }
    if (route == Route::Join) {
        const double gap = (from.right() + to.left()) / 2;
        return {{{from.right(), a.y()}, {gap, a.y()}, {gap, b.y()}, {to.left(), b.y()}}};
    }
    // A step wholly to the right is reached sideways; otherwise the arrow runs down or up. From
    // `account` to `bankio` it goes up, from the top of the one to the bottom of the other.
    if (to.left() > from.right())
        return QList<QPointF>{{from.right(), a.y()}, {to.left(), b.y()}};
    return b.y() > a.y() ? QList<QPointF>{{a.x(), from.bottom()}, {b.x(), to.top()}}
                         : QList<QPointF>{{a.x(), from.top()}, {b.x(), to.bottom()}};
}

QPointF towards(QPointF from, QPointF to, double distance) {
    // The two points must differ, because their distance divides. A distance of 10 on a line of 40
    // gives the point at 0.25.
    const QLineF line(from, to);
    return line.pointAt(distance / line.length());
}

void paintArrow(QPainter& painter, const QPolygonF& corners, const QPen& pen, double unit) {
    const QPointF tip = towards(corners.last(), corners[corners.size() - 2], unit);
    const QPointF base = towards(tip, corners[corners.size() - 2], 8 * unit);
    QPainterPath shaft(corners.first());
    for (int i = 1; i + 1 < corners.size(); ++i) {
        // The line stops 10 units before each bend and a curve carries it 10 units past. Two
        // corners make no bend, and the loop does not run.
        shaft.lineTo(towards(corners[i], corners[i - 1], 10 * unit));
        shaft.quadTo(corners[i], towards(corners[i], corners[i + 1], 10 * unit));
    }
    // Ends at the base of the head, not its tip, so that the thick line does not show beside the
    // point.
    shaft.lineTo(base);
    painter.strokePath(shaft, pen);

    // A quarter turn of the 8 units between base and tip, times 0.6: 4.8 units to either side, so
    // the head is 9.6 wide.
    const QPointF wing = QPointF(base.y() - tip.y(), tip.x() - base.x()) * 0.6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    painter.drawPolygon(QPolygonF{{tip, base + wing, base - wing}});
}

/// Opaque, so that lines which run together do not darken.
QColor tint(const QColor& colour, float strength) {
    // Moves a part towards white: at strength 0.5 a part of 0.2 becomes 0.6, while 1 keeps the
    // colour and 0 gives white.
    const auto mix = [strength](float part) { return 1 - (1 - part) * strength; };
    return QColor::fromRgbF(mix(colour.redF()), mix(colour.greenF()), mix(colour.blueF()));
}

void paintLane(QPainter& painter, const Lane& lane, const QRectF& box, double unit) {
    painter.setPen(tint(lane.colour, 0.2F));
    painter.setBrush(tint(lane.colour, 0.055F));
    // Whole pixels moved in by a half put the thin outline on pixel centres, where antialiasing
    // does not blur it.
    painter.drawRoundedRect(QRectF(box.toRect()).adjusted(0.5, 0.5, -0.5, -0.5), 14 * unit, 14 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lane.colour);
    painter.drawRoundedRect(QRectF(box.topLeft() + QPointF(19, 16) * unit, QSizeF(4, 16) * unit), 2 * unit, 2 * unit);
    painter.setPen(lane.colour);
    painter.setFont(fontOf(16 * unit, QFont::DemiBold));
    painter.drawText(box.topLeft() + QPointF(31, 30) * unit, lane.title);
}

} // namespace

QColor FlowStep::colour() const {
    // Every step's corner must lie inside a lane, as the match is used unchecked. `account` at
    // (1036, 302) falls in 銀行資金, which spans 1020 to 1342 across and 92 to 586 down.
    return std::ranges::find_if(lanes, [this](const Lane& lane) { return lane.place.contains(corner); })->colour;
}

// The desktop makes its tiles in this order, so it is their Tab order too.
const std::vector<FlowStep>& flowSteps() {
    static const std::vector<FlowStep> steps = {
        {"checkin", "收票", "flow-cheque-in", {220, 136}},
        {"ckcasha", "託收", "flow-collect", {455, 136}},
        {"ckcashin", "兌現", "flow-cash-in", {691, 136}},
        {"chgcashin", "調節", "flow-reconcile", {848, 136}},
        {"ckcashtran", "轉付", "flow-endorse", {377, 288}},
        {"ckcashdis", "貼現", "flow-discount", {534, 288}},
        {"ckinback", "退票", "flow-bounce", {691, 288}},
        {"ckcashax", "撤票", "flow-withdraw", {848, 288}},

        {"checkout", "開票", "flow-cheque-out", {220, 468}},
        {"pchksign", "簽收", "flow-sign", {377, 468}},
        {"ckogrant", "領票", "flow-hand-over", {534, 468}},
        {"ckcashou", "兌現", "flow-cash-out", {691, 468}},
        {"chgcashout", "調節", "flow-reconcile", {848, 468}},

        {"bankio", "存提款", "flow-deposit", {1036, 136}},
        {"pbalance", "銀行餘額", "flow-balance", {1202, 136}},
        {"account", "銀行帳戶", "qzbank", {1036, 302}},
        {"pacccash", "資金流量", "flow-bars", {1202, 302}},
        {"pcashio", "資金預估", "flow-forecast", {1036, 468}},
        {"pmonlist", "預估明細", "flow-statement", {1202, 468}},

        {"ctm", "客戶", "flow-customer", {40, 136}},
        {"items", "會計科目", "flow-items", {40, 247}},
        {exchangeStep, "匯入匯出", "flow-exchange", {40, 357}},
        {"sup", "廠商", "flow-supplier", {40, 468}},
    };
    return steps;
}

void paintFlow(QPainter& painter, const DesktopCanvas& canvas) {
    const QTransform stretch = canvas.stretch();
    const double unit = canvas.scale();
    for (const Lane& lane : lanes)
        paintLane(painter, lane, stretch.mapRect(lane.place), unit);
    for (const Arrow& arrow : arrows) {
        const FlowStep &from = stepNamed(arrow.from), &to = stepNamed(arrow.to);
        const bool branch = arrow.route == Route::Branch;
        const QPen pen(tint(to.colour(), branch ? 0.5F : 0.7F), (branch ? 1.5 : 2) * unit,
                       branch ? Qt::DashLine : Qt::SolidLine);
        paintArrow(painter, stretch.map(cornersOf(arrow.route, from.place(), to.place())), pen, unit);
    }
}

} // namespace revoz
