/*
 * Turns rows and search values into the keys that tags are ordered by, and fills in the
 * declarations of tables and views. keyOf() and keysOf() have to build keys the same way, or
 * searches would miss rows.
 */
#include "platform/tables/table.h"

#include "platform/os/paths.h"

namespace revoz {

TagKey tagKey(const Value& value) {
    if (value.is<Text>())
        return value.as<Text>().bytes();
    if (value.is<Date>())
        return value.as<Date>().julian();
    if (value.is<bool>())
        return std::int64_t(value.as<bool>());
    // Numbers keep four decimals as a whole number, so 12.5 becomes 125000. What does not fit 64
    // bits is held at the nearest limit, where different values share one key.
    return std::int64_t(std::clamp<Decimal::Units>(value.as<Decimal>().scaled(4), INT64_MIN, INT64_MAX));
}

std::optional<TagKey> Tag::keyOf(const Row& row) const {
    if (filter && !filter(row))
        return std::nullopt;
    // The field is taken at its full padded width, so the suffix starts at the same byte in each
    // key.
    if (suffix)
        return std::string(row.bytes(row.shape().column(field))) + suffix(row);
    return tagKey(row.value(field));
}

Range<TagKey> Tag::keysOf(const Range<Value>& values) const {
    if (!suffix)
        return {tagKey(values.from), tagKey(values.to)};
    // The extra byte puts the upper end behind the suffixes of that value. At width 4, searching
    // AB to AB runs from "AB  " to "AB  " and FF, which takes in "AB  01". Both values must be
    // text.
    return {values.from.as<Text>().padded(field.width), values.to.as<Text>().padded(field.width) + '\xFF'};
}

// fileName() reads name_ here, which works because name_ is declared before shape_ and so is set
// first.
Table::Table(std::string name) : name_(std::move(name)), shape_({}, fileName()) {}

std::string Table::fileName() const {
    return upperCase(name_) + ".DBF";
}

const Tag* Table::tagOn(const AnyField& field) const {
    // The first match in order of declaration is taken. It may be a tag with a suffix, which the
    // caller has to allow for.
    for (const Tag& tag : tags_) {
        if (tag.field.symbol == field.symbol && !tag.filter)
            return &tag;
    }
    return nullptr;
}

View listView(std::string name, const AnyField& key, const std::vector<AnyField>& fields) {
    return {
        std::move(name), key.table, fields.empty() ? key.table->shape() : Shape(fields, key.table->fileName()), {key}};
}

View lookupView(std::string name, const AnyField& key, const std::vector<AnyField>& fields) {
    View view = listView(std::move(name), key, fields);
    view.filter = View::Filter::From;
    return view;
}

View editableView(std::string name, const AnyField& key) {
    return {std::move(name), key.table, key.table->shape(), {key}, View::Filter::None, true};
}

View detailView(std::string name, const AnyField& headKey, const AnyField& lineKey) {
    // The parameter is compared with the head key alone, and the line key just orders the lines
    // under it.
    return {std::move(name), headKey.table, headKey.table->shape(), {headKey, lineKey}, View::Filter::Equal, true};
}

View daySnapshotView(std::string name, const std::vector<AnyField>& order, const AnyField& flag) {
    View view{std::move(name), flag.table, flag.table->shape(), order, View::Filter::DayAndOpen};
    view.openFlag = flag;
    return view;
}

std::vector<AnyField> fieldsUpTo(const AnyField& last) {
    const Shape& shape = last.table->shape();
    // The columns lie in one block, so the address after `last` ends the range and `last` itself
    // is included.
    return {shape.columns().data(), &shape.column(last) + 1};
}

std::string Database::fileName() const {
    return upperCase(name) + ".DBC";
}

} // namespace revoz
