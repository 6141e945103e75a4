// `look...brs`: every row of a table, with a choice of order and a quick search.
#pragma once

#include "framework/windows/pick_window.h"
#include "platform/tables/table_cursor.h"

namespace revoz {

struct SortChoice {
    QString caption;
    int column; ///< from 1
};

struct Browse {
    /// The answer is the table's key field.
    PickList list;
    /// The first is the order at opening.
    std::vector<SortChoice> sortChoices;
    QString searchCaption = "速        查";
};

class BrowseWindow : public PickWindow {
public:
    BrowseWindow(const Opening& opening, const Browse& description);

private:
    void opened() override;
    void sortBy(const QString& caption);
    Order orderOf(const SortChoice& choice) const;
    void search();

    Browse description_;
    std::shared_ptr<TableCursor> table_;
    Grid* grid_;
    int sortColumn_ = 0; ///< from 0; it stays when the mark is cleared
    bool marked_ = true;
};

} // namespace revoz
