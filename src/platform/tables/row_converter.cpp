/*
 * Matches the columns of two shapes once, then carries any number of rows across by that list. The
 * constructor decides for each pair whether bytes can be copied; copy() reads, converts and writes
 * the values of the others. For rows from outside, a value that fails is reported with its row and
 * field.
 */
#include "platform/tables/row_converter.h"

#include "platform/os/file_system.h"

namespace revoz {
namespace {

FileDamaged clash(const Shape& source, const Column& column) {
    return FileDamaged(source.origin(), "欄位" + column.name() + "型態不符");
}

// `like` is the target column's blank value: it tells the wanted type and is the result for a
// blank value. An empty result means that the text makes no sense in that type.
std::optional<Value> throughText(const Value& value, const Value& like) {
    if (value.blank())
        return like;
    const Text text = value.is<Date>()   ? Text::fromBytes(value.as<Date>().digits())
                      : value.is<Text>() ? value.as<Text>().trimmed()
                                         : Text(value.str(DateStyle::YearMonthDay));
    if (like.is<Text>())
        return text;
    // A number or date that is not blank counts as true. Text is judged by its first byte, so
    // "Yes" gives true and "No" false.
    if (like.is<bool>())
        return !value.is<Text>() || std::string_view("TtYy1").find(text.bytes()[0]) != std::string_view::npos;
    // A date goes through its digits, so 31 January 2024 becomes the number 20240131.
    if (like.is<Decimal>())
        return value.is<bool>() ? Decimal(1) : Decimal::parse(text.bytes());
    return Date::parse(text.str(), DateStyle::YearMonthDay);
}

} // namespace

RowConverter::RowConverter(const Shape& source, Shape target, OnClash onClash, Source from)
    : target_(std::move(target)), checked_(from == Source::Outside) {
    for (const Column& to : target_.columns()) {
        const Column* from = source.find(to);
        // Opaque fields are left out on either side, so the target keeps what it had there.
        if (!from || from->type == FieldType::Opaque || to.type == FieldType::Opaque)
            continue;
        // Refused here, before any row is carried. Text and memo both have text as their blank, so
        // they pass.
        if (onClash == OnClash::Refuse && !from->blank().sameTypeAs(to.blank()))
            throw clash(source, *from);
        // Copying bytes needs all three to agree: a number of width 8 going into width 10 has to
        // be aligned anew.
        const bool sameShape = from->type == to.type && from->width == to.width && from->decimals == to.decimals;
        // Text is any bytes; a number, a date or a flag copied unread could be none.
        const bool taken = to.type == FieldType::Text || to.type == FieldType::Memo || !checked_;
        pairs_.push_back({*from, to, sameShape && taken});
    }
}

Row RowConverter::operator()(const Row& source) const {
    Row target(target_);
    copy(source, target);
    target.setId(source.id());
    return target;
}

void RowConverter::copy(const Row& source, Row& target) const {
    for (const auto& [from, to, byBytes] : pairs_) {
        if (byBytes) {
            target.copyAt(to, source, from);
            continue;
        }
        std::optional<Value> value = checked_ ? source.checkedValueAt(from) : source.valueAt(from);
        // Happens only under Convert, as the constructor has refused such pairs otherwise.
        if (!value->sameTypeAs(to.blank()))
            value = throughText(*value, to.blank());
        if (!value && checked_)
            source.unfit(from);
        if (!value)
            throw clash(source.shape(), from);
        try {
            target.setAt(to, *value);
        } catch (const ValueTooWide&) {
            // Our own rows pass the exception on. For outside rows it becomes one that names the
            // source row and field. Fields set before the failure stay set in `target`.
            if (!checked_)
                throw;
            source.unfit(from);
        }
    }
}

CodeTooLong::CodeTooLong(const Row& row, const Column& column, const Text& code, int width)
    : Error("第" + std::to_string(row.id().record) + "筆的代號「" + code.str().toStdString() + "」超過欄位" +
            column.name() + "的" + std::to_string(width) + "個字元,無法匯入") {}

void requireWhole(const Row& row, const AnyField& field, int width) {
    const Column& column = row.shape().column(field);
    // A code exactly as wide as the field passes: with `width` 10, a code of 10 is accepted and
    // one of 11 throws. The field must hold text or a memo.
    if (const Text code = row.valueAt(column).as<Text>(); code.width() > width)
        throw CodeTooLong(row, column, code, width);
}

} // namespace revoz
