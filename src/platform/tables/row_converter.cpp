#include "platform/tables/row_converter.h"

#include "platform/os/file_system.h"

namespace revoz {
namespace {

FileDamaged clash(const Shape& source, const Column& column) {
    return FileDamaged(source.origin(), "欄位" + column.name() + "型態不符");
}

std::optional<Value> throughText(const Value& value, const Value& like) {
    if (value.blank())
        return like;
    const Text text = value.is<Date>()   ? Text::fromBytes(value.as<Date>().digits())
                      : value.is<Text>() ? value.as<Text>().trimmed()
                                         : Text(value.str(DateStyle::YearMonthDay));
    if (like.is<Text>())
        return text;
    if (like.is<bool>())
        return !value.is<Text>() || std::string_view("TtYy1").find(text.bytes()[0]) != std::string_view::npos;
    if (like.is<Decimal>())
        return value.is<bool>() ? Decimal(1) : Decimal::parse(text.bytes());
    return Date::parse(text.str(), DateStyle::YearMonthDay);
}

} // namespace

RowConverter::RowConverter(const Shape& source, Shape target, OnClash onClash) : target_(std::move(target)) {
    for (const Column& to : target_.columns()) {
        const Column* from = source.find(to);
        if (!from || from->type == FieldType::Opaque || to.type == FieldType::Opaque)
            continue;
        if (onClash == OnClash::Refuse && !from->blank().sameTypeAs(to.blank()))
            throw clash(source, *from);
        pairs_.push_back(
            {*from, to, from->type == to.type && from->width == to.width && from->decimals == to.decimals});
    }
}

Row RowConverter::operator()(const Row& source) const {
    Row target(target_);
    copy(source, target);
    target.setId(source.id());
    return target;
}

void RowConverter::copy(const Row& source, Row& target) const {
    for (const auto& [from, to, identical] : pairs_) {
        if (identical) {
            target.copyAt(to, source, from);
            continue;
        }
        std::optional<Value> value = source.valueAt(from);
        if (!value->sameTypeAs(to.blank()))
            value = throughText(*value, to.blank());
        if (!value)
            throw clash(source.shape(), from);
        target.setAt(to, *value);
    }
}

} // namespace revoz
