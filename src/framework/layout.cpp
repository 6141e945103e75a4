/*
 * Turns the items, lines and sections that a form writes into nested Qt widgets and layouts, so
 * that captions and boxes line up without pixel positions. Each arrangement builds its widget in
 * its constructor and places its children at once. Object names such as "section", "box" and
 * "space" tell later steps what a widget is. Lining up is a second pass over what was placed:
 * alignRanges within one section, collectSections and shareColumns across a column of cards.
 * controlsInReadingOrder walks the finished layouts in the order they were filled.
 */
#include "framework/layout.h"

#include "framework/look.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <map>

namespace revoz {
namespace {

// The widget starts without a parent; the layout it is later added to adopts it, as this one
// adopts the items.
QWidget* boxed(QBoxLayout::Direction direction, const std::vector<Item>& items, int spacing) {
    auto* box = new QWidget;
    auto* layout = new QBoxLayout(direction, box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // Only a body named "space" gets a stretch of 1, so it takes the spare room ahead of its
    // neighbours.
    for (const Item& item : items)
        layout->addWidget(item.whole(), item.body()->objectName() == "space" ? 1 : 0);
    return box;
}

// Adds a widget's own control before those inside it. Children are reached through layouts alone,
// so a widget placed outside a layout is not found.
void collectControls(QWidget* widget, std::vector<Control*>& found) {
    if (Control* control = Control::of(widget))
        found.push_back(control);
    // The tab bar comes before the pages, and the pages go by index, whether or not they are the
    // one on show.
    if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        found.push_back(Control::of(tabs->tabBar()));
        for (int i = 0; i < tabs->count(); ++i)
            collectControls(tabs->widget(i), found);
    } else if (const QLayout* layout = widget->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            // Null for a spacer or a nested layout, which are passed over.
            if (QWidget* child = layout->itemAt(i)->widget())
                collectControls(child, found);
        }
    }
}

/// How far into a range's box its joining caption stands, or -1 when the box holds no range.
std::pair<QWidget*, int> joinOfRange(QWidget* body) {
    const auto* row = qobject_cast<QBoxLayout*>(body->layout());
    if (!row)
        return {nullptr, -1};
    // The sum of the visible parts before the caption, each with the spacing after it: parts of
    // 100 and 26 at a spacing of 4 give 104 + 30 = 134.
    int lead = 0;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* part = row->itemAt(i)->widget();
        // A hidden part takes no room in the row, so counting it would push the caption too far.
        if (!part || part->isHidden())
            continue;
        if (part->property("rangeJoin").toBool())
            return {part, lead};
        lead += part->sizeHint().width() + row->spacing();
    }
    return {nullptr, -1};
}

/// Ranges whose start boxes differ in width (a date, a code with its search button) still put their "至" and end
/// boxes in one column.
void alignRanges(const std::vector<Line>& lines) {
    // Keyed by the cell's place in its line, as only ranges that stand in the same column have to
    // agree.
    std::map<size_t, std::vector<std::pair<QWidget*, int>>> joins;
    for (const Line& line : lines) {
        for (size_t i = 0; i < line.cells.size(); ++i) {
            if (const auto join = joinOfRange(line.cells[i].body()); join.first)
                joins[i].push_back(join);
        }
    }
    for (const auto& [column, found] : joins) {
        int widest = 0;
        for (const auto& [caption, lead] : found)
            widest = std::max(widest, lead);
        for (const auto& [caption, lead] : found) {
            // With leads of 134 and 110, the second caption gets 24 more on its left. The shift is
            // added to the margin already there, so a second pass over the same lines would shift
            // it again.
            const QMargins margins = caption->contentsMargins();
            caption->setContentsMargins(margins.left() + widest - lead, 0, margins.right(), 0);
        }
    }
}

/// The sections of a card, or of a stack of cards.
void collectSections(QWidget* body, std::vector<QGridLayout*>& found) {
    if (body->objectName() == "section") {
        // The cast holds only while the name "section" is kept for frames with a grid layout, as
        // the Section constructor makes them.
        found.push_back(static_cast<QGridLayout*>(body->layout()));
    } else if (const auto* stack = qobject_cast<QBoxLayout*>(body->layout());
               stack && stack->direction() == QBoxLayout::TopToBottom) {
        // Only top-to-bottom boxes are entered: sections side by side have no columns in common.
        for (int i = 0; i < stack->count(); ++i) {
            if (QWidget* part = stack->itemAt(i)->widget())
                collectSections(part, found);
        }
    }
}

/// Sections one above the other in a column of cards stand their captions and boxes in the same columns.
void shareColumns(const std::vector<QGridLayout*>& sections) {
    std::map<int, int> widths;
    for (QGridLayout* section : sections) {
        for (int at = 0; at < section->count(); ++at) {
            int row = 0, column = 0, rows = 0, columns = 0;
            section->getItemPosition(at, &row, &column, &rows, &columns);
            // Headings and boxes that span several columns would make a single one too wide, and
            // the last column takes the spare room anyway, so neither is measured. Captions of 60
            // and 84 in column 0 give both sections a minimum of 84 there.
            if (columns == 1 && column < section->columnCount() - 1)
                widths[column] = std::max(widths[column], section->itemAt(at)->sizeHint().width());
        }
    }
    for (QGridLayout* section : sections) {
        for (const auto& [column, width] : widths)
            section->setColumnMinimumWidth(column, width);
    }
}

} // namespace

QWidget* Item::whole() const {
    if (!caption_)
        return body_;
    // Each call builds a new box and moves caption and body into it, so call this once for each
    // placing; another call would empty the earlier box. The two are passed as plain widgets,
    // without captions, so the call does not recurse further.
    QWidget* pair = boxed(QBoxLayout::LeftToRight, {caption_, body_}, look::gap);
    // Keeps the caption at its own width, so that spare width goes to the body.
    caption_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return pair;
}

Item note(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName("note");
    // Otherwise Qt could take text with angle brackets for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

Item space() {
    auto* empty = new QWidget;
    // boxed looks for this name to give the item its stretch.
    empty->setObjectName("space");
    return empty;
}

Item divider() {
    auto* rule = new QFrame;
    rule->setObjectName("divider");
    rule->setFixedSize(9, 18);
    return rule;
}

// Each cell owns two grid columns, 2i for its caption and 2i + 1 for its body. A body without a
// caption starts at 2i, unless it is named "box": then it lines up with the other boxes.
Section::Section(const QString& title, const std::vector<Line>& lines) {
    body_ = new QFrame;
    body_->setObjectName("section");
    auto* table = new QGridLayout(body_);
    table->setContentsMargins(look::margin, title.isEmpty() ? 10 : 6, look::margin, 10);
    table->setHorizontalSpacing(look::gap);
    table->setVerticalSpacing(look::tight);

    // Twice the cells of the longest line, and at least 2: lines of one and three cells give 6
    // columns.
    int columns = 2, row = 0;
    for (const Line& line : lines)
        columns = std::max(columns, 2 * int(line.cells.size()));
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title);
        heading->setObjectName("heading");
        table->addWidget(heading, row++, 0, 1, columns);
    }
    for (const Line& line : lines) {
        for (int i = 0; i < int(line.cells.size()); ++i) {
            const Item& cell = line.cells[i];
            const int start = 2 * i + (cell.caption() || cell.body()->objectName() == "box" ? 1 : 0);
            // The last cell runs to the right edge. In 6 columns, a line of two captioned cells
            // puts the first body in column 1 and the second over columns 3 to 5.
            const int end = i + 1 == int(line.cells.size()) ? columns : 2 * i + 2;
            if (QWidget* caption = cell.caption()) {
                // From the second cell on, a wider gap sets the caption off from the box before
                // it.
                caption->setContentsMargins(i > 0 ? look::gap : 0, 0, 0, 0);
                if (caption->minimumHeight() == 0) // not a box's own: level with the first line of its body
                    caption->setMinimumHeight(std::min(look::boxHeight, cell.body()->sizeHint().height()));
                table->addWidget(caption, row, 2 * i, Qt::AlignTop);
            }
            table->addWidget(cell.body(), row, start, 1, end - start);
        }
        ++row;
    }
    alignRanges(lines);
    // Spare room goes to the right and to the bottom, so boxes stay close to their captions.
    table->setColumnStretch(columns - 1, 1);
    // The row is now one past the last line, so an empty row takes the spare height.
    table->setRowStretch(row, 1);
}

Stack::Stack(const std::vector<Item>& items) {
    body_ = boxed(QBoxLayout::TopToBottom, items, look::gap);
}

Beside::Beside(const std::vector<Item>& items) {
    body_ = boxed(QBoxLayout::LeftToRight, items, look::gap);
}

Cards::Cards(std::initializer_list<Line> rows) {
    body_ = new QWidget;
    auto* table = new QGridLayout(body_);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(look::gap);
    int row = 0;
    std::map<int, std::vector<QGridLayout*>> stacked;
    for (const Line& line : rows) {
        for (int i = 0; i < int(line.cells.size()); ++i) {
            // A line's only card spans to the right edge (-1). Such a card is also left out of the
            // sharing below, as it stands in no single column.
            table->addWidget(line.cells[i].whole(), row, i, 1, line.cells.size() == 1 ? -1 : 1);
            if (line.cells.size() > 1)
                collectSections(line.cells[i].body(), stacked[i]);
        }
        ++row;
    }
    // Runs once all rows are placed, since the widest caption may stand in any of them. Each
    // column of cards shares widths only within itself.
    for (const auto& [column, sections] : stacked)
        shareColumns(sections);
}

Bar::Bar(const std::vector<Item>& items) {
    body_ = boxed(QBoxLayout::LeftToRight, items, 0);
    body_->setObjectName("bar");
}

std::vector<Control*> controlsInReadingOrder(QWidget* root) {
    std::vector<Control*> found;
    collectControls(root, found);
    return found;
}

} // namespace revoz
