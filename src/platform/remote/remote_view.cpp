/*
 * Holds the rows of a server table that match one filter value, lets them be edited in memory and
 * writes back only the differences. requery() fills the view and keeps a copy in asRead_; row ids
 * tie each row to its copy, and a row without an id was added here. send() compares the two sets
 * and issues deletes, updates and inserts. For a save, numberAdded() comes before send() in the
 * same transaction, and markStored() follows the commit to make the present rows the new basis of
 * comparison.
 */
#include "platform/remote/remote_view.h"

#include "platform/tables/line_numbers.h"

namespace revoz {
namespace {

/// Rows as read carry their place among them; added rows carry none.
constexpr std::uint64_t readMark = 1;

// Both the select and the insert use this list, so the insert's values must be pushed in the order
// of shape().columns().
QString columnList(const Shape& shape) {
    QStringList names;
    for (const Column& column : shape.columns())
        names << QString::fromStdString(column.name());
    return names.join(", ");
}

} // namespace

// The base class is built from table.shape before the table is moved into table_. The connection
// is held by reference and must outlive the view, and the key must have at least one field,
// because front() is taken of it.
RemoteView::RemoteView(RemoteConnection& connection, RemoteTable table, AnyField filter, ViewParameter parameter)
    : ResultSet(table.shape), connection_(connection), table_(std::move(table)), filter_(std::move(filter)),
      parameter_(std::move(parameter)) {
    order_ = table_.key.front();
}

// The view and asRead_ are replaced only at the end, so a select that throws leaves rows and edits
// as they were.
void RemoteView::requery() {
    QStringList order;
    for (const AnyField& key : table_.key)
        order << QString::fromStdString(key.name());
    const QString sql =
        QString("select %1 from %2 where %3 = ? order by %4")
            .arg(columnList(shape()), table_.name, QString::fromStdString(filter_.name()), order.join(", "));
    // Without a parameter function the filter's blank is the value looked for.
    const ResultSet found = connection_.select(sql, {parameter_ ? parameter_() : filter_.blank()});
    // select() derives widths and decimals from the data it finds, so the values are copied by
    // name into rows of the declared shape.
    ResultSet rows(shape());
    std::uint32_t place = 0;
    for (const Row& stored : found) {
        Row& row = rows.add();
        for (const Column& column : shape().columns()) {
            if (const Column* from = stored.shape().find(column.name()))
                row.setAt(column, stored.valueAt(*from));
        }
        row.setId({readMark, ++place});
    }
    asRead_ = rows;
    assign(std::move(rows));
}

// Ids, values, order and number of rows all count, so a deletion or an added row is a change,
// while a value edited and set back is not.
bool RemoteView::changed() const {
    return !std::ranges::equal(rows(), asRead_.rows(),
                               [](const Row& a, const Row& b) { return a.id() == b.id() && a.sameAs(b); });
}

void RemoteView::revert() {
    // The ids come back with the rows, so a later send() finds nothing to write.
    assign(asRead_);
}

void RemoteView::startEmpty() {
    // With no rows as read, send() can only insert.
    asRead_ = ResultSet(shape());
    clear();
}

// Appends the key's values to `parameters` in the order of its marks. In an update the values to
// set must therefore be pushed first, since their marks come earlier in the statement.
QString RemoteView::whereKey(std::vector<Value>& parameters, const Row& row) const {
    QStringList tests;
    for (const AnyField& key : table_.key) {
        tests << QString::fromStdString(key.name()) + " = ?";
        parameters.push_back(row.value(key));
    }
    return tests.join(" and ");
}

// Every row as read starts in `gone`, and each row still present takes its original out. If 1, 2
// and 3 were read and the view now has 1, an edited 3 and a new row, then 2 is left to delete, 3
// is updated and the new row is inserted.
void RemoteView::send() {
    std::map<RowId, const Row*> gone;
    for (const Row& row : asRead_)
        gone[row.id()] = &row;
    std::vector<const Row*> added, edited;
    std::vector<std::pair<const Row*, const Row*>> changes;
    for (const Row& row : *this) {
        const auto original = gone.extract(row.id());
        if (!original)
            added.push_back(&row);
        else if (!row.sameAs(*original.mapped()))
            changes.emplace_back(original.mapped(), &row);
    }
    // Deletions first, so that a key given up can be taken again in the same save.
    for (const auto& [id, row] : gone) {
        std::vector<Value> parameters;
        const QString where = whereKey(parameters, *row);
        // The count is not looked at: a row that somebody else has already deleted is gone either
        // way.
        connection_.execute(QString("delete from %1 where %2").arg(table_.name, where), parameters);
    }
    for (const auto& [original, row] : changes) {
        std::vector<Value> parameters;
        QStringList sets;
        for (const Column& column : shape().columns()) {
            // Only changed columns are set, so what another workstation wrote to the other columns
            // stays.
            if (!row->sameAt(column, *original)) {
                sets << QString::fromStdString(column.name()) + " = ?";
                parameters.push_back(row->valueAt(column));
            }
        }
        // The key as it was read finds the row even when the key itself was edited.
        const QString where = whereKey(parameters, *original);
        if (connection_.execute(QString("update %1 set %2 where %3").arg(table_.name, sets.join(", "), where),
                                parameters) == 0)
            throw RemoteRowGone("a changed row of " + table_.name.toStdString() + " was deleted meanwhile");
    }
    for (const Row* row : added) {
        std::vector<Value> parameters;
        QStringList marks;
        for (const Column& column : shape().columns()) {
            marks << "?";
            parameters.push_back(row->valueAt(column));
        }
        connection_.execute(
            QString("insert into %1 (%2) values (%3)").arg(table_.name, columnList(shape()), marks.join(", ")),
            parameters);
    }
}

// Tells foreign numbers from our own by what was read. If 1 and 2 were read, 2 was deleted here
// and the server now has 1, 2 and 3, then `others` holds 3 from the server and 1 from the kept
// row. An added row may take 2, which the deletions in send() free first.
void RemoteView::numberAdded(const NumberField& number) {
    std::set<Decimal> read;
    for (const Row& row : asRead_)
        read.insert(row[number]);
    const QString sql =
        QString("select %1 from %2 where %3 = ?")
            .arg(QString::fromStdString(number.name()), table_.name, QString::fromStdString(filter_.name()));
    const ResultSet stored = connection_.select(sql, {parameter_ ? parameter_() : filter_.blank()});
    // What other workstations stored, and the numbers of the rows read here that this save keeps.
    std::set<Decimal> others;
    Row probe(shape()); // read as requery() reads it
    for (const Row& row : stored) {
        probe.setAt(shape().column(number), row.valueAt(stored.shape().columns().front()));
        if (!read.contains(probe[number]))
            others.insert(probe[number]);
    }
    std::vector<Decimal> ours;
    for (const Row& row : *this) {
        if (row.id())
            others.insert(row[number]);
        else
            ours.push_back(row[number]);
    }
    const std::vector<Decimal> numbers = numbersBeside(ours, others);
    if (numbers == ours)
        return;
    auto next = numbers.begin();
    // Visits the rows in the order in which `ours` was gathered, so each added row receives the
    // number worked out for it.
    editAll([&](Row& row) {
        if (!row.id())
            row.set(number, *next++);
    });
}

void RemoteView::markStored() {
    std::uint32_t place = 0;
    // Ids are given before the copy is made, because changed() and send() match the two sets by
    // id. Added rows get one too, and later edits to them become updates.
    for (Row& row : rows())
        row.setId({readMark, ++place});
    asRead_ = *this;
    notify(Change::Content);
}

void RemoteView::store(Transaction& transaction, Force) {
    send();
    // Marking waits for the commit, so after a rollback the changes still count as unsaved. The
    // callback holds `this`, so the view must live until then.
    transaction.afterCommit([this] { markStored(); });
}

// Works on the server alone: it also deletes matching rows that others added since the last read,
// and leaves the rows in memory and asRead_ untouched.
void RemoteView::removeStored() {
    connection_.execute(QString("delete from %1 where %2 = ?").arg(table_.name, QString::fromStdString(filter_.name())),
                        {parameter_ ? parameter_() : filter_.blank()});
}

} // namespace revoz
