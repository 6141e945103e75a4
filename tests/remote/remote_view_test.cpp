/*
 * Takes a keyed view of one server table through reading, editing, sending and storing, against a
 * database made for each test. Changes gather in the view until send writes them over its
 * connection. The caller owns the transaction: auto-commit goes off before send, commit follows,
 * and markStored then ends the changed state. What reached the server is read over the witness, a
 * separate connection that sees only committed rows.
 */
#include "platform/remote/remote_view.h"
#include "remote/server.h"

namespace revoz {
namespace {

const TextField code{"code", 10};
const NumberField line{"line_no", 3};
const TextField name{"name", 20};
const NumberField amount{"amount", 12, 2};
const DateField due{"due"};

TEST(RemoteViews, ReadByKeyAndSendEveryKindOfChangeByKey) {
    ServerDatabase server;
    server.run("create table lines (code varchar(10), line_no int, name varchar(20), amount numeric(12,2), due date, "
               "primary key (code, line_no))");
    server.run("insert into lines values ('O''K', 1, '一', 1.25, '2025-03-01'), ('O''K', 2, '二', 2, null), "
               "('X', 1, '別', 9, null)");
    RemoteConnection connection(server.settings());
    ASSERT_TRUE(connection.isOpen());
    const RemoteTable table{"lines", Shape({code, line, name, amount, due}), {code, line}};
    RemoteView view(connection, table, code, [] { return Text("O'K"); });
    view.requery();
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view[name], Text("一"));
    EXPECT_EQ(view[amount], Decimal::parse("1.25"));
    EXPECT_EQ(view[due], Date(2025, 3, 1));
    view.next();
    EXPECT_TRUE(view[due].empty());
    EXPECT_FALSE(view.changed());

    view.set(amount, *Decimal::parse("12345678.91"));
    view.first();
    view.remove();
    view.append();
    view.edit([](Row& row) { row.set(code, Text("O'K")).set(line, 3).set(name, Text("三")); });
    EXPECT_TRUE(view.changed());
    ASSERT_TRUE(connection.setAutoCommit(false));
    view.send();
    ASSERT_TRUE(connection.commit());
    view.markStored();
    EXPECT_FALSE(view.changed());

    const ResultSet stored =
        server.witness().select("select line_no, amount from lines where code = ? order by 1", {Text("O'K")});
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.rows()[0].value(NumberField("line_no", 3)), Value(Decimal(2)));
    EXPECT_EQ(stored.rows()[0].value(NumberField("amount", 12, 2)), Value(*Decimal::parse("12345678.91")));
    EXPECT_EQ(stored.rows()[1].value(NumberField("line_no", 3)), Value(Decimal(3)));
    // This row shares line_no 1 with the removed one, so a delete that left code out of its key
    // would take it too.
    EXPECT_EQ(server.witness().scalar("select count(*) from lines where code = 'X'"), Value(Decimal(1)));
}

TEST(RemoteViews, ASendThatTheServerRefusesRaisesAndAnUncommittedOneLeavesNothing) {
    ServerDatabase server;
    server.run("create table lines (code varchar(10), line_no int, name varchar(20) not null, amount numeric(12,2), "
               "due date, primary key (code, line_no))");
    RemoteConnection connection(server.settings());
    const RemoteTable table{"lines", Shape({code, line, name, amount, due}), {code, line}};
    RemoteView view(connection, table, code, [] { return Text("A"); });
    view.requery();
    view.append();
    view.edit([](Row& row) { row.set(code, Text("A")).set(line, 1).set(name, Text("ok")); });
    view.append();
    // Both new rows carry the key (A, 1), so the primary key lets the server take only one of
    // them.
    view.edit([](Row& row) { row.set(code, Text("A")).set(line, 1).set(name, Text("same key")); });
    ASSERT_TRUE(connection.setAutoCommit(false));
    EXPECT_THROW(view.send(), RemoteError);
    // Going back to auto-commit without a commit must give up whatever the failed send had already
    // written, hence the count of 0.
    ASSERT_TRUE(connection.setAutoCommit(true));
    EXPECT_EQ(server.witness().scalar("select count(*) from lines"), Value(Decimal(0)));
    EXPECT_TRUE(view.changed());
}

} // namespace
} // namespace revoz
