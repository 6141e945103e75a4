// A grid's number columns are wide enough for the largest value that their fields hold, at the most decimals that the
// settings allow, so that no amount is ever shown cut short.
#include "framework/controls/grid_view.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

/// The widest value that a column's field can hold, as the column shows it.
QString widestOf(const Context& context, const GridColumn& column) {
    const int whole = std::min(9, column.field->width - column.field->decimals - 1);
    const Decimal widest = *Decimal::parse(std::string(whole, '9') + '.' + std::string(column.field->decimals, '9'));
    if (column.editor)
        return column.editor->format(widest);
    return column.isAmount ? context.format(widest) : Value(widest).str(context.marks.dateStyle());
}

TEST(AmountColumns, EveryGridShowsTheWidestAmountWholeAtFourDecimals) {
    Office office;
    office.loadSample();
    office.app.marks.put(mark::amountDecimals, '4');
    QStringList cut;
    for (const auto& [name, factory] : office.app.forms.all()) {
        office.with(name, [&](Form& form) {
            for (int n = 1; auto* grid = dynamic_cast<const Grid*>(form.control("xbrowse" + QString::number(n))); ++n) {
                const GridView* view = &grid->view();
                for (int i = 0; i < int(grid->columns().size()); ++i) {
                    const GridColumn& column = grid->columns()[i];
                    if (column.field && column.field->type == FieldType::Number && column.field->decimals > 0 &&
                        view->columnWidth(i) > 0 && !view->showsWhole(i, widestOf(office.app, column)))
                        cut << name + ' ' + column.caption.trimmed() + ' ' + widestOf(office.app, column);
                }
            }
        });
        office.said();
    }
    EXPECT_THAT(cut, IsEmpty());
}

} // namespace
} // namespace revoz
