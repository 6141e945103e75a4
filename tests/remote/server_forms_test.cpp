/*
 * Drives whole forms by keystroke against a real server database and compares what a form shows
 * with what the tables hold. The fixture creates two tables, connects the office and registers a
 * document form and a range form; a test then opens one by name, sends keys and reads the
 * messages. Rows are planted and counted through the server's witness connection, so a count sees
 * only what the form has committed. Taking the messages empties their list, so a check covers what
 * was said since the one before it.
 */
#include "core/server_access.h"
#include "framework/rules/list_logic.h"
#include "framework/windows/server_record_form.h"
#include "remote/server.h"
#include "support/office.h"

namespace revoz {
namespace {

const TextField tradeno{"tradeno", 10};
const DateField tradedate{"tradedate"};
const NumberField total{"amount", 12, 2};
const TextField delmark{"delmark", 1};
const DateField deldate{"deldate"};
const NumberField lineNo{"line_no", 3};
const TextField item{"item", 10};
const NumberField qty{"qty", 5};
const RangeFields<Text> codes{{"fromno", 10}, {"tono", 10}};

const RemoteTable outp{"outp", Shape({tradeno, tradedate, total, delmark, deldate}), {tradeno}};
const RemoteTable opitem{"opitem", Shape({tradeno, lineNo, item, qty}), {tradeno, lineNo}};

/// A document whose head and lines are on the server.
class ServerDocument : public ServerRecordForm {
public:
    // Read in the constructor, so a test must set it before it opens the form. Being static, it
    // also outlives the test that set it.
    static inline QString psqlwhere;

    explicit ServerDocument(const Opening& opening)
        : ServerRecordForm(opening, "遠端單據", outp, tradeno, {.psqlwhere = psqlwhere}),
          items(lines(opitem, tradeno)) {
        // The key field looks codes up under the same condition as the form itself, so the two
        // agree on which heads count.
        setContent(Section{"", Line{key(tradeno, "單號").own().onServer("outp", "tradeno", psqlwhere)},
                           Line{amount(total, "金額")}});
    }

    RemoteView& items;

    // The new row is the current one after append(), so edit() fills it, and count() already
    // includes it: after two stored lines the next gets number 3. The number is a count, not the
    // largest number plus one. tradeno stays unset until the save.
    void addLine(const char* code, int count) {
        items.append();
        items.edit([&](Row& row) { row.set(lineNo, items.count()).set(item, Text(code)).set(qty, count); });
    }

private:
    // A line's tradeno is part of its key on the server and addLine leaves it out, so the head's
    // key is copied into every line just before the save. Returning true whatever the lines hold
    // leaves the verdict on them to the server.
    bool mayBeSaved() override {
        items.editAll([this](Row& line) { line.set(tradeno, record[tradeno]); });
        return true;
    }
};

/// A range over the server's codes, and a code that must be on file there.
class ServerRange : public Form {
public:
    // item is checked against the tradeno column of outp, so a test makes a code known here by
    // adding a head. Without own() the code has to exist already, while the document's own key has
    // to be new.
    explicit ServerRange(const Opening& opening) : Form(opening, "遠端範圍") {
        setContent(Section{"", Line{serverCodeRange(codes, "單號", "outp", "tradeno")},
                           Line{key(item, "項目").onServer("outp", "tradeno")}});
    }
};

class ServerForms : public testing::Test {
protected:
    ServerForms() {
        server.run("create table outp (tradeno varchar(10) primary key, tradedate date, amount numeric(12,2), "
                   "delmark varchar(1), deldate date)");
        // The check on qty gives the tests a line that only the server refuses: quantity 0 gets
        // through mayBeSaved and fails at the insert. No foreign key ties lines to heads, so
        // deleting a head leaves its lines behind.
        server.run("create table opitem (tradeno varchar(10), line_no int, item varchar(10), qty int check (qty > 0), "
                   "primary key (tradeno, line_no))");
        server.connect(office.app);
        // The condition is static and may still hold the text of the test that ran before.
        ServerDocument::psqlwhere.clear();
        office.app.forms.add<ServerDocument>("outp");
        office.app.forms.add<ServerRange>("range");
        office.app.marks.put(mark::noQuestionAfterSave, '1');
    }

    // The keys are bound as parameters, so one with a quote such as B'2 is stored as it stands.
    // delmark stays null, which matters to conditions on it.
    void addHeads(const std::vector<const char*>& keys) {
        for (const char* key : keys)
            server.witness().execute("insert into outp (tradeno, amount) values (?, 1)", {Text(key)});
    }
    /// A1, with lines 1 "x" and 2 "y".
    void addDocument() {
        addHeads({"A1"});
        server.witness().execute("insert into opitem (tradeno, line_no, item, qty) values ('A1', 1, 'x', 1)");
        server.witness().execute("insert into opitem (tradeno, line_no, item, qty) values ('A1', 2, 'y', 2)");
    }
    // Meant for count queries, which yield exactly one row and never null; the result is
    // dereferenced unchecked.
    int count(const QString& sql) { return server.witness().scalar(sql)->as<Decimal>().toInt(); }
    Text shown(Form& form) { return form.get(tradeno); }

    // Declared before office, so it is destroyed after it and the forms' connections end while the
    // database still exists.
    ServerDatabase server;
    Office office;
};

TEST_F(ServerForms, TheFirstLoadShowsTheLargestKeyOrSaysThereIsNone) {
    office.with("outp", [&](Form& form) { EXPECT_EQ(shown(form), Text()); });
    EXPECT_THAT(office.said(), ElementsAre("檔內無任何資料"));
    // The largest key is neither the first nor the last one added, so the order of insertion
    // cannot stand in for the comparison.
    addHeads({"A1", "B'2", "A9"});
    office.with("outp", [&](Form& form) { EXPECT_EQ(shown(form), Text("B'2")); });
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST_F(ServerForms, WithoutTheServerTheFormSaysSoAndCloses) {
    // The fixture has already connected with the right password; spoiling it here makes the
    // attempt fail that the form makes as it opens.
    office.app._xnowpwd = "wrong";
    bool stayed = false;
    office.with("outp", [&](Form& form) { stayed = form.isOpen(); });
    EXPECT_FALSE(stayed);
    EXPECT_THAT(office.said(), ElementsAre("通道無法建立,請重新進入"));
}

TEST_F(ServerForms, ASaveIsWholeOnTheServerOrNotThereAtAll) {
    addHeads({"A1"});
    office.with("outp", [&](Form& form) {
        auto& document = dynamic_cast<ServerDocument&>(form);
        alt(form, 'A');
        type(form, "N'1\n");
        document.addLine("x", 1);
        document.addLine("y", 2);
        alt(form, 'S');
        EXPECT_EQ(shown(form), Text("N'1"));
        EXPECT_EQ(form.state(), FormState::Browse);
        EXPECT_EQ(count("select count(*) from outp where tradeno = 'N''1'"), 1);
        EXPECT_EQ(count("select count(*) from opitem where tradeno = 'N''1'"), 2);

        // A line the server refuses: nothing of the save stays, and the form browses at the largest key.
        alt(form, 'A');
        type(form, "M1\n");
        document.addLine("x", 1);
        // Head M1 and line "x" are acceptable by themselves. Only this second line breaks the
        // check on qty, so finding neither of the others afterwards shows that they were rolled
        // back.
        document.addLine("bad", 0);
        alt(form, 'S');
        EXPECT_THAT(office.said(), ElementsAre("存檔不成功!請檢查及重新輸入!(10111111111)"));
        EXPECT_EQ(count("select count(*) from outp where tradeno = 'M1'"), 0);
        EXPECT_EQ(count("select count(*) from opitem where tradeno = 'M1'"), 0);
        EXPECT_EQ(form.state(), FormState::Browse);
        EXPECT_EQ(shown(form), Text("N'1"));

        // Keeping the input: the lines come back numbered anew, and the form still adds.
        office.app.marks.put(mark::keepInputOnFailure, '1');
        alt(form, 'A');
        type(form, "M2\n");
        document.addLine("x", 1);
        document.addLine("bad", 0);
        document.addLine("z", 3);
        // The lines are numbered 1, 2 and 3 when "x" at index 0 goes, which leaves "bad" with 2
        // and "z" with 3. After the failed save they must read 1 and 2.
        document.items.moveTo(0);
        document.items.remove();
        alt(form, 'S');
        EXPECT_EQ(office.said().size(), 1);
        EXPECT_EQ(form.state(), FormState::Add);
        EXPECT_EQ(shown(form), Text("M2"));
        ASSERT_EQ(document.items.count(), 2);
        EXPECT_EQ(document.items.at(0)[lineNo], Decimal(1));
        EXPECT_EQ(document.items.at(1)[lineNo], Decimal(2));
        EXPECT_EQ(count("select count(*) from outp where tradeno = 'M2'"), 0);
        // Index 0 is now "bad". A quantity of 5 satisfies the check, so the same input can be
        // saved without being typed again.
        document.items.moveTo(0);
        document.items.set(qty, Decimal(5));
        alt(form, 'S');
        EXPECT_EQ(count("select count(*) from opitem where tradeno = 'M2'"), 2);
    });
}

TEST_F(ServerForms, ALineOrAHeadChangedHereThatAnotherWorkstationDeletedIsNotBroughtBack) {
    for (const bool head : {false, true}) {
        SCOPED_TRACE(head ? "the head" : "a line");
        // Both passes share one fixture, so the second must clear what the first left before A1
        // can be inserted again.
        server.run("delete from opitem");
        server.run("delete from outp");
        addDocument();
        office.with("outp", [&](Form& form) {
            auto& document = dynamic_cast<ServerDocument&>(form);
            alt(form, 'E');
            // Positions count from 0, so this is the line with line_no 2, the one deleted below.
            document.items.moveTo(1);
            document.items.set(qty, Decimal(7));
            form.set(total, Decimal(9));
            // Runs while the form holds its own changes unsaved, so the save meets a row that was
            // there at loading and is gone now.
            server.witness().execute(head ? "delete from outp" : "delete from opitem where line_no = 2");
            alt(form, 'S');
            const QString refused = "存檔不成功!本筆資料已在其他工作站修改或刪除,請檢視後重新輸入!";
            // With the head gone, the form finds no row to return to after the refusal and says
            // that as well.
            EXPECT_EQ(office.said(), (head ? QStringList{refused, "檔內無任何資料"} : QStringList{refused}));
        });
        EXPECT_EQ(count("select count(*) from opitem where line_no = 2"), head ? 1 : 0);
        EXPECT_EQ(count("select count(*) from opitem where qty = 7"), 0);
        EXPECT_EQ(count("select count(*) from outp where amount = 9"), 0);
    }
}

TEST_F(ServerForms, LinesAddedAtOnceAtTwoWorkstationsAreBothKeptEachWithANumberOfItsOwn) {
    addDocument();
    office.with("outp", [&](Form& form) {
        auto& document = dynamic_cast<ServerDocument&>(form);
        alt(form, 'E');
        document.addLine("p", 3); // numbered 3 and 4 here
        document.addLine("q", 4);
        server.witness().execute("insert into opitem (tradeno, line_no, item, qty) values ('A1', 3, 'w', 5)");
        // Number 3 was taken by "w" in the meantime, so the save moves "p" from 3 to 4 and "q"
        // from 4 to 5. The count of 5 below includes "w", so the form has read the lines again.
        alt(form, 'S');
        EXPECT_THAT(office.said(), IsEmpty());
        EXPECT_EQ(form.state(), FormState::Browse);
        EXPECT_EQ(document.items.count(), 5);
    });
    const auto lines = server.witness().scalar(
        "select string_agg(line_no || ' ' || item, ',' order by line_no) from opitem where tradeno = 'A1'");
    EXPECT_EQ(lines->as<Text>().str(), "1 x,2 y,3 w,4 p,5 q");
}

TEST_F(ServerForms, ADeleteShowsTheLargestKeyWithinTheConditionAndMayOnlyMarkTheHead) {
    addHeads({"A1", "B1", "Z9"});
    server.run("update outp set delmark = '1' where tradeno = 'Z9'");
    server.run("insert into opitem values ('B1', 1, 'x', 1)");
    // Heads added by addHeads have a null delmark. Without coalesce the comparison would yield
    // null for them and the condition would drop them along with the marked Z9.
    ServerDocument::psqlwhere = "coalesce(delmark, '0') <> '1'";
    office.with("outp", [&](Form& form) {
        EXPECT_EQ(shown(form), Text("B1"));
        office.dialogs.answers = {Answer::Yes};
        alt(form, 'D');
        EXPECT_EQ(shown(form), Text("A1"));
        EXPECT_EQ(count("select count(*) from opitem"), 0);

        office.app.marks.put(mark::softDelete, '1');
        office.dialogs.answers = {Answer::Yes};
        // B1's line went with its head in the outright delete above. This one must survive,
        // because a soft delete only marks the head.
        server.run("insert into opitem values ('A1', 1, 'x', 1)");
        alt(form, 'D');
        // A1 now carries delmark '1', so the condition hides it, and no head is left that it lets
        // through.
        EXPECT_EQ(shown(form), Text());
        EXPECT_THAT(office.said(), ElementsAre("是否確定刪除?", "是否確定刪除?", "檔內無任何資料"));
    });
    // The date is a literal, so this holds only while the office's day is the one written here.
    EXPECT_EQ(count("select count(*) from outp where tradeno = 'A1' and delmark = '1' and deldate = '2025-03-15'"), 1);
    EXPECT_EQ(count("select count(*) from opitem where tradeno = 'A1'"), 1);

    // Without a condition every row counts, the marked ones too.
    ServerDocument::psqlwhere.clear();
    office.app.marks.put(mark::softDelete, '0');
    office.with("outp", [&](Form& form) {
        EXPECT_EQ(shown(form), Text("Z9"));
        office.dialogs.answers = {Answer::Yes};
        alt(form, 'D');
        EXPECT_EQ(shown(form), Text("A1"));
    });
    // B1 and Z9 were deleted outright; the marked A1 is the one row left.
    EXPECT_EQ(count("select count(*) from outp"), 1);
}

TEST_F(ServerForms, TheMovesStepThroughKeysWithQuotes) {
    // The form's condition notes each statement that the server runs it in.
    server.run("create table noted (sql text)");
    // The function returns true, so it filters nothing, but it stores the text of the statement
    // that called it. It runs for the rows that a statement tests, so one statement can be noted
    // several times.
    server.run("create function noted() returns boolean language plpgsql as "
               "'begin insert into noted values (current_query()); return true; end'");
    ServerDocument::psqlwhere = "noted()";
    for (const char mode : {'0', '2'}) {
        SCOPED_TRACE(mode);
        office.app.marks.put(mark::serverNavigation, mode);
        server.run("delete from outp");
        server.run("delete from noted");
        office.with("outp", [&](Form& form) {
            // Takes away the message from opening on an empty table, so that the list below holds
            // just one message for each key.
            office.said();
            alt(form, 'I');
            alt(form, 'L');
            alt(form, 'J');
            alt(form, 'K');
            EXPECT_THAT(office.said(), ElementsAre("檔內無任何資料", "檔內無任何資料", "檔內無任何資料或已是最上筆資料",
                                                   "檔內無任何資料或已是最後筆資料"));
        });
        addHeads({"A'1", "A'2", "B"});
        office.with("outp", [&](Form& form) {
            alt(form, 'I');
            EXPECT_EQ(shown(form), Text("A'1"));
            alt(form, 'K');
            EXPECT_EQ(shown(form), Text("A'2"));
            alt(form, 'K');
            EXPECT_EQ(shown(form), Text("B"));
            alt(form, 'J');
            EXPECT_EQ(shown(form), Text("A'2"));
            alt(form, 'L');
            EXPECT_EQ(shown(form), Text("B"));
            // From B the first two steps reach A'2 and A'1. The third finds nothing smaller, stays
            // where it is and gives the one message.
            alt(form, 'J');
            alt(form, 'J');
            alt(form, 'J');
            EXPECT_EQ(shown(form), Text("A'1"));
            EXPECT_THAT(office.said(), ElementsAre("檔內無任何資料或已是最上筆資料"));
        });
        // Previous and next ask for the neighbouring row, or with mark 21 "2" for an aggregate.
        const auto sent = [&](const QString& form) {
            // distinct folds the repeated notes of a statement into one. Keys travel as $1, so
            // steps back from different keys have the same text and count as 1.
            return count("select count(distinct sql) from noted where sql like '%" + form + "%'");
        };
        EXPECT_EQ(sent("order by tradeno desc offset 0 rows fetch next 1 rows only"), mode == '2' ? 0 : 1);
        EXPECT_EQ(sent("order by tradeno offset 0 rows fetch next 1 rows only"), mode == '2' ? 0 : 1);
        EXPECT_EQ(sent("max(tradeno) as exp from outp where tradeno < $1"), mode == '2' ? 1 : 0);
        EXPECT_EQ(sent("min(tradeno) as exp from outp where tradeno > $1"), mode == '2' ? 1 : 0);
    }
}

TEST_F(ServerForms, AKeyFieldFindsAndRefusesCodesWithQuotesOnTheServer) {
    addHeads({"O'K"});
    office.with("outp", [&](Form& form) {
        alt(form, 'A');
        // The document's own key must be new, so a code already on file is refused. Leaving with U
        // returns to the stored row.
        type(form, "O'K\n");
        EXPECT_THAT(office.said(), ElementsAre("此編號已存在檔內"));
        alt(form, 'U');
        EXPECT_EQ(shown(form), Text("O'K"));
    });
    office.with("range", [&](Form& form) {
        fill(form, item, "O'X");
        type(form, "\n");
        EXPECT_THAT(office.said(), ElementsAre("此資料不在檔內"));
        fill(form, item, "O'K");
        type(form, "\n");
        EXPECT_THAT(office.said(), IsEmpty());
    });
}

TEST_F(ServerForms, AKeyFieldThatTheServerCannotAnswerSaysSoAndKeepsTheCode) {
    office.with("range", [&](Form& form) {
        // Renamed only once the form is open, because opening it already asks outp for the ends of
        // the range.
        server.run("alter table outp rename to gone");
        fill(form, item, "A1");
        type(form, "\n");
        EXPECT_THAT(office.said(), ElementsAre("無法連接資料通道,請重新執行"));
        EXPECT_TRUE(hasFocus(form, "item"));
        EXPECT_EQ(form.get(item), Text("A1"));
    });
}

TEST_F(ServerForms, RangesStartAtTheServersLeastAndGreatestCodes) {
    office.with("range", [&](Form& form) {
        EXPECT_EQ(form.get(codes.from), Text());
        EXPECT_EQ(form.get(codes.to), Text());
    });
    // Opened a second time below, since the ends are fetched as the form opens. The keys are added
    // out of order, so least and greatest differ from first and last added.
    addHeads({"K2", "A'1", "Z3"});
    office.with("range", [&](Form& form) {
        EXPECT_EQ(form.get(codes.from), Text("A'1"));
        EXPECT_EQ(form.get(codes.to), Text("Z3"));
    });
}

TEST_F(ServerForms, TheListSaveCommitsOnTheListsOwnConnection) {
    const int shared = office.app._xconnectionid = getcnt(office.app, server.settings().server, server.name());
    // The second call gives a further connection to the same database, with a higher number than
    // the shared one.
    const int own = getcnt(office.app, server.settings().server, server.name());
    ASSERT_GT(own, shared);
    RemoteView list(*office.app.connections.find(own), opitem, tradeno, [] { return Text("L"); });
    list.requery();
    // The row without a code is the one that the predicate given to saveServerList picks out. It
    // is dropped, so three rows appended become two saved and two in the list.
    for (const char* code : {"a", "", "b"}) {
        list.append();
        list.edit(
            [&](Row& row) { row.set(tradeno, Text("L")).set(lineNo, list.count()).set(item, Text(code)).set(qty, 1); });
    }
    FormState state = FormState::Edit;
    // A transaction left open on the shared connection would hold these rows back from the witness.
    saveServerList(office.app, state, list, own, [](const Row& row) { return row[item].empty(); });
    EXPECT_THAT(office.said(), ElementsAre("存檔完畢!"));
    EXPECT_EQ(state, FormState::Browse);
    // The save works on the connection it is given and must leave the program's current connection
    // number as it was.
    EXPECT_EQ(office.app._xconnectionid, shared);
    EXPECT_EQ(count("select count(*) from opitem where tradeno = 'L'"), 2);
    EXPECT_EQ(list.count(), 2);

    list.append();
    // Row "a" already holds the key L, 1, so the primary key refuses this one and the two stored
    // rows stay.
    list.edit([&](Row& row) { row.set(tradeno, Text("L")).set(lineNo, 1).set(item, Text("dup")).set(qty, 1); });
    saveServerList(office.app, state, list, own, [](const Row& row) { return row[item].empty(); });
    EXPECT_THAT(office.said(), ElementsAre("存檔不成功!請重存!"));
    EXPECT_EQ(count("select count(*) from opitem where tradeno = 'L'"), 2);
}

} // namespace
} // namespace revoz
