// One row, held as the bytes of its record, so that a field nobody sets keeps exactly what was stored.
#pragma once

#include "platform/os/file_system.h"
#include "platform/tables/shape.h"

namespace revoz {

class MemoFile;

/// Which stored row this is. Keys cannot say: they can be blank or repeated.
struct RowId {
    std::uint64_t table = 0; ///< the file's id, which pack, zap and reload renew
    std::uint32_t record = 0;

    /// False for a row that is not stored.
    explicit operator bool() const { return record != 0; }
    friend auto operator<=>(const RowId&, const RowId&) = default;
};

/// A field holds bytes that are no value of its type, or a value that the field it goes to cannot hold.
class UnfitValue : public FileDamaged {
public:
    using FileDamaged::FileDamaged;
};

class Row {
public:
    Row() = default;
    /// A blank row.
    explicit Row(Shape shape) : shape_(std::move(shape)), record_(shape_.blankRecord()) {}
    /// A copy has its memos with it, and needs no file.
    Row(const Row& other);
    Row(Row&&) = default;
    Row& operator=(const Row& other) { return *this = Row(other); }
    Row& operator=(Row&&) = default;

    const Shape& shape() const { return shape_; }
    RowId id() const { return id_; }
    void setId(RowId id) { id_ = id; }

    Text operator[](const TextField& field) const { return text(shape_.column(field)); }
    Decimal operator[](const NumberField& field) const { return number(shape_.column(field)); }
    Date operator[](const DateField& field) const { return date(shape_.column(field)); }
    bool operator[](const FlagField& field) const { return flag(shape_.column(field)); }
    Value value(const AnyField& field) const { return valueAt(shape_.column(field)); }

    /// A text is cut to the field's width. A number is rounded to its decimals, and throws ValueTooWide if too wide.
    template <class T>
    Row& set(const Field<T>& field, Given<T> value) {
        return setValue(field, value);
    }
    Row& setValue(const AnyField& field, const Value& value);

    // For code that works through all columns of this row's own shape.
    Value valueAt(const Column& column) const;
    /// As valueAt(), for rows of other programs' files, which can hold anything: bytes that are no value of the
    /// field's type are unfit, where valueAt() reads a date that is no day as the empty date, a flag that says
    /// neither yes nor no as false, and a sign or a point without digits as zero.
    Value checkedValueAt(const Column& column) const;
    void setAt(const Column& column, const Value& value);
    std::string_view bytes(const Column& column) const {
        return {record().data() + column.offset, size_t(column.width)};
    }
    /// Whether a row of the same shape has the same content there.
    bool sameAt(const Column& column, const Row& other) const;
    bool sameAs(const Row& other) const;
    /// Takes over a field of the same type and width, byte for byte.
    void copyAt(const Column& column, const Row& source, const Column& sourceColumn);

    // For the code that reads and writes files.
    std::string_view record() const { return borrowed_.empty() ? std::string_view(record_) : borrowed_; }
    /// Memos are fetched from `memos` when first asked for, or by detach().
    void load(std::string_view record, RowId id, MemoFile* memos);
    /// As load(), but the row only looks at `record`, which must outlast it unchanged: a copy or a change takes the
    /// bytes over. For walking a buffer of records without copying each.
    void borrow(std::string_view record, RowId id, MemoFile* memos);
    void detach() const;

    /// Throws UnfitValue that names this row, by its record number, and the field.
    [[noreturn]] void unfit(const Column& column) const;

private:
    Text text(const Column& column) const;
    Decimal number(const Column& column) const;
    Date date(const Column& column) const;
    bool flag(const Column& column) const;
    /// Before a change: a borrowed record becomes the row's own.
    void own();

    Shape shape_;
    std::string record_ = " ";
    std::string_view borrowed_; ///< the record looked at, while it is not copied into record_
    RowId id_;
    mutable std::vector<Text> memos_; ///< empty while all are blank or unfetched
    mutable MemoFile* memoSource_ = nullptr;
};

constexpr char deletedMark = '*';

} // namespace revoz
