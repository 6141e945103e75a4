// The face of a grid: a table view that asks a cursor for the rows in sight, and paints them. It takes no decisions.
#pragma once

#include "framework/controls/grid_column.h"
#include "platform/tables/cursor.h"

#include <QTableView>

namespace revoz {

class GridView : public QTableView {
public:
    GridView(Context& context, Cursor& rows, const std::vector<GridColumn>& columns);

    /// After the number of rows has changed.
    void reload();
    void setCurrent(int row, int column);
    void updateHeaders();
    QRect cellRect(int row, int column) const;
    int pageRows() const;
    /// Whether a cell of the column shows the text whole, as it is now wide.
    bool showsWhole(int column, const QString& text) const;

    /// An invalid colour leaves a row or a column its usual one.
    std::function<QColor(const Row&)> rowColour;
    std::function<QColor(int column)> columnColour, headerColour;
    QColor currentRowColour;
    int rowsInSight = 10;
    /// Where the current cell has moved to on the screen.
    std::function<void()> onScrolled;

    QSize sizeHint() const override;

private:
    class Model;
    class CellPainter;
    class Header;

    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}

    Context& context_;
    Cursor& rows_;
    const std::vector<GridColumn>& columns_;
    Model* model_;
    int row_ = 0;
    int column_ = 0;
    int spare_ = 0; ///< the width that the widest column has taken beyond its own
    int widest_ = 0;
};

} // namespace revoz
