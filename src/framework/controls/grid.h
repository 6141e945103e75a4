// A grid over any cursor (`xbrowse`, `showgrid`). Its current row is the cursor's.
//
// A column made from an editor is edited in that very editor, laid over the current cell, so cells have the same
// kinds, tests and hooks as boxes. Enter and Tab walk through the editable cells row by row, and past the last cell
// start a new line where the grid may add one; otherwise Tab leaves the grid for the form's next box, or, where no box
// follows, for the buttons after it.
#pragma once

#include "framework/controls/grid_column.h"
#include "framework/layout.h"
#include "platform/tables/cursor.h"

#include <QColor>

namespace revoz {

class Button;
class GridView;

class Grid : public Control {
public:
    Grid(Form& form, Cursor& rows, std::vector<GridColumn> columns);
    ~Grid() override;

    // These describe the grid.
    /// For the lines of a document or a list: automatic blank rows, and the three row buttons.
    Grid& lines() { return blankRows().rowButtons(); }
    /// While editing, entering an empty grid or moving down from the last row adds a blank row.
    Grid& blankRows();
    /// Insert, delete and copy; also Ctrl+Insert, Ctrl+Delete and Ctrl+D.
    Grid& rowButtons();
    /// The insert button adds its row after the last, not after the current one.
    Grid& insertsAtEnd();
    /// Puts more below the grid.
    Grid& below(const Item& item);
    Grid& rowsInSight(int rows);
    /// An invalid colour is the usual one.
    Grid& rowColour(std::function<QColor(const Row&)> colour);
    /// Adapts the copy that the copy button makes.
    Grid& onCopy(std::function<void(Row&)> adapt);
    /// Enter in the first column, or a double click in one of the first two.
    Grid& onChoose(std::function<void()> action);
    /// When the cursor arrives in a cell of the current row, editable or not. The hook is given the column, from 0.
    Grid& onArrive(std::function<void(int)> hook);

    /// Puts the focus into a column (from 0) of the current row, without a leave test.
    void focusColumn(int column);
    const std::vector<GridColumn>& columns() const { return columns_; }
    GridView& view() const { return *view_; }

    // For adjust scripts.
    /// "column1" and so on, or the name of its field; -1 when there is none.
    int columnNamed(const QString& name) const;
    QString header(int column) const { return columns_[column].caption; }
    void setHeader(int column, const QString& caption);
    /// 0 hides the column, and -1 shows it again.
    void setColumnWidth(int column, int pixels);

    QString kindName() const override { return "xbrowse"; }
    QWidget* frame() const override { return frame_; }
    QWidget* focusWidget() const override;
    void entered(Arrival arrival) override;
    bool leave() override;
    void left() override;
    void discard() override;
    void refresh() override;
    bool keyPressed(QKeyEvent& key) override;
    bool clicked(QWidget& widget, QMouseEvent& mouse, bool arriving) override;
    bool rightClicked() override { return true; }
    bool scrolls() const override { return true; }

private:
    void follow(Cursor::Change change);
    bool editable(int column) const;
    /// The nearest editable column after (or before) `column`, or -1.
    int editableAfter(int column, int step) const;
    bool mayAddRow() const;
    /// Runs the open cell's leave test first. The row after the last is a new one.
    bool goTo(int row, int column, Arrival arrival = Arrival::Forward);
    void openCell(Arrival arrival);
    void closeCell();
    void placeCell();
    bool navigate(const QKeyEvent& key);
    bool enterPressed();
    /// From the end of a line to the first cell of the next, a new one after the last where lines may be added.
    bool toNextLine();
    void activateCell();
    Button& rowButton(const QString& picture, const QString& tip, int key, std::function<void()> change);

    Cursor& rows_;
    std::vector<GridColumn> columns_;
    GridView* view_;
    QWidget* frame_;
    QWidget* below_;
    Cursor::Subscription changes_;
    int column_ = 0;
    Editor* cell_ = nullptr;    ///< the editor of the current cell, while that is open
    bool stale_ = true;         ///< the view has not seen the cursor's rows yet
    bool columnChosen_ = false; ///< the focus is being put into one column, editable or not
    bool blankRows_ = false;
    bool insertsAtEnd_ = false;
    std::map<int, Button*> rowButtons_;
    std::function<void(Row&)> onCopy_;
    std::function<void()> onChoose_;
    std::function<void(int)> onArrive_;
};

} // namespace revoz
