/*
 * Reads and writes typed values in the bytes of a record. Reads go through record(), which prefers
 * borrowed bytes to the row's own; writes first call own() and then replace the column's bytes.
 * Memo texts live apart in `memos_`, because the record holds only their block numbers, and
 * detach() fetches them all at once. Bytes or values that do not suit a column end in unfit(),
 * except a number that is too wide, which throws ValueTooWide.
 */
#include "platform/tables/row.h"

#include "platform/tables/bytes.h"
#include "platform/tables/memo_file.h"

#include <bit>
#include <charconv>
#include <limits>

namespace revoz {
namespace {

template <class Whole>
std::string wholeBytes(Decimal::Units value) {
    // The range is checked before the cast, which would otherwise change the number silently:
    // 2147483648 does not fit a 32-bit field.
    if (value < std::numeric_limits<Whole>::min() || value > std::numeric_limits<Whole>::max())
        throw ValueTooWide();
    return littleBytes(Whole(value));
}

std::string numberBytes(const Column& column, Decimal number) {
    const std::string digits = number.fixed(column.decimals);
    if (int(digits.size()) > column.width)
        throw ValueTooWide();
    // Numbers stand at the right: 12.5 in a column of width 8 with 2 decimals becomes three blanks
    // and "12.50".
    return std::string(column.width - digits.size(), ' ') + digits;
}

// The result must be as long as the column, because setAt() puts it in place of the column's
// bytes, and another length would shift every field behind it.
std::string encode(const Column& column, const Value& value) {
    switch (column.type) {
    case FieldType::Number: return numberBytes(column, value.as<Decimal>());
    case FieldType::Date: return value.as<Date>().digits();
    case FieldType::Flag: return value.as<bool>() ? "T" : "F";
    case FieldType::Integer: return wholeBytes<std::int32_t>(value.as<Decimal>().scaled(0));
    // Currency is stored in ten-thousandths, so 1.5 becomes 15000.
    case FieldType::Currency: return wholeBytes<std::int64_t>(value.as<Decimal>().scaled(4));
    case FieldType::Double: return littleBytes(std::bit_cast<std::uint64_t>(value.as<Decimal>().toDouble()));
    // The day number fills the low four bytes and the upper four are zero, so a time of day is not
    // kept.
    case FieldType::DateTime: return littleBytes(std::uint64_t(value.as<Date>().julian()));
    default: return value.as<Text>().padded(column.width);
    }
}

/// Some programs write large numbers as "1.5E+10".
std::optional<Decimal> parseExponent(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole rest must be a number, so trailing characters refuse it. Written as a negation,
    // the limit also refuses NaN, which compares false with everything.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) < 1e27))
        return std::nullopt;
    return Decimal::fromDouble(value);
}

} // namespace

// The bytes are copied even if `other` only borrows them. Its memos are fetched into `other`
// first, so copying a row can read the memo file.
Row::Row(const Row& other) : shape_(other.shape_), record_(other.record()), id_(other.id_) {
    other.detach();
    memos_ = other.memos_;
}

void Row::load(std::string_view record, RowId id, MemoFile* memos) {
    record_ = record;
    // An empty borrowed record makes record() return the row's own bytes.
    borrow({}, id, memos);
}

void Row::borrow(std::string_view record, RowId id, MemoFile* memos) {
    borrowed_ = record;
    id_ = id;
    // Memos of the record held before must not show up in this one.
    memos_.clear();
    memoSource_ = memos;
}

void Row::own() {
    // Without this step a change would go into `record_` while reads still saw the borrowed bytes.
    if (!borrowed_.empty())
        record_ = std::exchange(borrowed_, {});
}

void Row::detach() const {
    if (!memoSource_)
        return;
    for (const Column& column : shape_.columns()) {
        if (column.memoSlot < 0)
            continue;
        // Block 0 means no memo. `memos_` gets its size only when a memo is found.
        if (const std::uint32_t block = memoBlock(bytes(column))) {
            memos_.resize(shape_.memoCount());
            memos_[column.memoSlot] = Text::fromBytes(memoSource_->read(block));
        }
    }
    // Cleared last, so that after a failed read the next call tries again.
    memoSource_ = nullptr;
}

Text Row::text(const Column& column) const {
    if (column.type == FieldType::Text)
        return Text::fromBytes(bytes(column));
    if (column.type != FieldType::Memo)
        unfit(column);
    detach();
    return memos_.empty() ? Text() : memos_[column.memoSlot];
}

Decimal Row::number(const Column& column) const {
    const std::string_view stored = bytes(column);
    switch (column.type) {
    case FieldType::Number:
        // The plain form is tried first, and only what it refuses is read as an exponent.
        if (const auto plain = Decimal::parse(stored))
            return *plain;
        if (const auto large = parseExponent(stored))
            return *large;
        break;
    case FieldType::Integer: return loadLittle<std::int32_t>(stored.data());
    case FieldType::Currency: return Decimal::fromScaled(loadLittle<std::int64_t>(stored.data()), 4);
    case FieldType::Double:
        // NaN fails this comparison too and ends in unfit().
        if (const auto value = std::bit_cast<double>(loadLittle<std::uint64_t>(stored.data())); std::abs(value) < 1e27)
            return Decimal::fromDouble(value);
        break;
    default: break;
    }
    unfit(column);
}

Date Row::date(const Column& column) const {
    // Only the first four bytes, the day, are read; the time behind them is ignored.
    if (column.type == FieldType::DateTime)
        return Date::fromJulian(loadLittle<std::int32_t>(bytes(column).data()));
    if (column.type != FieldType::Date)
        unfit(column);
    return Date::fromDigits(bytes(column));
}

bool Row::flag(const Column& column) const {
    if (column.type != FieldType::Flag)
        unfit(column);
    return std::string_view("TtYy").find(bytes(column)[0]) != std::string_view::npos;
}

void Row::unfit(const Column& column) const {
    throw UnfitValue(shape_.origin(),
                     "第" + std::to_string(id_.record) + "筆的欄位" + column.name() + "內容或型態不符");
}

Value Row::valueAt(const Column& column) const {
    switch (column.type) {
    case FieldType::Text:
    case FieldType::Memo: return text(column);
    case FieldType::Date:
    case FieldType::DateTime: return date(column);
    case FieldType::Flag: return flag(column);
    case FieldType::Opaque: return Text();
    default: return number(column);
    }
}

Value Row::checkedValueAt(const Column& column) const {
    const std::string_view stored = bytes(column);
    // Some programs fill an empty field with zero bytes.
    const auto only = [&](std::string_view allowed) {
        return std::ranges::all_of(stored, [&](char c) { return c == '\0' || allowed.find(c) != allowed.npos; });
    };
    switch (column.type) {
    case FieldType::Number:
        // An empty field passes, but a lone "-" or "." has no digit and is refused.
        if (!only(" ") && stored.find_first_of("0123456789") == std::string_view::npos)
            unfit(column);
        break;
    case FieldType::Date:
        // Other programs leave an empty date blank or as zeros.
        if (!only(" 0") && date(column).empty())
            unfit(column);
        break;
    case FieldType::DateTime:
        if (loadLittle<std::int32_t>(stored.data()) != 0 && date(column).empty())
            unfit(column);
        break;
    case FieldType::Flag:
        if (!only("TtYyFfNn? "))
            unfit(column);
        break;
    default: break;
    }
    return valueAt(column);
}

Row& Row::setValue(const AnyField& field, const Value& value) {
    setAt(shape_.column(field), value);
    return *this;
}

void Row::setAt(const Column& column, const Value& value) {
    if (!value.sameTypeAs(column.blank()) || column.type == FieldType::Opaque)
        unfit(column);
    if (column.type == FieldType::Memo) {
        // The other memos must be fetched before one is set, or a later fetch would overwrite the
        // new text.
        detach();
        memos_.resize(shape_.memoCount());
        memos_[column.memoSlot] = value.as<Text>();
    } else {
        own();
        // encode() runs before the replacement, so a number that is too wide throws and leaves the
        // field as it was.
        record_.replace(column.offset, column.width, encode(column, value));
    }
}

bool Row::sameAt(const Column& column, const Row& other) const {
    // Memos are compared by text, since equal texts can lie in different blocks. Other fields are
    // compared by bytes, so "1.0" and "1.00" differ.
    return column.type == FieldType::Memo ? text(column) == other.text(column) : bytes(column) == other.bytes(column);
}

// Only columns count: rows that differ in id or deletion mark can still be the same.
bool Row::sameAs(const Row& other) const {
    return std::ranges::all_of(shape_.columns(), [&](const Column& column) { return sameAt(column, other); });
}

void Row::copyAt(const Column& column, const Row& source, const Column& sourceColumn) {
    if (column.type != FieldType::Memo) {
        // The bytes go in without a check of type or width, so the caller must have compared the
        // columns. A memo is carried as text, because its block number means nothing in another
        // file.
        own();
        source.bytes(sourceColumn).copy(record_.data() + column.offset, column.width);
    } else if (const Text memo = source.text(sourceColumn); memo != text(column))
        setAt(column, memo);
}

} // namespace revoz
