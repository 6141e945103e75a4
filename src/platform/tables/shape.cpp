/*
 * Lays out the columns of a record and finds them again by name or symbol. Each add() appends one
 * column and its blank bytes to a block of data that copies share, and the blank record's length
 * so far gives the next offset. A shape about to change first takes a block of its own, so its
 * copies keep their columns.
 */
#include "platform/tables/shape.h"

#include "platform/os/paths.h"

namespace revoz {
namespace {

std::string blankBytes(const AnyField& field) {
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Date: return std::string(field.width, ' ');
    case FieldType::Flag: return "F";
    case FieldType::Memo: return std::string(field.width, field.width == 4 ? '\0' : ' ');
    // A zero is pushed to the right edge of the field. Where it does not fit, the field is all
    // spaces, which also keeps the subtraction from going below zero.
    case FieldType::Number: {
        const std::string zero = field.fits(0) ? Decimal().fixed(field.decimals) : "";
        return std::string(field.width - zero.size(), ' ') + zero;
    }
    default: return std::string(field.width, '\0');
    }
}

} // namespace

Shape::Shape(const std::vector<AnyField>& fields, std::string origin) : Shape() {
    data_->origin = std::move(origin);
    for (const AnyField& field : fields)
        add(field);
}

Shape Shape::with(const std::vector<AnyField>& more) const {
    Shape longer = *this;
    for (const AnyField& field : more)
        longer.add(field);
    return longer;
}

void Shape::add(const AnyField& field) {
    if (data_.use_count() > 1)
        data_ = std::make_shared<Data>(*data_);
    if (data_->bySymbol.size() <= std::size_t(field.symbol))
        data_->bySymbol.resize(field.symbol + 1, -1);
    // The first column with a symbol keeps it; a later one with the same symbol is not found by
    // symbol.
    if (data_->bySymbol[field.symbol] < 0)
        data_->bySymbol[field.symbol] = short(data_->columns.size());
    // Must run before the blank grows. The blank starts as the one-byte deletion mark, so the
    // first field lies at 1, and after a text of width 10 the next lies at 11.
    data_->columns.push_back({field, recordLength(), field.type == FieldType::Memo ? data_->memoCount++ : -1});
    data_->blank += blankBytes(field);
}

const Column* Shape::find(std::string_view name) const {
    const std::string lower = lowerCase(name);
    for (const Column& column : columns()) {
        if (column.name() == lower)
            return &column;
    }
    return findCut(lower);
}

// Calls find() again with ten characters, which are too few to be cut once more, so the search
// ends there: "customernumber" is tried as "customernu".
const Column* Shape::findCut(std::string_view name) const {
    return name.size() > storedNameLength ? find(name.substr(0, storedNameLength)) : nullptr;
}

const Column& Shape::missing(const AnyField& field) const {
    throw FileDamaged(origin(), "找不到欄位" + field.name());
}

} // namespace revoz
