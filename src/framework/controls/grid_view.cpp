/*
 * Paints a cursor's rows and leaves moving and editing to its owner. The model keeps only the row
 * count and fetches each value from the cursor when asked, so `reload()` is needed once the rows
 * have changed. The current cell is the pair given to `setCurrent()`, which the painter uses for
 * its marks. One column, the widest, takes up the width that the others leave over, and
 * `onScrolled` tells the owner whenever cells may have shifted.
 */
#include "framework/controls/grid_view.h"

#include "framework/controls/choice_editors.h"
#include "framework/look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace revoz {
namespace {

// Left and right of a cell's text. The painter, the first column widths and `showsWhole()` all
// count on the same value.
constexpr int cellPadding = 6;
constexpr int widestGrid = 1300; // with the window's margins, within a 1366 screen

bool isTick(const GridColumn& column) {
    return column.showsTick || dynamic_cast<CheckEditor*>(column.editor);
}

// A number picked through an options or choice editor is aligned left like text.
Qt::Alignment alignmentOf(const GridColumn& column) {
    if (isTick(column) || column.action || (column.field && column.field->type == FieldType::Flag))
        return Qt::AlignCenter;
    const bool chosen = dynamic_cast<OptionsEditor*>(column.editor) || dynamic_cast<ChoiceEditor*>(column.editor);
    const bool number = column.field && column.field->type == FieldType::Number && !chosen;
    return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

class GridView::Model : public QAbstractTableModel {
public:
    explicit Model(GridView& view) : QAbstractTableModel(&view), view_(view) {}

    void reload() {
        // Read before the reset begins, so an error thrown here would not leave the model halfway
        // through it.
        const int count = view_.rows_.count();
        beginResetModel();
        count_ = count;
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return count_; }
    int columnCount(const QModelIndex&) const override { return int(view_.columns_.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? view_.columns_[section].caption : QVariant();
    }

    // A row that cannot be read must not break the painting: its text becomes a row of signs, and
    // its tick and colour count as absent.
    QVariant data(const QModelIndex& index, int role) const override try {
        const GridColumn& column = view_.columns_[index.column()];
        if (role == Qt::CheckStateRole && isTick(column))
            return CheckEditor::isTicked(column.value(view_.rows_.at(index.row()))) ? Qt::Checked : Qt::Unchecked;
        // A line break becomes a space, as a cell has one line.
        if (role == Qt::DisplayRole && !isTick(column))
            return column.text(view_.context_, view_.rows_.at(index.row())).replace("\r\n", " ");
        if (role == Qt::BackgroundRole && view_.rowColour)
            return view_.rowColour(view_.rows_.at(index.row()));
        return {};
    } catch (const Error&) {
        return role == Qt::DisplayRole ? "#####" : QVariant(); // painting cannot ask; moving to the row tells why
    }

private:
    GridView& view_;
    int count_ = 0;
};

// Paints the whole cell itself without calling the base class, so the style's own selection and
// focus marks do not appear.
class GridView::CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const GridColumn& column = view_.columns_[index.column()];
        const QRect box = option.rect;
        const bool currentRow = index.row() == view_.row_;
        painter->fillRect(box, background(index));
        if (isTick(column)) {
            const QIcon& mark = index.data(Qt::CheckStateRole) == Qt::Checked ? ticked_ : unticked_;
            const int label =
                column.tickLabel.isEmpty() ? 0 : option.fontMetrics.horizontalAdvance(column.tickLabel) + cellPadding;
            // The square and its word are centred together. A word 30 pixels wide makes `label`
            // 36, so the square starts 25 pixels left of the centre and the word 4 left of it.
            // Without a word the square starts 7 left.
            const QRect square(box.center() - QPoint(7 + label / 2, 7), QSize(16, 16));
            mark.paint(painter, square);
            painter->setPen(look::ink);
            painter->drawText(QRect(square.right() + cellPadding, box.top(), label, box.height()), Qt::AlignVCenter,
                              column.tickLabel);
        } else {
            const QRect room = box.adjusted(cellPadding, 0, -cellPadding, 0);
            painter->setPen(column.action ? look::accent : look::ink);
            painter->drawText(room, int(alignmentOf(column)),
                              option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, room.width()));
        }
        // The bar marks the current row with or without the focus, and is drawn last so that the
        // cell's background does not cover it.
        if (currentRow && index.column() == 0)
            painter->fillRect(QRect(box.topLeft(), QSize(3, box.height())), look::accent);
        // While an editor has the focus the view does not, so the frame is left out. The rectangle
        // is a pixel smaller because `drawRect()` draws its right and bottom lines just outside
        // the size given.
        if (currentRow && index.column() == view_.column_ && view_.hasFocus()) {
            painter->setPen(look::accent);
            painter->drawRect(box.adjusted(0, 0, -1, -1));
        }
    }

private:
    // The first valid colour wins: current row, then row, then column, then white. An invalid
    // colour from a hook thus means no wish of its own.
    QColor background(const QModelIndex& index) const {
        for (const QColor& colour : {index.row() == view_.row_ ? view_.currentRowColour : QColor(),
                                     index.data(Qt::BackgroundRole).value<QColor>(),
                                     view_.columnColour ? view_.columnColour(index.column()) : QColor()}) {
            if (colour.isValid())
                return colour;
        }
        return Qt::white;
    }

    GridView& view_;
    QIcon ticked_ = look::icon("ticked");
    QIcon unticked_ = look::icon("unticked");
};

class GridView::Header : public QHeaderView {
public:
    explicit Header(GridView& view) : QHeaderView(Qt::Horizontal, &view), view_(view) {
        setFixedHeight(look::rowHeight + 2);
        // Widths are set by code alone; the user cannot drag them.
        setSectionResizeMode(Fixed);
        setMinimumSectionSize(0);
    }

private:
    void paintSection(QPainter* painter, const QRect& box, int section) const override {
        const QColor own = view_.headerColour ? view_.headerColour(section) : QColor();
        painter->fillRect(box, own.isValid() ? own : QColor(0xF3, 0xF2, 0xEC));
        painter->setPen(look::line);
        painter->drawLine(box.bottomLeft(), box.bottomRight());
        painter->setPen(look::muted);
        const GridColumn& column = view_.columns_[section];
        painter->drawText(box.adjusted(cellPadding, 0, -cellPadding, 0), int(alignmentOf(column)),
                          column.caption.trimmed());
    }

    GridView& view_;
};

// The columns belong to the caller and have to outlive the view. `setModel()` comes before the
// widths, because the header has no sections to size until then.
GridView::GridView(Context& context, Cursor& rows, const std::vector<GridColumn>& columns)
    : currentRowColour(look::accentTint), context_(context), rows_(rows), columns_(columns), model_(new Model(*this)) {
    setHorizontalHeader(new Header(*this));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(look::rowHeight);
    verticalHeader()->setDefaultSectionSize(look::rowHeight);
    setModel(model_);
    setItemDelegate(new CellPainter(*this));
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setAutoScroll(false);
    for (int i = 0; i < int(columns.size()); ++i) {
        // A caption of 40 pixels asks for 54, and the column gets that or the width for its bytes,
        // whichever is more.
        const int caption = fontMetrics().horizontalAdvance(columns[i].caption.trimmed()) + 2 * cellPadding + 2;
        setColumnWidth(i, std::max(caption, look::widthFor(columns[i].width)));
        if (columns[i].width > columns[widest_].width)
            widest_ = i;
    }
}

// Keeps the scroll position over the reset. The geometry is updated first so that the scroll bar
// has the range of the new rows; with fewer rows, Qt clamps the old position to it.
void GridView::reload() {
    const int top = verticalScrollBar()->value();
    model_->reload();
    updateGeometries();
    verticalScrollBar()->setValue(top);
}

void GridView::setCurrent(int row, int column) {
    const bool moved = std::pair(std::exchange(row_, row), std::exchange(column_, column)) != std::pair(row, column);
    // A reset clears Qt's current index, so it may have to be set again although row and column
    // are the same. A row the model does not have yet is only noted for painting.
    if (const QModelIndex index = model_->index(row, column); index.isValid() && (moved || index != currentIndex())) {
        setCurrentIndex(index); // for screen readers
        if (isVisible())
            scrollTo(index);
    }
    viewport()->update();
}

void GridView::updateHeaders() {
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

// In viewport coordinates, and empty for a cell that the model does not have.
QRect GridView::cellRect(int row, int column) const {
    return visualRect(model_->index(row, column));
}

bool GridView::showsWhole(int column, const QString& text) const {
    return fontMetrics().horizontalAdvance(text) <= columnWidth(column) - 2 * cellPadding;
}

int GridView::pageRows() const {
    // One row less than fits, so that a row stays in sight for orientation: room for 10 rows pages
    // by 9. At least 1, so a very low grid still moves.
    return std::max(1, viewport()->height() / look::rowHeight - 1);
}

QSize GridView::sizeHint() const {
    // The width gained by stretching is taken off again, or each layout would ask for the size it
    // was last given and the grid could not shrink. A wanted width of 1400 is cut to 1300, and the
    // height then grows to fit a horizontal scroll bar.
    const int bar = verticalScrollBar()->sizeHint().width(), wanted = horizontalHeader()->length() - spare_ + bar + 2;
    return {std::min(wanted, widestGrid), (rowsInSight + 1) * look::rowHeight + 4 + (wanted > widestGrid ? bar : 0)};
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    // Also runs during construction, before the owner has set the hook, hence the test.
    if (onScrolled)
        onScrolled();
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (onScrolled)
        onScrolled();
}

void GridView::resizeEvent(QResizeEvent* event) {
    // The header's length less the old spare is the natural width. With 600 natural and 100 spare,
    // a viewport of 750 makes the spare 150 and the widest column gains 50. At 580 the spare falls
    // to 0 and the column gives its 100 back.
    const int spare = std::max(0, viewport()->width() - (horizontalHeader()->length() - spare_));
    const int gained = spare - std::exchange(spare_, spare);
    setColumnWidth(widest_, columnWidth(widest_) + gained);
    QTableView::resizeEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Left unhandled, so that Qt's own cell navigation does not run beside that of the grid.
    event->ignore();
}

} // namespace revoz
