/*
 * Adds, removes and copies rows at a cursor, then numbers the list again. The current position
 * decides where each change lands, so it is read before the list is altered.
 */
#include "framework/rules/line_editing.h"

namespace revoz {

void renumberLines(Cursor& lines) {
    const Column* number = lines.shape().find("line_no");
    // Falls back when "line_no" is missing or is not a number; when "no" fails too, nothing is
    // numbered.
    if (!number || number->type != FieldType::Number)
        number = lines.shape().find("no");
    if (!number || number->type != FieldType::Number)
        return;
    const int current = lines.position();
    for (int at = 0; at < lines.count(); ++at) {
        // Only rows with a wrong number are visited and written.
        if (lines.at(at).valueAt(*number) != Value(at + 1) && lines.moveTo(at))
            lines.setValue(*number, at + 1);
    }
    lines.moveTo(current);
}

void insertLine(Cursor& lines) {
    if (lines.pastEnd())
        return;
    lines.insert(lines.position() + 1);
    renumberLines(lines);
}

void deleteLine(Cursor& lines, bool renumber) {
    if (lines.pastEnd())
        return;
    const int position = lines.position();
    lines.remove();
    // Removing row 2 leads to row 1; removing row 0 stays at 0.
    lines.moveTo(std::max(0, position - 1));
    if (renumber)
        renumberLines(lines);
}

void copyLine(Cursor& lines, const std::function<void(Row&)>& adapt) {
    if (lines.pastEnd())
        return;
    // Taken before the append, since the edit below fills the new row.
    const Row source = lines.row();
    lines.append();
    lines.edit([&](Row& copy) {
        for (const Column& column : source.shape().columns()) {
            if (column.type != FieldType::Memo)
                copy.copyAt(column, source, column);
        }
        if (adapt)
            adapt(copy);
    });
    renumberLines(lines);
}

} // namespace revoz
