// A place in a list of rows, with a buffer for edits: what a form or a grid works on, whether the rows are a table's,
// a view's or a result set's. Each form owns its cursors, so nobody else moves them.
#pragma once

#include "platform/tables/transaction.h"

namespace revoz {

/// How rows are sorted. Equal keys keep their stored order.
struct Order {
    /// As stored.
    Order() = default;
    Order(const AnyField& by) : field(by), key([by](const Row& row) { return row.value(by); }) {}
    /// By a computed key, which must not read the database.
    explicit Order(std::function<Value(const Row&)> by) : key(std::move(by)) {}

    std::optional<AnyField> field;
    std::function<Value(const Row&)> key;
};

enum class Match {
    Exact,
    Nearest, ///< the first row whose key is not less
};

enum class Force { No, Yes };

class Cursor {
public:
    enum class Change { Position, Content, Rows };
    /// Listening lasts as long as this does.
    using Subscription = std::shared_ptr<void>;

    virtual ~Cursor() = default;

    virtual const Shape& shape() const = 0;
    /// The current row with its edits; a blank row when past the end.
    virtual const Row& row() const = 0;
    template <class T>
    T operator[](const Field<T>& field) const {
        return row()[field];
    }
    virtual bool pastEnd() const = 0;

    // A move that finds no row returns false and stands past the end; only previous() stays where it is.
    virtual bool first() = 0;
    virtual bool last() = 0;
    virtual bool next() = 0;
    virtual bool previous() = 0;
    /// By the key of the current order.
    virtual bool seek(const Value& key, Match match = Match::Exact) = 0;
    /// The current row stays current.
    virtual void setOrder(Order order) = 0;

    // By position, for grids.
    virtual int count() = 0;
    /// Valid until the next call.
    virtual const Row& at(int position) = 0;
    /// count() when past the end.
    virtual int position() = 0;
    virtual bool moveTo(int position) = 0;

    // Edits stay in the buffer until store().
    template <class T>
    void set(const Field<T>& field, Given<T> value) {
        setValue(field, value);
    }
    void setValue(const AnyField& field, const Value& value) {
        edit([&](Row& row) { row.setValue(field, value); });
    }
    /// Changes the current row; past the end, nothing.
    virtual void edit(const std::function<void(Row&)>& change) = 0;
    /// A blank row, which becomes current.
    virtual void append() = 0;
    /// Only where all rows are buffered.
    virtual void insert(int position) = 0;
    virtual void remove() = 0;

    virtual bool changed() const = 0;
    virtual void revert() = 0;
    /// Reads the stored rows again, with the parameter as it is now. Edits are dropped.
    virtual void requery() = 0;
    /// Writes the buffer; it counts as stored once the transaction has committed. Throws Conflict.
    virtual void store(Transaction& transaction, Force force) = 0;

    [[nodiscard]] Subscription subscribe(std::function<void(Change)> listener);

protected:
    Cursor() = default;
    // Listeners stay with the object they subscribed to.
    Cursor(const Cursor&) {}
    Cursor& operator=(const Cursor&) { return *this; }

    void notify(Change change);

private:
    std::vector<std::weak_ptr<std::function<void(Change)>>> listeners_;
};

} // namespace revoz
