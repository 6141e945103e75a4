// Feeds any bytes to the readers of table, memo and redo data. Errors are fine; anything else is a fault.
#pragma once

#include "platform/tables/bytes.h"
#include "platform/tables/free_table.h"
#include "platform/tables/redo.h"
#include "platform/tables/row_converter.h"

namespace revoz {

/// The input is two bytes of length, a table file of that length, and its memo file.
inline void readAnything(std::string_view input, const Path& folder) {
    if (input.size() < 2)
        return;
    const std::string_view table = input.substr(2, loadLittle<std::uint16_t>(input.data())),
                           memos = input.substr(2 + table.size());
    for (const auto& [name, bytes] : {std::pair("T.DBF", table), {"T.FPT", memos}, {"T.DBT", memos}})
        fileSystem().open(folder / name, OpenMode::Replace)->write(0, bytes);

    if (const auto redo = Redo::parse(memos, 40)) {
        std::string record(40, ' ');
        for (const Patch& patch : redo->added)
            patch.applyTo(record.data());
    }
    try {
        FreeTable read(folder / "T.DBF");
        const Shape other{TextField("code", 3), NumberField("amount", 14, 4), DateField("day"), FlagField("ok"),
                          TextField::memo("note")};
        const RowConverter convert(read.shape(), other, RowConverter::OnClash::Convert);
        for (const Row& row : read.rows()) {
            Row copy(read.shape());
            for (const Column& column : read.shape().columns()) {
                const Value value = row.valueAt(column);
                value.str(DateStyle::Taiwan);
                if (column.type != FieldType::Opaque)
                    copy.setAt(column, value);
            }
            convert(row);
        }
    } catch (const Error&) {
    }
}

} // namespace revoz
