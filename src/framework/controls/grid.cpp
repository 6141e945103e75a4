/*
 * Keeps one current cell, made of the cursor's row and `column_`, and lays that column's editor
 * over it. Keys and clicks go through `goTo()`, which asks for the leave test, closes the open
 * cell, moves the cursor and opens the new cell. Changes of the cursor come back through
 * `follow()`, which notes stale rows and refreshes only while the view is visible and the data is
 * not busy. `cell_` is set only while an editor is open, so code that may close the cell has to
 * test it again afterwards.
 */
#include "framework/controls/grid.h"

#include "framework/controls/choice_editors.h"
#include "framework/controls/grid_view.h"
#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/look.h"
#include "framework/rules/line_editing.h"
#include "framework/rules/messages.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QtEvents>

namespace revoz {

// The view keeps a reference to `columns_`, not a copy, so that member has to be declared, and so
// built, before `view_`. The references stay good only because the vector never grows after this.
Grid::Grid(Form& form, Cursor& rows, std::vector<GridColumn> columns)
    : Control(form), rows_(rows), columns_(std::move(columns)), view_(new GridView(form.app, rows, columns_)),
      frame_(new QWidget(form.shelf())), below_(new QWidget) {
    auto* stack = new QVBoxLayout(frame_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    stack->addWidget(view_, 1);
    stack->addWidget(below_);
    auto* buttons = new QHBoxLayout(below_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(look::tight);
    buttons->addStretch();
    below_->hide();
    setWidget(view_);

    // Preparing may replace a column's value function. It is done in place, so the view sees the
    // result through its reference.
    for (GridColumn& column : columns_) {
        column.prepare(form.app);
        if (!column.editor)
            continue;
        column.editor->becomeCell(*this, rows);
        // As a child of the viewport, the editor can take the rectangle from `cellRect()` as its
        // geometry without any conversion.
        column.editor->widget()->setParent(view_->viewport());
        column.editor->widget()->hide();
    }
    view_->onScrolled = [this] { placeCell(); };
    changes_ = rows.subscribe([this](Cursor::Change change) { follow(change); });
}

Grid::~Grid() {
    delete view_; // it reads our columns
}

Grid& Grid::blankRows() {
    blankRows_ = true;
    return *this;
}

Button& Grid::rowButton(const QString& picture, const QString& tip, int key, std::function<void()> change) {
    // The cell is closed before the rows change, so no editor lies open over a row that is being
    // inserted, copied or deleted. Afterwards the focus goes to the first editable column, or to
    // column 0 when there is none.
    const auto action = [this, change] {
        closeCell();
        change();
        focusColumn(std::max(0, editableAfter(-1, 1)));
    };
    Button& button = form_.pictureButton(picture, tip, action).small().whileEditing();
    rowButtons_[key] = &button;
    below(button);
    return button;
}

Grid& Grid::rowButtons() {
    const Context& app = form_.app;
    rowButton("qzinsertrow", app.pick(words::insertRow), Qt::Key_Insert, [this] {
        if (insertsAtEnd_)
            rows_.last();
        insertLine(rows_);
    }).named("Scmdbtn1");
    rowButton("qzdeleterow", app.pick(words::deleteRow), Qt::Key_Delete,
              [this] { deleteLine(rows_, form_.app.marks.renumbersLines()); })
        .named("Scmdbtn2")
        .skipsLeaveTest();
    rowButton("qzcopy", app.pick(words::copyRow), Qt::Key_D, [this] { copyLine(rows_, onCopy_); }).named("Scmdbtn3");
    return *this;
}

Grid& Grid::insertsAtEnd() {
    insertsAtEnd_ = true;
    return *this;
}

Grid& Grid::below(const Item& item) {
    auto* row = static_cast<QBoxLayout*>(below_->layout());
    // The stretch added by the constructor stays last. With only the stretch there the count is 1,
    // so the first item goes to place 0 and the second to place 1.
    row->insertWidget(row->count() - 1, item.whole(), item.body()->objectName() == "space" ? 1 : 0);
    below_->show();
    return *this;
}

Grid& Grid::rowsInSight(int rows) {
    view_->rowsInSight = rows;
    return *this;
}

Grid& Grid::rowColour(std::function<QColor(const Row&)> colour) {
    view_->rowColour = std::move(colour);
    return *this;
}

Grid& Grid::onCopy(std::function<void(Row&)> adapt) {
    onCopy_ = std::move(adapt);
    return *this;
}

Grid& Grid::onChoose(std::function<void()> action) {
    onChoose_ = std::move(action);
    return *this;
}

Grid& Grid::onArrive(std::function<void(int)> hook) {
    onArrive_ = std::move(hook);
    return *this;
}

int Grid::columnNamed(const QString& name) const {
    for (int i = 0; i < int(columns_.size()); ++i) {
        // Positions are counted from 1 in the name and from 0 in the result, so "column1" gives 0.
        // The first column that matches either way wins.
        if (name == "column" + QString::number(i + 1) ||
            (columns_[i].field && columns_[i].field->name() == name.toStdString()))
            return i;
    }
    return -1;
}

void Grid::setHeader(int column, const QString& caption) {
    columns_[column].caption = caption;
    view_->updateHeaders();
}

void Grid::setColumnWidth(int column, int pixels) {
    // A width of -1 only unhides, and the column comes back as wide as it was. Hidden columns also
    // drop out of the walk, because `editable()` refuses them.
    view_->setColumnHidden(column, pixels == 0);
    if (pixels > 0)
        view_->setColumnWidth(column, pixels);
}

void Grid::follow(Cursor::Change change) {
    // The flag adds up over several changes. Rows that change while the view is hidden are still
    // reloaded when a later refresh comes, even if that one was caused by a mere change of
    // content.
    stale_ = stale_ || change == Cursor::Change::Rows;
    if (cell_ && change != Cursor::Change::Content)
        cell_->discard();
    if (view_->isVisible() && !form_.app.data.busy())
        refresh();
}

void Grid::refresh() {
    Control::refresh();
    // The reload comes before `setCurrent()`, which finds no valid index for a row beyond the
    // count the model last took.
    if (std::exchange(stale_, false))
        view_->reload();
    // The cursor may have lost its rows, or the editor may have become closed to entry, since the
    // cell was opened.
    if (cell_ && (rows_.pastEnd() || !cell_->enterable())) {
        closeCell();
        form_.gate().restore();
    }
    view_->setCurrent(rows_.position(), column_);
    if (cell_)
        cell_->refresh();
    placeCell();
}

bool Grid::editable(int column) const {
    const GridColumn& described = columns_[column];
    // With an editor, the editor itself decides. Without one, a column counts only if it has an
    // action and the form is being edited.
    return !view_->isColumnHidden(column) &&
           (described.editor ? described.editor->enterable() : described.action && form_.editing());
}

int Grid::editableAfter(int column, int step) const {
    // The starting column is not tested itself, so -1 with step 1 finds the first editable column,
    // and the column count with step -1 finds the last. If only columns 1 and 3 are editable,
    // going forward gives 1 from -1, 3 from 1, and -1 from 3.
    for (column += step; column >= 0 && column < int(columns_.size()); column += step) {
        if (editable(column))
            return column;
    }
    return -1;
}

bool Grid::mayAddRow() const {
    return blankRows_ && form_.editing();
}

// An open tick has a hidden widget, so the view keeps the focus for it. `navigate()` and
// `keyPressed()` compare with the view to tell whether the user is typing in an editor.
QWidget* Grid::focusWidget() const {
    return cell_ && !cell_->widget()->isHidden() ? cell_->focusWidget() : view_;
}

void Grid::placeCell() {
    if (cell_ && !form_.app.data.busy())
        cell_->widget()->setGeometry(view_->cellRect(rows_.position(), column_));
}

void Grid::openCell(Arrival arrival) {
    closeCell();
    // The hook runs before the test below, so whatever it does to the editor's state counts in
    // deciding whether the cell opens.
    if (onArrive_ && !rows_.pastEnd())
        onArrive_(column_);
    if (!rows_.pastEnd() && columns_[column_].editor && editable(column_)) {
        cell_ = columns_[column_].editor;
        cell_->discard();
        // A tick is painted in its cell and needs no widget.
        cell_->widget()->setVisible(!dynamic_cast<CheckEditor*>(cell_));
    }
    // This may close the cell again if its editor is not enterable, hence the second test of
    // `cell_` below.
    refresh();
    form_.gate().restore();
    if (cell_)
        cell_->entered(arrival == Arrival::Mouse ? Arrival::Forward : arrival);
}

void Grid::closeCell() {
    // `cell_` is emptied before the editor is told, so a call that comes back into the grid finds
    // no open cell. Closing twice does nothing.
    if (Editor* cell = std::exchange(cell_, nullptr)) {
        cell->left();
        cell->widget()->hide();
    }
}

// An empty grid gets its first row here if it may add one, and a cursor past the end goes back to
// the last row while editing. A column picked by `focusColumn()` is kept, editable or not;
// otherwise the first editable one replaces a column that is not.
void Grid::entered(Arrival arrival) {
    if (rows_.count() == 0 && mayAddRow()) {
        rows_.append();
        // A new first line starts at its beginning, wherever the cursor was in the lines of the last record.
        if (!columnChosen_ && editableAfter(-1, 1) >= 0)
            column_ = editableAfter(-1, 1);
    } else if (rows_.pastEnd() && form_.editing() && editableAfter(-1, 1) >= 0)
        rows_.last();
    if (arrival == Arrival::Mouse)
        return; // the click tells which cell
    if (!columnChosen_ && !editable(column_))
        column_ = editableAfter(-1, 1) < 0 ? column_ : editableAfter(-1, 1);
    openCell(arrival);
}

void Grid::focusColumn(int column) {
    column_ = column;
    // The flag holds only during the focus call, so that `entered()` keeps the column set above,
    // and it falls back by itself on every way out.
    const QScopedValueRollback chosen(columnChosen_, true);
    form_.focus(*this);
}

bool Grid::leave() {
    return !cell_ || cell_->leave();
}

void Grid::left() {
    closeCell();
    // The frame around the current cell is painted only with the focus, so it has to be painted
    // away.
    view_->viewport()->update();
}

void Grid::discard() {
    if (cell_)
        cell_->discard();
}

// Returns false, with nothing moved, when the leave test refuses. Rows and columns out of range
// are clamped: of 5 rows, row 5 adds a line where that is allowed and otherwise means row 4.
bool Grid::goTo(int row, int column, Arrival arrival) {
    if (!form_.gate().leave())
        return false;
    // Closed before the cursor moves, so `follow()` has no open editor to discard.
    closeCell();
    column_ = std::clamp(column, 0, int(columns_.size()) - 1);
    if (row == rows_.count() && mayAddRow())
        rows_.append();
    else if (row != rows_.position())
        rows_.moveTo(std::clamp(row, 0, std::max(0, rows_.count() - 1)));
    openCell(arrival);
    return true;
}

// Where there is something to choose, Enter is used up in every column but acts only in the first,
// and never walks on.
bool Grid::enterPressed() {
    if (onChoose_) {
        if (column_ == 0)
            run(onChoose_);
        return true;
    }
    // The key counts as used even when the leave test keeps the cursor where it is.
    if (const int next = editableAfter(column_, 1); next >= 0)
        return goTo(rows_.position(), next), true;
    return toNextLine();
}

bool Grid::toNextLine() {
    const int row = rows_.position(), first = editableAfter(-1, 1);
    if (first < 0 || (row + 1 >= rows_.count() && !mayAddRow()))
        return false;
    goTo(row + 1, first);
    return true;
}

// Tells whether the key was used, not whether the cursor moved. The arrows stop at cells that
// cannot be edited too, unlike Tab and Enter.
bool Grid::navigate(const QKeyEvent& key) {
    const int row = rows_.position(), last = std::max(0, rows_.count() - 1);
    const bool control = key.modifiers() & Qt::ControlModifier, typing = focusWidget() != view_;
    switch (key.key()) {
    case Qt::Key_Up: goTo(std::max(0, row - 1), column_); return true;
    case Qt::Key_Down: // a new line starts at its beginning
        goTo(row + 1, row + 1 == rows_.count() && mayAddRow() ? std::max(0, editableAfter(-1, 1)) : column_);
        return true;
    case Qt::Key_Left: goTo(row, column_ - 1); return true;
    case Qt::Key_Right: goTo(row, column_ + 1); return true;
    case Qt::Key_PageUp: goTo(std::max(0, row - view_->pageRows()), column_); return true;
    // Capped at the last row, so paging never adds a line as the Down key can.
    case Qt::Key_PageDown: goTo(std::min(last, row + view_->pageRows()), column_); return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // While typing, plain Home and End are left to the editor; with Ctrl they go to the first
        // or last row.
        if (control || !typing)
            goTo(key.key() == Qt::Key_Home ? 0 : last, column_);
        return control || !typing;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Ctrl+Tab and Ctrl+Shift+Tab leave the grid, which Tab alone walks cell by cell and row by row.
        if (control || rows_.pastEnd())
            return false;
        const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
        if (const int next = editableAfter(column_, forward ? 1 : -1); next >= 0)
            return goTo(row, next), true;
        // Past the end of a line, on to the next one as Enter goes; out of the grid only from its last cell.
        if (forward)
            return toNextLine();
        const int last = editableAfter(int(columns_.size()), -1);
        if (row == 0 || last < 0)
            return false;
        goTo(row - 1, last, Arrival::Backward);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: return enterPressed();
    default: return false;
    }
}

void Grid::activateCell() {
    if (auto* tick = dynamic_cast<CheckEditor*>(cell_))
        tick->toggle();
    else if (editable(column_) && !rows_.pastEnd())
        run(columns_[column_].action);
}

// The order matters: row buttons, then the space bar outside an editor, then moving about, then
// the cell. A key the open cell claims with `usesKey()` skips the moving, and so does any key with
// Alt.
bool Grid::keyPressed(QKeyEvent& key) {
    if (key.modifiers() == Qt::ControlModifier && rowButtons_.contains(key.key())) {
        rowButtons_[key.key()]->press();
        return true;
    }
    if (key.key() == Qt::Key_Space && focusWidget() == view_) {
        activateCell();
        return true;
    }
    if (!(key.modifiers() & Qt::AltModifier) && !(cell_ && cell_->usesKey(key.key())) && navigate(key))
        return true;
    return cell_ && cell_->keyPressed(key);
}

// A click that hits no cell, such as one on the header, opens the current cell if the grid is just
// being entered, since `entered()` leaves that to the click. If the leave test refuses the move,
// the clicked cell is not activated.
bool Grid::clicked(QWidget& widget, QMouseEvent& mouse, bool arriving) {
    const QModelIndex index = &widget == view_->viewport() ? view_->indexAt(mouse.position().toPoint()) : QModelIndex();
    if (!index.isValid()) {
        if (arriving)
            openCell(Arrival::Forward);
    } else if (goTo(index.row(), index.column(), Arrival::Mouse)) {
        if (mouse.type() == QEvent::MouseButtonDblClick && index.column() < 2 && onChoose_)
            run(onChoose_);
        else
            activateCell();
    }
    return true;
}

} // namespace revoz
