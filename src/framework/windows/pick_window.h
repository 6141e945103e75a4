// Windows in which the user picks one row (`showgrid`). OK answers a field of the current row, which is blank on an
// empty list; quit answers nothing.
#pragma once

#include "framework/windows/dialog.h"

namespace revoz {

/// All that one pick window differs in from another.
struct PickList {
    QString caption;
    TextField answer;
    std::vector<GridColumn> columns;
    /// When it shares another's adjust script.
    QString internalName;
};

class PickWindow : public Dialog {
protected:
    PickWindow(const Opening& opening, const PickList& list);

    Grid& showRows(std::shared_ptr<Cursor> rows);
    void accept() override;

    PickList list;
    std::shared_ptr<Cursor> rows;
};

/// `seek...`: lists a view from the key field's value on, handed as a LookupStart.
class LookupWindow : public PickWindow {
public:
    LookupWindow(const Opening& opening, const View* view, const PickList& list);

    /// Lists the view from this key on, with the window placed at this row and column.
    void Showinit(const Text& key, std::optional<std::pair<double, double>> place);

private:
    const View* view_;
};

/// `look...`: lists the rows that a query window hands it.
class ResultWindow : public PickWindow {
public:
    ResultWindow(const Opening& opening, const PickList& list);
};

} // namespace revoz
