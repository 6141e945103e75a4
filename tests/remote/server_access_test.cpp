/*
 * Covers the path from the settings to an open server connection, and the lookups, transaction
 * switches and statements that run over it. Each test makes its own database and points a fresh
 * Office at it; sharedConnection or getcnt then opens the link, and sharedConnection leaves its
 * handle in _xconnectionid for the transaction calls. Failures come back as return values, while
 * messages and waits gather in the Office, where the tests compare them in order. What was stored
 * is counted over the witness connection, outside the transaction under test.
 */
#include "core/script_library.h"
#include "core/server_access.h"
#include "platform/os/files.h"
#include "remote/server.h"
#include "support/office.h"

namespace revoz {
namespace {

// Over the witness this counts committed rows only. The table name becomes part of the statement,
// so it must be a plain name fixed by the test.
int count(RemoteConnection& connection, const QString& table) {
    return connection.scalar("select count(*) from " + table)->as<Decimal>().toInt();
}

TEST(ServerConnection, EscapesEveryValueSoThatTypedCharactersStayCharacters) {
    // A value with special characters is wrapped in braces and each closing brace inside is
    // doubled; a leading space alone is enough to need the braces.
    EXPECT_EQ(escapedValue("a;b}c=d"), "{a;b}}c=d}");
    EXPECT_EQ(escapedValue(" x"), "{ x}");
    ConnectionSettings settings{"PostgreSQL Unicode", "h.local", "d", "u;x=1", "}{"};
    // Plain values stay bare. The password }{ becomes an opening brace, the doubled closing brace,
    // the inner opening brace and the final closing one.
    EXPECT_EQ(connectionString(settings), "DRIVER=PostgreSQL Unicode;SERVER=h.local;DATABASE=d;UID={u;x=1};PWD={}}{};");

    ServerDatabase server;
    Office office;
    server.connect(office.app);
    const QString role = server.name() + "_clerk";
    // The password holds the separators of a connection string, so this login works only if the
    // driver gets it back character for character.
    server.run("create role " + role + " login password 'a;b}c=d'");
    office.app.settings._xsqluser = role;
    office.app._xnowpwd = "a;b}c=d";
    const int handle = getcnt(office.app, server.settings().server, server.name());
    ASSERT_GT(handle, 0);
    EXPECT_EQ(office.app.connections.find(handle)->scalar("select current_user")->as<Text>().str(), role);

    // Differs in the last character only, which shows that the login above did depend on the whole
    // password.
    office.app._xnowpwd = "a;b}c=e";
    EXPECT_LT(getcnt(office.app, server.settings().server, server.name()), 0);
    // A role belongs to the whole server and would outlive the test's database. What it owns or
    // was granted must go first, or the server refuses to drop it.
    server.run("drop owned by " + role);
    server.run("drop role " + role);
}

TEST(ServerConnection, AsksThePasswordOnceAndKeepsItOnlyInMemory) {
    ServerDatabase server;
    Office office;
    server.connect(office.app);
    // Takes the password out of the context and leaves it empty, so that connecting has to ask for
    // it.
    const QString password = std::exchange(office.app._xnowpwd, {});
    office.dialogs.passwords = {"wrong", password};
    EXPECT_EQ(sharedConnection(office.app), nullptr);
    ASSERT_NE(sharedConnection(office.app), nullptr);
    // The wrong answer used up the first call and the right one the second. From here on the open
    // connection is reused, which keeps the prompts at two.
    EXPECT_EQ(sharedConnection(office.app), currentConnection(office.app));
    EXPECT_EQ(office.dialogs.passwordPrompts.size(), 2);
    office.app.settings.save(office.app.resolve(Settings::fileName));
    EXPECT_THAT(readFile(office.app.resolve(Settings::fileName)), ::testing::Not(HasSubstr(password.toStdString())));
}

struct LookupCase {
    const char* what;
    std::function<Value(Context&)> lookup;
    Value expected;
    // The wait messages expected in order; empty when the lookup must succeed or find nothing at
    // the first try.
    QStringList waits;
};

TEST(ServerLookups, FindByParametersAndGiveTheBlankOfTheTypeOtherwise) {
    ServerDatabase server;
    server.run("create table goods (code varchar(10), kind int, name varchar(20), price numeric(10,2), "
               "since date, active boolean)");
    server.run("insert into goods values ('O''Neil', 1, '奧尼爾', 12.50, '2025-03-01', true), "
               "('A', 2, null, null, null, null), ('A', 3, '三', 3, '2025-01-02', false)");
    const auto one = [](const char* key, const char* result) {
        return [=](Context& c) { return getsqlname(c, Text(key), "goods", "code", "*", result); };
    };
    // No caller passes a type, so the blank has to follow the result column: text gives Text(),
    // numeric Decimal(), boolean false. Where the column or the table does not exist, the blank is
    // Text().
    const std::vector<LookupCase> cases{
        {"a key with a quote", one("O'Neil", "name"), Text("奧尼爾"), {}},
        {"a numeric key",
         [](Context& c) { return get2sqlname(c, Text("A"), Decimal(3), "goods", "code", "kind", "name", "name"); },
         Text("三"),
         {}},
        {"three keys",
         [](Context& c) {
             return get3sqlname(c, {Text("A"), Decimal(3), Text("三")}, "goods", {"code", "kind", "name"}, "price",
                                "price");
         },
         Decimal(3),
         {}},
        {"no row, text", one("none", "name"), Text(), {}},
        {"no row, number", one("none", "price"), Decimal(), {}},
        {"no row, date", one("none", "since"), Date(), {}},
        {"no row, flag", one("none", "active"), false, {}},
        {"null text",
         [](Context& c) { return get2sqlname(c, Text("A"), Decimal(2), "goods", "code", "kind", "*", "name"); },
         Text(),
         {}},
        {"null number",
         [](Context& c) { return get2sqlname(c, Text("A"), Decimal(2), "goods", "code", "kind", "*", "price"); },
         Decimal(),
         {}},
        {"null date",
         [](Context& c) { return get2sqlname(c, Text("A"), Decimal(2), "goods", "code", "kind", "*", "since"); },
         Date(),
         {}},
        {"null flag",
         [](Context& c) { return get2sqlname(c, Text("A"), Decimal(2), "goods", "code", "kind", "*", "active"); },
         false,
         {}},
        {"a missing result field",
         one("A", "colour"),
         Text(),
         {"遠端存取中.........#1", "遠端存取中.........#1", "遠端存取中.........#1"}},
        {"a missing table",
         [](Context& c) { return getsqlname(c, Text("A"), "nowhere", "code", "*", "name"); },
         Text(),
         {"遠端存取中.........#3", "遠端存取中.........#3", "遠端存取中.........#3"}},
    };
    for (const LookupCase& lookup : cases) {
        SCOPED_TRACE(lookup.what);
        Office office;
        server.connect(office.app);
        // Opened before the lookup, so that a connection that cannot be made is not mistaken for a
        // failed lookup.
        ASSERT_NE(sharedConnection(office.app), nullptr);
        // Allows three tries, which is why the two failing cases expect three waits each. A
        // missing row is an answer, not a failure, and causes none.
        office.app.marks.put(mark::lookupTries, Text("003"));
        EXPECT_EQ(lookup.lookup(office.app), lookup.expected);
        EXPECT_EQ(office.dialogs.waits, lookup.waits);
    }
}

TEST(ServerLookups, ScriptsLookUpOnTheServerToo) {
    ServerDatabase server;
    server.run("create table goods (code varchar(10), kind int, name varchar(20))");
    server.run("insert into goods values ('O''K', 3, '三')");
    Office office;
    server.connect(office.app);
    ScriptHost host;
    offerReadingLibrary(host, office.app);
    // The script's bare 3 must arrive as a number to match kind. The second lookup finds no row
    // and adds an empty text, and the closing bar would show up any padding.
    EXPECT_EQ(host.run("get2sqlname(\"O'K\", 3, 'goods', 'code', 'kind', 'name', 'name') + "
                       "getsqlname('none', 'goods', 'code', '*', 'name') + '|'",
                       "a"),
              "三|");
}

TEST(ServerConnection, FurtherKeywordsCannotStandInForTheLoginTheServerOrTheDatabase) {
    ServerDatabase server;
    const ConnectionSettings reach = server.settings();
    struct Case {
        const char* keyword;
        QString value;
        // Breaks the one setting that the keyword would replace, so a keyword let through to the
        // driver would open the connection and fail the test.
        std::function<void(Office&)> spoil;
    };
    // Each connection reaches the server only through its further keyword.
    const std::vector<Case> cases{
        {"Password", reach.password, [](Office& office) { office.app._xnowpwd = "wrong"; }},
        {"Username", reach.user, [](Office& office) { office.app.settings._xsqluser = "nobody"; }},
        {"Servername", reach.server, [](Office& office) { office.app.settings._xservername = "nowhere.invalid"; }},
        {"Database", reach.database, [](Office& office) { office.app.settings._xdbcname = "none"; }},
        {"pwd", reach.password, [](Office& office) { office.app._xnowpwd = "wrong"; }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.keyword);
        Office office;
        server.connect(office.app);
        one.spoil(office);
        // The keywords already there carry the port, so the new one is appended rather than put in
        // their place.
        office.app.settings._xsqlkeys += QString(";%1=%2").arg(one.keyword, one.value);
        EXPECT_LT(getcnt(office.app, office.app.settings._xservername, office.app.settings._xdbcname), 0);
        EXPECT_THAT(
            office.said(),
            ElementsAre(
                QString("連線設定的關鍵字「%1」不可使用,帳號、密碼、伺服器及資料庫只取自各自的設定").arg(one.keyword)));
    }

    // Those that tune the link are taken, in any letter case.
    Office office;
    server.connect(office.app);
    // Lower-cases the port and the other keyword already set, then adds a blank entry, which must
    // do no harm, and SSLmode, which keeps its case because it is added afterwards.
    office.app.settings._xsqlkeys = office.app.settings._xsqlkeys.toLower() + "; ;SSLmode=disable";
    const auto settings = connectionSettings(office.app, reach.server, reach.database);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->extra.back(), std::pair(QString("SSLmode"), QString("disable")));
    EXPECT_GT(getcnt(office.app, reach.server, reach.database), 0);
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST(ServerLookups, WithoutALimitRetryUntilTab) {
    ServerDatabase server;
    Office office;
    server.connect(office.app);
    ASSERT_NE(sharedConnection(office.app), nullptr);
    // Zero sets no limit. The table does not exist, so no try can succeed and only the Tab key,
    // pressed here after seven waits, ends the loop with a blank.
    office.app.marks.put(mark::lookupTries, Text("000"));
    office.dialogs.tabAfterWaits = 7;
    EXPECT_EQ(getsqlname(office.app, Text("A"), "nowhere", "code", "*", "name"), Value(Text()));
    EXPECT_EQ(office.dialogs.waits.size(), 7);
}

TEST(ServerTransactions, ASwitchOnAClosedConnectionIsTriedThenReported) {
    ServerDatabase server;
    Office office;
    server.connect(office.app);
    RemoteConnection* connection = sharedConnection(office.app);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(sqlsettrans(office.app, office.app._xconnectionid, TransactionMode::Manual), 1);
    EXPECT_EQ(sqlsettrans(office.app, office.app._xconnectionid, TransactionMode::Automatic), 1);
    EXPECT_THAT(office.dialogs.waits, IsEmpty());

    // Closes the connection while its handle stays in _xconnectionid, so every try to switch it
    // fails.
    connection->close();
    office.app.marks.put(mark::transactionTries, Text("005"));
    EXPECT_EQ(sqlsettrans(office.app, office.app._xconnectionid, TransactionMode::Manual), -1);
    QStringList numbered;
    // Five tries give four waits, numbered 2 to 5. The number is padded to five characters, so the
    // first wait ends in a hash, four spaces and a 2.
    for (int n = 2; n <= 5; ++n)
        numbered << QString("通道品質不良,請檢查通道<trans error>.....#%1").arg(n, 5);
    EXPECT_EQ(office.dialogs.waits, numbered);
    EXPECT_THAT(office.said(), ElementsAre("通道連結不成功(Set Trans. Error),請重存"));
}

TEST(ServerTransactions, ARefusedCommitIsReportedOnceAndLeavesNothing) {
    ServerDatabase server;
    // The deferred constraint is checked only at commit, so both inserts of 1 succeed and the
    // commit itself is what the server refuses.
    server.run("create table once (k int unique deferrable initially deferred)");
    Office office;
    server.connect(office.app);
    RemoteConnection* connection = sharedConnection(office.app);
    ASSERT_NE(connection, nullptr);
    const int handle = office.app._xconnectionid;

    ASSERT_EQ(sqlsettrans(office.app, handle, TransactionMode::Manual), 1);
    connection->execute("insert into once values (1)");
    connection->execute("insert into once values (1)");
    EXPECT_EQ(sqlsetcomi(office.app, handle), -1);
    EXPECT_THAT(office.said(), ElementsAre("存檔通道連結不成功(Set Commit. Error),請重存"));
    EXPECT_EQ(count(server.witness(), "once"), 0);
    // Nothing is left open that a later commit could report as saved.
    EXPECT_TRUE(connection->autoCommit());
    // With auto-commit back on there is nothing to commit: the call succeeds, and the count stays
    // at 0 because the refused rows were given up.
    EXPECT_EQ(sqlsetcomi(office.app, handle), 1);
    EXPECT_EQ(count(server.witness(), "once"), 0);

    // Going back to automatic gives up what was not committed, rather than committing it.
    ASSERT_EQ(sqlsettrans(office.app, handle, TransactionMode::Manual), 1);
    connection->execute("insert into once values (2)");
    ASSERT_EQ(sqlsettrans(office.app, handle, TransactionMode::Automatic), 1);
    EXPECT_EQ(count(server.witness(), "once"), 0);

    // The same steps ended by a commit do store their row, and only that one, so neither the
    // refused nor the abandoned values come back.
    ASSERT_EQ(sqlsettrans(office.app, handle, TransactionMode::Manual), 1);
    connection->execute("insert into once values (3)");
    EXPECT_EQ(sqlsetcomi(office.app, handle), 1);
    EXPECT_EQ(count(server.witness(), "once"), 1);
}

TEST(ServerStatements, AFailedStatementSaysTheChannelFailed) {
    ServerDatabase server;
    Office office;
    server.connect(office.app);
    ASSERT_NE(sharedConnection(office.app), nullptr);
    ResultSet rows;
    // The quote travels as a parameter and returns unchanged. This success must add no message,
    // since the check at the end expects only the one from the failing statement.
    EXPECT_TRUE(sqlrun(office.app, "select ? as a", {Text("x'y")}, &rows));
    EXPECT_EQ(rows.rows().front().value(TextField("a", 3)), Value(Text("x'y")));
    EXPECT_FALSE(sqlrun(office.app, "select * from nowhere"));
    EXPECT_THAT(office.said(), ElementsAre("通道無法建立,請重新進入"));
}

} // namespace
} // namespace revoz
