/*
 * Builds list columns whose text is worked out from a row, and links query boxes so that one
 * filled box disables the rest.
 */
#include "contacts/columns.h"

#include "schema/databases.h"

namespace revoz {

GridColumn memoStart(const TextField& memo, const QString& caption, int characters, int width) {
    return {caption, width,
            [memo, characters](const Row& row) { return Value(Text(row[memo].str().left(characters).trimmed())); }};
}

GridColumn staffName(const TextField& code, const QString& caption) {
    return GridColumn::nameOf(code, sales.salesno, sales.salesname, caption);
}

// Blanks alone count as empty. Each closure copies the list of boxes, as the caller's may be gone
// by then.
void oneCriterionAtATime(Form& form, const std::vector<AnyField>& boxes) {
    for (const AnyField& box : boxes) {
        form.editor(box).enabledWhen([&form, box, boxes] {
            return std::ranges::all_of(boxes, [&](const AnyField& other) {
                return other.symbol == box.symbol || form.editor(other).typed().trimmed().isEmpty();
            });
        });
    }
}

} // namespace revoz
