/*
 * Describes grid columns as a caption, a width in bytes and a function that takes a value from a
 * row. The factories start from one of the constructors and then set what differs, such as an
 * action or a fixed width. `prepare()` has to run before `text()`, because a column of names has
 * no value function until then.
 */
#include "framework/controls/grid_column.h"

#include "framework/controls/editor.h"

namespace revoz {
namespace {

/// A longer text is shown by its beginning, so that more columns are in sight.
constexpr int widestColumn = 32;

// A field 50 wide is shown 32 wide, and one of 8 keeps its 8.
int usualWidth(const AnyField& field) {
    switch (field.type) {
    case FieldType::Date: return 10;
    case FieldType::Memo: return widestColumn;
    default: return std::min(field.width, widestColumn);
    }
}

} // namespace

// The function holds its own copy of the field, so the column can be copied or moved freely.
GridColumn::GridColumn(const AnyField& field, QString caption)
    : caption(std::move(caption)), width(usualWidth(field)), field(field),
      value([field](const Row& row) { return row.value(field); }) {}

GridColumn::GridColumn(QString caption, int width, Compute compute)
    : caption(std::move(caption)), width(width), value(std::move(compute)) {}

// The editor is only pointed to and has to outlive the column. A display width of 0 or less keeps
// the width worked out from the field.
GridColumn::GridColumn(Editor& editor) : GridColumn(editor.field(), editor.caption()) {
    this->editor = &editor;
    if (editor.displayWidth() > 0)
        width = editor.displayWidth();
}

GridColumn GridColumn::button(QString caption, const Text& face, std::function<void()> action) {
    GridColumn column(std::move(caption), face.width() + 2, [face](const Row&) { return face; });
    column.action = std::move(action);
    return column;
}

GridColumn GridColumn::tick(const NumberField& field, QString caption, std::function<void()> action) {
    GridColumn column(field, std::move(caption));
    column.showsTick = true;
    column.action = std::move(action);
    // A caption 6 bytes wide gives 6, one of 2 gives 4.
    return column.wide(std::max(big5::width(column.caption), 4));
}

GridColumn GridColumn::amount(const NumberField& field, QString caption) {
    GridColumn column(field, std::move(caption));
    column.isAmount = true;
    return column.wide(13);
}

GridColumn GridColumn::nameOf(const TextField& field, const TextField& code, const TextField& name, QString caption) {
    GridColumn column(std::move(caption), std::min(name.width, 26), {});
    column.load_ = [field, code, name](Context& context) {
        // Shared, so that copies of the value function use one table of names instead of copying
        // it.
        auto names = std::make_shared<Names>(context.data.read([&](Reader& db) { return db.names(code, name); }));
        return [field, names](const Row& row) { return (*names)(row[field]); };
    };
    return column;
}

GridColumn GridColumn::word(const NumberField& field, QString caption, const QStringList& words) {
    // The width comes from the first word alone, and longer ones are cut short when painted. The
    // number 1 takes index 0, while 0 or a number past the list gives an empty text.
    return {std::move(caption), big5::width(words.value(0)),
            [field, words](const Row& row) { return words.value(row[field].toInt() - 1); }};
}

void GridColumn::prepare(Context& context) {
    if (load_)
        value = load_(context);
}

QString GridColumn::text(const Context& context, const Row& row) const {
    // The editor's format comes first, so a cell reads the same whether its editor is open or not.
    const Value shown = value(row);
    if (editor)
        return editor->format(shown);
    if (shown.is<bool>())
        return shown.as<bool>() ? "V" : "";
    return isAmount ? context.format(shown.as<Decimal>()) : shown.str(context.marks.dateStyle());
}

} // namespace revoz
