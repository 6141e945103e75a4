#include "core/server_marks.h"

#include "core/server_access.h"

namespace revoz {
namespace {

/// The column of each mark string; `sysmark1` is a column too, of no string.
QString columnOf(char suffix) {
    return suffix == '1' ? QString("sysmark") : QString("sysmark") + suffix;
}

std::optional<char> suffixOf(const QString& column) {
    for (const char suffix : Marks::suffixes) {
        if (column.trimmed().compare(columnOf(suffix), Qt::CaseInsensitive) == 0)
            return suffix;
    }
    return std::nullopt;
}

std::optional<ResultSet> rowOf(Context& context, const QString& program) {
    RemoteConnection* connection = currentConnection(context);
    if (!connection)
        return std::nullopt;
    try {
        return connection->select("select * from sysinit where prgname = ?", {Text(program)});
    } catch (const RemoteError&) {
        return std::nullopt;
    }
}

} // namespace

int getsqlmark(Context& context, const QString& program) {
    const auto found = rowOf(context, program);
    if (!found)
        return -1;
    if (found->empty())
        return -2;
    const Row& row = found->rows().front();
    for (const char suffix : Marks::suffixes) {
        const Column* column = row.shape().find(columnOf(suffix).toStdString());
        // A null column reads as empty text, which the normalisation fills as it does a missing setting.
        const Text value = column && column->type == FieldType::Text ? row.valueAt(*column).as<Text>() : Text();
        // Trailing blanks do not travel, so a stored string comes back to its 500 bytes here.
        context.marks.string(suffix) = value.empty() ? std::string() : value.padded(Marks::length);
    }
    context.marks.normalise();
    return 1;
}

int savesqlmark(Context& context, const QString& program, const QString& column) {
    const auto suffix = suffixOf(column);
    if (!suffix)
        return -4;
    const auto found = rowOf(context, program);
    if (!found)
        return -1;
    const std::string& bytes = context.marks.string(*suffix);
    // At most 500 bytes, cut between characters; reading pads it to 500 again.
    const Text value = Text::fromBytes(bytes).cut(Marks::length);
    const QString name = columnOf(*suffix);
    if (!found->empty())
        return sqlrun(context, "update sysinit set " + name + " = ? where prgname = ?", {value, Text(program)}) ? 1
                                                                                                                : -2;
    return sqlrun(context, "insert into sysinit (prgname, " + name + ") values (?, ?)", {Text(program), value}) ? 1
                                                                                                                : -3;
}

} // namespace revoz
