/*
 * Carries out the map's writes either in a data folder transaction or as parameterised SQL on a
 * server connection. fileWrite and serverWrite each return a function that opens the transaction,
 * builds a store that lives only for that call, and hands it to the work. Both stores take the
 * same conditions: the file store tests them row by row with meets, the server store turns them
 * into a where clause, so the two readings have to stay in step. An exception from the work passes
 * through to the caller, on the server after a rollback.
 */
#include "pos/rules/table_store.h"

#include "platform/remote/remote_connection.h"
#include "platform/tables/data_folder.h"
#include "pos/rules/table_map_tables.h"

#include <algorithm>

namespace revoz::pos {

namespace {

class FileStore : public MapStore {
public:
    explicit FileStore(Transaction& transaction) : transaction_(transaction), source_(transaction) {}
    RowSource& source() override { return source_; }
    int update(const Table& table, const std::vector<Condition>& where, const Changes& changes) override {
        return transaction_.updateWhere(
            table, [&](const Row& row) { return meets(row, where); },
            [&](Row& row) {
                for (const auto& [field, value] : changes)
                    row.setValue(field, value);
            });
    }
    void insert(const Table& table, const Row& row) override { transaction_.append(table, row); }
    int remove(const Table& table, const std::vector<Condition>& where) override {
        // The ids are gathered first, so that no row is removed while the rows are still being
        // walked.
        std::vector<RowId> chosen;
        for (const Row& row : transaction_.all(table))
            if (meets(row, where))
                chosen.push_back(row.id());
        for (RowId id : chosen)
            transaction_.remove(table, id);
        return int(chosen.size());
    }
    std::int64_t newKeys(const Text& area, std::int64_t highest, int count) override {
        std::optional<Row> counter = source_.first(tsarea, {{tsarea.areano, area}});
        // The larger of the counter and the highest key in use is the base, and a missing counter
        // row counts as 0. With a counter of 12, a highest key of 15 and a count of 3, the new
        // keys are 16 to 18; with a counter of 20 they are 21 to 23.
        const std::int64_t from = std::max(counter ? (*counter)[tsarea.imaxno].toInt() : 0, highest);
        const Decimal last(from + count);
        if (counter)
            update(tsarea, {{tsarea.areano, area}}, {{tsarea.imaxno, last}});
        else
            insert(tsarea, tsarea.blankRow().set(tsarea.areano, area).set(tsarea.imaxno, last));
        return from + count;
    }

private:
    Transaction& transaction_;
    FileSource source_;
};

class ServerStore : public MapStore {
public:
    // source_ is built from the member names_, since the parameter has been moved from by then;
    // names_ must therefore stay declared before source_.
    ServerStore(RemoteConnection& connection, ServerNames names)
        : connection_(connection), names_(std::move(names)), source_(connection, names_) {}
    RowSource& source() override { return source_; }
    int update(const Table& table, const std::vector<Condition>& where, const Changes& changes) override {
        QStringList sets;
        std::vector<Value> parameters;
        // The set values go in before those of the where clause, matching the order of the
        // question marks in the statement.
        for (const auto& [field, value] : changes) {
            sets << QString::fromStdString(field.name()) + " = ?";
            parameters.push_back(trimmedValue(value));
        }
        return connection_.execute("update " + name(table) + " set " + sets.join(", ") + filter(where, parameters),
                                   parameters);
    }
    void insert(const Table& table, const Row& row) override {
        QStringList columns, marks;
        std::vector<Value> parameters;
        for (const Column& column : table.shape().columns()) {
            columns << QString::fromStdString(column.name());
            marks << "?";
            // The table's columns lead, not the row's: a column that the row lacks is sent with
            // its blank value, so a row of another shape can be inserted too.
            parameters.push_back(trimmedValue(row.shape().find(column.name())
                                                  ? row.valueAt(*row.shape().find(column.name()))
                                                  : table.blankRow().valueAt(column)));
        }
        connection_.execute("insert into " + name(table) + " (" + columns.join(", ") + ") values (" + marks.join(", ") +
                                ")",
                            parameters);
    }
    int remove(const Table& table, const std::vector<Condition>& where) override {
        std::vector<Value> parameters;
        return connection_.execute("delete from " + name(table) + filter(where, parameters), parameters);
    }
    std::int64_t newKeys(const Text& area, std::int64_t highest, int count) override {
        // The counter is raised first, which holds its row against other splits until the commit, and then read.
        const QString counter = name(tsarea);
        const Value key = trimmedValue(area);
        // No row changed means that the area has no counter yet, and one is inserted that already
        // includes the new keys. A null imaxno fails the comparison and so falls to the else
        // branch, counting from the highest key.
        if (connection_.execute("update " + counter +
                                    " set imaxno = case when imaxno > ? then imaxno else ? end + ? where areano = ?",
                                {Decimal(highest), Decimal(highest), Decimal(count), key}) == 0)
            insert(tsarea, tsarea.blankRow().set(tsarea.areano, area).set(tsarea.imaxno, Decimal(highest + count)));
        const std::optional<Value> last =
            connection_.scalar("select imaxno from " + counter + " where areano = ?", {key});
        // Throwing here makes serverWrite roll the raised counter back, instead of giving out keys
        // that are not known.
        if (!last || !last->is<Decimal>())
            throw RemoteError("the area's counter cannot be read back");
        return last->as<Decimal>().toInt();
    }

private:
    QString name(const Table& table) const { return QString::fromStdString(names_(table)); }
    // Appends one value for each question mark it writes, in the same order, behind whatever the
    // caller has already put into the parameters.
    static QString filter(const std::vector<Condition>& where, std::vector<Value>& parameters) {
        QStringList tests;
        for (const Condition& condition : where) {
            const QString field = QString::fromStdString(condition.field.name());
            switch (condition.test) {
            case Condition::Is:
                tests << field + " = ?";
                parameters.push_back(trimmedValue(condition.value));
                break;
            case Condition::IsNot:
                // In SQL a null compared with <> is not true, so without the second test a row
                // with a null field would be passed over.
                tests << "(" + field + " <> ? or " + field + " is null)";
                parameters.push_back(trimmedValue(condition.value));
                break;
            // Null, empty and spaces alone all count as blank; this test adds no parameter.
            case Condition::IsBlank: tests << "coalesce(rtrim(" + field + "), '') = ''"; break;
            }
        }
        // Without conditions there is no where clause, and an update or delete reaches every row
        // of the table. meets likewise accepts every row for an empty list.
        return tests.isEmpty() ? QString() : " where " + tests.join(" and ");
    }

    RemoteConnection& connection_;
    ServerNames names_;
    ServerSource source_;
};

} // namespace

bool meets(const Row& row, const std::vector<Condition>& where) {
    return std::all_of(where.begin(), where.end(), [&](const Condition& condition) {
        const Value stored = row.value(condition.field);
        switch (condition.test) {
        case Condition::Is: return sameValue(stored, condition.value);
        case Condition::IsNot: return !sameValue(stored, condition.value);
        // The value is read as a text, so this test belongs on text fields only.
        case Condition::IsBlank: return stored.as<Text>().trimmed().empty();
        }
        return false;
    });
}

// The returned function keeps a reference to the data folder, which must outlive it.
MapWrite fileWrite(DataFolder& data) {
    return [&data](const std::function<void(MapStore&)>& work) {
        data.write([&](Transaction& transaction) {
            FileStore store(transaction);
            work(store);
        });
    };
}

MapWrite serverWrite(RemoteConnection& connection, ServerNames names) {
    return [&connection, names](const std::function<void(MapStore&)>& work) {
        if (!connection.setAutoCommit(false))
            throw RemoteError("no transaction");
        try {
            ServerStore store(connection, names);
            work(store);
        } catch (...) {
            // The unfinished work is rolled back while the transaction is still open; only then do
            // automatic commits return and the exception go on.
            connection.rollback();
            connection.setAutoCommit(true);
            throw;
        }
        // The outcome is kept until automatic commits are back on, so that a refused commit also
        // leaves the connection in its usual mode before the throw.
        const bool committed = connection.commit();
        connection.setAutoCommit(true);
        if (!committed)
            throw RemoteError("the server refused the commit");
    };
}

} // namespace revoz::pos
