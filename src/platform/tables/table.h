// Declarations of tables, their tags, views and databases. A table is declared once, as a struct of typed fields:
//
//     struct SalesTable : Table {
//         SalesTable() : Table("sales") { tag("salesn", salesno); }
//         TextField salesno = text("salesno", 10);
//     };
#pragma once

#include "platform/tables/row.h"

#include <functional>

namespace revoz {

/// A key as the container orders it: text by its bytes, dates and numbers as whole numbers.
using TagKey = std::variant<std::int64_t, std::string>;
TagKey tagKey(const Value& value);

/// An index over the rows that are not deleted. Equal keys stand in record order.
struct Tag {
    std::string name;
    AnyField field;
    /// For a tag on an expression: the bytes that follow the padded text field.
    std::function<std::string(const Row&)> suffix;
    /// For a filtered tag: the rows it takes. Searches use only tags that take all.
    std::function<bool(const Row&)> filter;

    /// Nothing for a row that the filter leaves out.
    std::optional<TagKey> keyOf(const Row& row) const;
    /// The keys of the rows whose field lies in the range.
    Range<TagKey> keysOf(const Range<Value>& values) const;
};

class Table {
public:
    Table(const Table&) = delete;

    const std::string& name() const { return name_; }
    /// "CHECKIN.DBF".
    std::string fileName() const;
    const Shape& shape() const { return shape_; }
    const std::vector<Tag>& tags() const { return tags_; }
    /// The tag by which searches on this field go, if any.
    const Tag* tagOn(const AnyField& field) const;
    Row blankRow() const { return Row(shape_); }

protected:
    explicit Table(std::string name);

    TextField text(std::string_view name, int width) { return declare(TextField(name, width)); }
    TextField memo(std::string_view name) { return declare(TextField::memo(name)); }
    NumberField number(std::string_view name, int width, int decimals = 0) {
        return declare(NumberField(name, width, decimals));
    }
    DateField date(std::string_view name) { return declare(DateField(name)); }
    /// A four-byte whole number, as other programs' tables have them.
    NumberField integer(std::string_view name) {
        NumberField field(name, 4);
        field.type = FieldType::Integer;
        return declare(field);
    }
    FlagField flag(std::string_view name) { return declare(FlagField(name)); }
    Tag& tag(std::string name, const AnyField& field) { return tags_.emplace_back(Tag{std::move(name), field}); }

private:
    template <class T>
    Field<T> declare(Field<T> field) {
        field.table = this;
        shape_.add(field);
        return field;
    }

    std::string name_;
    Shape shape_;
    std::vector<Tag> tags_;
};

/// A named selection from one table.
struct View {
    enum class Filter {
        None,
        From,  ///< rows whose first order field is not less than the parameter
        Equal, ///< rows whose first order field equals the parameter
        /// A day's snapshot: rows whose first order field equals the parameter, and earlier ones whose `openFlag` is 0.
        /// An empty parameter gives none.
        DayAndOpen,
    };

    std::string name;
    const Table* table;
    Shape shape;
    std::vector<AnyField> order;
    Filter filter = Filter::None;
    bool sendsUpdates = false;
    std::optional<AnyField> openFlag;
};

/// Read-only: the rows from the parameter on. No fields means all.
View lookupView(std::string name, const AnyField& key, const std::vector<AnyField>& fields = {});
/// Read-only: all rows.
View listView(std::string name, const AnyField& key, const std::vector<AnyField>& fields = {});
View editableView(std::string name, const AnyField& key);
/// The editable lines of the head whose key is the parameter.
View detailView(std::string name, const AnyField& headKey, const AnyField& lineKey);
/// Read-only, every field: the rows of the day in the parameter and the earlier ones still open (`flag` 0), in the
/// order of the fields, the date first.
View daySnapshotView(std::string name, const std::vector<AnyField>& order, const AnyField& flag);
/// The fields of a table from its first to this one.
std::vector<AnyField> fieldsUpTo(const AnyField& last);

struct Database {
    std::string name;
    std::vector<const Table*> tables;
    std::vector<const View*> views;

    /// "CK.DBC".
    std::string fileName() const;
};

} // namespace revoz
