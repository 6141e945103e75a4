/*
 * Shows the rows of a cursor in a grid and closes with the answer field of the current one. Each
 * window makes its cursor from what the opener handed over, and showRows() keeps it in the member
 * that accept() reads later.
 */
#include "framework/windows/pick_window.h"

#include "framework/controls/grid_view.h"
#include "platform/tables/table_cursor.h"

namespace revoz {

PickWindow::PickWindow(const Opening& opening, const PickList& list) : Dialog(opening, list.caption), list(list) {
    if (!list.internalName.isEmpty())
        internalName = list.internalName;
}

Grid& PickWindow::showRows(std::shared_ptr<Cursor> shown) {
    rows = std::move(shown);
    Grid& picks = grid(*rows, list.columns).rowsInSight(12).onChoose([this] { accept(); });
    picks.view().currentRowColour = QColor(128, 255, 255);
    picks.addName("showgrid1");
    return picks;
}

void PickWindow::accept() {
    finish(rows->pastEnd() ? Text() : (*rows)[list.answer]);
}

LookupWindow::LookupWindow(const Opening& opening, const View* view, const PickList& list)
    : PickWindow(opening, list), view_(view) {
    const LookupStart start = arguments.given.as<LookupStart>(name());
    Showinit(start.start, start.place);
}

void LookupWindow::Showinit(const Text& key, std::optional<std::pair<double, double>> place) {
    if (place)
        placeAt(place->first, place->second);
    // The key is captured by value, because the cursor keeps the function after this call has
    // returned.
    setContent(showRows(std::make_shared<TableCursor>(app.data, *view_, [key] { return key; })));
}

ResultWindow::ResultWindow(const Opening& opening, const PickList& list) : PickWindow(opening, list) {
    const std::shared_ptr<ResultSet> given = arguments.given.as<Listing>(name()).rows;
    // Without a handed result an empty one is listed, so that first() and accept() have a cursor
    // to work on.
    setContent(showRows(given ? given : std::make_shared<ResultSet>()));
    rows->first();
}

} // namespace revoz
