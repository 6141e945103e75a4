// `look...brs`: every row of a table, with a choice of order and a quick search.
#pragma once

#include "framework/windows/pick_window.h"
#include "platform/tables/table_cursor.h"

namespace revoz {

struct SortChoice {
    QString caption;
    int column; ///< from 1
    /// A date column sorts as it is displayed, since the quick search compares texts; this one by its value, and the
    /// quick search reads a date.
    bool byValue = false;
};

struct Browse {
    /// The answer is the table's key field.
    PickList list;
    /// The first is the order at opening.
    std::vector<SortChoice> sortChoices;
    QString searchCaption = "速        查";
    /// Each new order comes back to the row of the key last clicked, searched or handed over, rather than starting
    /// at its first row.
    bool ordersKeepTheKey = false;
};

/// Opened with a key, it starts on that key's row. Each change of order starts at the new order's first row, unless
/// the member keeps to its key.
class BrowseWindow : public PickWindow {
public:
    BrowseWindow(const Opening& opening, const Browse& description);

private:
    void opened() override;
    void sortBy(const QString& caption);
    Order orderOf(const SortChoice& choice) const;
    void search();
    const SortChoice* currentChoice() const;
    /// To the row of the kept key, when there is one on file.
    void returnToKey();

    Browse description_;
    Text key_;
    std::shared_ptr<TableCursor> table_;
    Grid* grid_;
    int sortColumn_ = 0; ///< from 0; it stays when the mark is cleared
    bool marked_ = true;
};

} // namespace revoz
