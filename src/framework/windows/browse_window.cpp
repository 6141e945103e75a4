/*
 * Lists the rows of one table in a grid, with a box that chooses the order and another that
 * searches within it. Choosing a caption runs sortBy(), which gives the cursor its new order and
 * remembers the column; search() relies on that order to find its row by halving. The grid is
 * built over the same cursor, so moving the cursor is how both leave their result. key_ outlives a
 * change of order, and returnToKey() uses it to find the same record again.
 */
#include "framework/windows/browse_window.h"

#include "framework/controls/grid_view.h"

#include <QLabel>

#include <algorithm>

namespace revoz {
namespace {

const TextField sortBox("combo1", 14);
const TextField searchBox("getkey1", 40);

} // namespace

BrowseWindow::BrowseWindow(const Opening& opening, const Browse& description)
    : PickWindow(opening, description.list), description_(description),
      table_(std::make_shared<TableCursor>(app.data, *list.answer.table)), grid_(&showRows(table_).rowsInSight(16)) {
    table_->ignoreLaterRows();
    GridView& view = grid_->view();
    view.currentRowColour = QColor();
    // The sorted column is tinted in the rows and the header only while marked_ is true. Clearing
    // the mark keeps sortColumn_, which search() still needs.
    view.columnColour = [this](int column) {
        return marked_ && column == sortColumn_ ? QColor(128, 255, 128) : QColor();
    };
    view.headerColour = [this](int column) {
        return marked_ && column == sortColumn_ ? QColor(236, 236, 255) : QColor(236, 233, 216);
    };

    std::vector<std::pair<Text, Text>> choices;
    for (const SortChoice& choice : description.sortChoices)
        choices.emplace_back(choice.caption, Text());
    const auto sortAsTyped = [this] { sortBy(editor(sortBox).typed()); };
    auto* magnifier = new QLabel;
    magnifier->setPixmap(app.icon("qzlook.gif").pixmap(QSize(18, 18), devicePixelRatio()));
    setContent(Stack{
        *grid_,
        Section{"", Line{combo(sortBox, "排序欄位", choices).onType(sortAsTyped).onChange(sortAsTyped),
                         text(searchBox, description.searchCaption).beside(magnifier).onLeave([this] { search(); })}}});

    // There must be at least one sort choice. Its column counts from 1, so a choice of column 1
    // gives sortColumn_ 0.
    const SortChoice& first = description.sortChoices.front();
    set(sortBox, first.caption);
    sortColumn_ = first.column - 1;
    table_->setOrder(orderOf(first));
    table_->first();
    // Trimmed here because returnToKey() compares trimmed values. The order is already set, so the
    // row it finds has its final position.
    key_ = arguments.given.as<KeyToShow>(name()).key.trimmed();
    returnToKey();
    grid_->onArrive([this](int column) {
        // Only an arrival in the first column replaces the kept key. Past the end there is no row
        // to read it from.
        if (column == 0 && !table_->pastEnd())
            key_ = (*table_)[list.answer];
    });
}

const SortChoice* BrowseWindow::currentChoice() const {
    // With sortColumn_ 2 this looks for the choice of column 3. If two choices share a column, the
    // first one is returned.
    const auto choice = std::ranges::find(description_.sortChoices, sortColumn_ + 1, &SortChoice::column);
    return choice == description_.sortChoices.end() ? nullptr : &*choice;
}

void BrowseWindow::returnToKey() {
    if (key_.empty())
        return;
    // The key's row is found by its record, not by reading row after row, so that a new order of a large register
    // comes back to it at once. Only a row that the list leaves out (a view's filter) is looked for along the list.
    if (!table_->locate(list.answer, key_)) {
        table_->first();
        return;
    }
    // Finding the record is not enough: the cursor must also stand within the list and on that
    // very key.
    if (table_->position() < table_->count() && (*table_)[list.answer].trimmed() == key_)
        return;
    for (int position = 0, count = table_->count(); position < count; ++position) {
        if (table_->at(position)[list.answer].trimmed() == key_) {
            table_->moveTo(position);
            return;
        }
    }
    table_->first();
}

void BrowseWindow::opened() {
    grid_->focusColumn(0);
}

Order BrowseWindow::orderOf(const SortChoice& choice) const {
    const GridColumn& column = grid_->columns()[choice.column - 1];
    if (!column.field)
        return Order(column.value);
    const DateStyle style = app.marks.dateStyle();
    // With the year in front, the field's own order serves for the displayed text too.
    const bool yearFirst = style == DateStyle::Taiwan || style == DateStyle::YearMonthDay;
    // Dates sort as they are displayed, since the quick search compares texts.
    if (column.field->type != FieldType::Date || yearFirst || choice.byValue)
        return *column.field;
    // Under a day-first style this puts 01/02/2024 before 02/01/2023, just as the texts compare.
    return Order([field = *column.field, style](const Row& row) { return Value(row.value(field).str(style)); });
}

// A caption that matches no choice clears the mark and goes to the first row, but leaves the
// cursor's order and sortColumn_ as they were.
void BrowseWindow::sortBy(const QString& caption) {
    const auto choice = std::ranges::find(description_.sortChoices, caption, &SortChoice::caption);
    marked_ = choice != description_.sortChoices.end();
    if (marked_) {
        const Progress progress(app.dialogs, "資料排序中,請稍後");
        sortColumn_ = choice->column - 1;
        table_->setOrder(orderOf(*choice));
        editor(sortBox).setValue(caption);
    }
    // This comes first because returnToKey() does not move the cursor when no key is kept.
    table_->first();
    if (description_.ordersKeepTheKey)
        returnToKey();
    grid_->view().updateHeaders();
    if (marked_)
        grid_->focusColumn(sortColumn_);
}

void BrowseWindow::search() {
    const Text typed = get(searchBox).trimmed();
    if (typed.empty()) {
        table_->first();
        return;
    }
    const GridColumn& column = grid_->columns()[sortColumn_];
    const SortChoice* choice = currentChoice();
    const bool byDate = choice && choice->byValue && column.field && column.field->type == FieldType::Date;
    Value wanted = typed;
    if (byDate) {
        const std::optional<Date> day = Date::parse(typed.str(), app.marks.dateStyle());
        if (!day)
            return; // no date to look for in an order of dates
        wanted = *day;
    }
    // Brings a row's value into the form of `wanted`: a date stays a date in an order by value,
    // and anything else is compared as text.
    const auto keyAt = [&](int position) {
        const Value value = column.value(table_->at(position));
        return byDate || value.is<Text>() ? value : Value(Text(value.str(app.marks.dateStyle())));
    };
    // The rows stand in the column's order: the first one that is not below the wanted value.
    int first = 0;
    for (int count = table_->count(); count > 0;) {
        const int half = count / 2;
        if (keyAt(first + half) < wanted) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    // When every row is below the wanted value, first equals count() and key_ keeps its old value.
    table_->moveTo(first);
    if (!table_->pastEnd())
        key_ = (*table_)[list.answer];
    grid_->focusColumn(sortColumn_);
}

} // namespace revoz
