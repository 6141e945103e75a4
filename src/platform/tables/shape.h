// The columns of a table or a result set, and where each lies in a record.
#pragma once

#include "platform/tables/field.h"

#include <memory>
#include <vector>

namespace revoz {

struct Column : AnyField {
    int offset = 0;
    int memoSlot = -1;
};

/// Cheap to copy: copies share their columns.
class Shape {
public:
    Shape() : data_(std::make_shared<Data>()) {}
    Shape(std::initializer_list<AnyField> fields) : Shape(std::vector<AnyField>(fields)) {}
    /// `origin` names the file in errors about these rows.
    explicit Shape(const std::vector<AnyField>& fields, std::string origin = {});

    /// These columns followed by more.
    Shape with(const std::vector<AnyField>& more) const;
    void add(const AnyField& field);

    const std::vector<Column>& columns() const { return data_->columns; }
    /// A long name also finds a column that a file has cut to ten bytes.
    const Column* find(std::string_view name) const;
    const Column* find(const AnyField& field) const {
        const auto& bySymbol = data_->bySymbol;
        if (std::size_t(field.symbol) < bySymbol.size() && bySymbol[field.symbol] >= 0)
            return &data_->columns[bySymbol[field.symbol]];
        return findCut(field.name());
    }
    /// Throws when there is no such column.
    const Column& column(const AnyField& field) const {
        const Column* found = find(field);
        return found ? *found : missing(field);
    }

    /// A record with every field blank, led by the deletion mark.
    const std::string& blankRecord() const { return data_->blank; }
    int recordLength() const { return int(data_->blank.size()); }
    int memoCount() const { return data_->memoCount; }
    const std::string& origin() const { return data_->origin; }

    /// Whether the two are copies of one shape.
    bool operator==(const Shape& other) const { return data_ == other.data_; }

private:
    struct Data {
        std::vector<Column> columns;
        std::vector<short> bySymbol;
        std::string blank = " ";
        int memoCount = 0;
        std::string origin;
    };

    const Column* findCut(std::string_view name) const;
    [[noreturn]] const Column& missing(const AnyField& field) const;

    std::shared_ptr<Data> data_;
};

/// The longest name a table file can hold.
constexpr std::size_t storedNameLength = 10;

} // namespace revoz
