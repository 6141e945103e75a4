// Four workstations add, edit, re-account and delete the same few bank documents at once, and are killed at random.
// Afterwards every balance agrees with the stored lines, every head is as the last acknowledged save on it left it,
// and each line as the last save that changed it.
#include "bank/rules/documents.h"
#include "framework/rules/record_logic.h"
#include "shell/rules/balances.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QFile>

#include <random>
#include <set>
#include <thread>

namespace revoz {
namespace {

using namespace std::chrono_literals;

constexpr int stations = 4, operationsEach = 250, documentCount = 6, kills = 8;
const Text codes[] = {"A1", "A2", "A3", "", "NONE"};

/// The witness of the commit order: a counter, in a table of the same database, that each of the test's transactions
/// moves on and stamps into what it saves. The head's remark holds it with the number of lines; each line's summary
/// holds it with the line's place.
const TextField& clock = tbank.bankname;

int tick(Transaction& db) {
    const Row row = db.all(tbank).toVector().at(0);
    const int now = row[clock].str().toInt() + 1;
    db.update(tbank, row.id(), [&](Row& stored) { stored.set(clock, Text(QString::number(now))); });
    return now;
}

Decimal someAmount(std::mt19937& random) {
    const int cents = int(random() % 200'000) - 20'000;
    return cents > 0 ? Decimal(cents) / 100 : Decimal();
}

Row someLine(std::mt19937& random) {
    Row line = bkioitem.blankRow();
    if (random() % 6 == 0)
        return line;                               // typed into nothing: it is dropped
    line.set(bkioitem.line_no, int(random() % 3)); // zeros and twins, to be renumbered
    line.set(bkioitem.pricea, someAmount(random)).set(bkioitem.priceb, someAmount(random));
    return line.set(bkioitem.datadate, Office::today + int(random() % 30));
}

/// What one operation does to the document as it was shown.
enum class Kind { Add, Edit, Account, Delete };

struct Operation {
    Kind kind;
    BankDocument document;
};

Operation choose(std::mt19937& random, const std::optional<BankDocument>& shown, const Text& number) {
    if (!shown) {
        BankDocument fresh{bankio.blankRow().set(bankio.tradeno, number).set(bankio.accno, codes[random() % 5]), {}};
        for (int n = int(random() % 5); n > 0; --n)
            fresh.lines.push_back(someLine(random));
        return {Kind::Add, fresh};
    }
    BankDocument document = *shown;
    const int choice = int(random() % 10);
    if (choice < 2)
        return {Kind::Delete, document};
    if (choice < 4) {
        document.head.set(bankio.accno, codes[random() % 5]);
        return {Kind::Account, document};
    }
    std::vector<Row>& lines = document.lines;
    if (!lines.empty() && random() % 2)
        lines.erase(lines.begin() + int(random() % lines.size()));
    if (!lines.empty())
        lines[random() % lines.size()].set(bkioitem.pricea, someAmount(random));
    if (random() % 2)
        lines.push_back(someLine(random));
    return {Kind::Edit, document};
}

/// Stamps the witness into what is saved.
void stamp(BankDocument& document, int now) {
    int kept = 0;
    for (Row& line : document.lines) {
        if (!isBlankBankLine(line))
            line.set(bkioitem.bkmemo, Text(QString("%1-%2").arg(now).arg(++kept)));
    }
    document.head.set(bankio.rem, Text(QString("%1 %2").arg(now).arg(kept)));
}

std::optional<BankDocument> shownIn(Reader& db, const Text& number) {
    const std::optional<Row> head = db.find(bankio.tradeno, number);
    if (!head)
        return std::nullopt;
    return BankDocument::asRead(*head, db.matching(bkioitem.tradeno, number).toVector());
}

/// One workstation. Each acknowledged operation is written to its log as "tick number kind".
int workstation(Office& model, const QString& logPath, unsigned seed, int operations) {
    Context context(model.app.folder, allDatabases(), model.dialogs, model.desktop);
    std::mt19937 random(seed);
    QFile log(logPath);
    if (!log.open(QIODevice::Append))
        return Child::threw;
    for (int i = 0; i < operations; ++i) {
        const Text number = Text(QString("D%1").arg(random() % documentCount));
        const std::optional<BankDocument> shown = context.data.read([&](Reader& db) { return shownIn(db, number); });
        Operation operation = choose(random, shown, number);
        if (random() % 4 == 0)
            std::this_thread::sleep_for(1ms); // the clerk types, and others save meanwhile
        try {
            const int now = context.data.write([&](Transaction& db) {
                const int now = tick(db);
                if (operation.kind == Kind::Delete) {
                    deleteBankDocument(db, operation.document.head.id());
                } else {
                    BankDocument stamped = operation.document;
                    stamp(stamped, now);
                    saveBankDocument(db, context, stamped);
                }
                return now;
            });
            log.write(QString("%1 %2 %3\n").arg(now).arg(number.str()).arg(int(operation.kind)).toUtf8());
            log.flush();
        } catch (const DuplicateKey&) {
        } catch (const Conflict&) {
        }
    }
    return 0;
}

struct Acknowledged {
    int tick;
    Kind kind;
};

TEST(Balances, FourWorkstationsKilledAtRandomMoveEachBalanceByItsLines) {
    Office model;
    std::vector<Row> accounts;
    for (const char* code : {"A1", "A2", "A3", "A1"}) // the second A1 is never posted to
        accounts.push_back(account.blankRow().set(account.accno, code).set(account.cash, 0));
    model.add(account, accounts);
    model.add(tbank, {tbank.blankRow().set(clock, "0")});

    const TempFolder logs;
    const auto logOf = [&](int station) { return QString::fromStdString((logs / std::to_string(station)).string()); };
    const auto loggedBy = [&](int station) {
        QFile file(logOf(station));
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    };
    std::vector<std::unique_ptr<Child>> children(stations);
    const auto start = [&](int station, unsigned seed) {
        const int left = std::max(0, operationsEach - loggedBy(station));
        children[station] = std::make_unique<Child>(
            [&, station, seed, left] { return workstation(model, logOf(station), seed, left); });
    };
    for (int station = 0; station < stations; ++station)
        start(station, unsigned(station));
    std::mt19937 random(2026);
    for (int kill = 0; kill < kills; ++kill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 400));
        const int station = int(random() % stations);
        children[station]->kill();
        start(station, unsigned(stations + kill));
    }
    for (auto& child : children)
        EXPECT_NE(child->wait(), Child::threw);

    // What the logs acknowledge.
    std::map<Text, Acknowledged> lastOf;
    std::set<int> acknowledged;
    std::map<Kind, int> kinds;
    for (int station = 0; station < stations; ++station) {
        QFile file(logOf(station));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& entry : file.readAll().split('\n')) {
            const QList<QByteArray> parts = entry.split(' ');
            if (parts.size() != 3)
                continue;
            const int now = parts[0].toInt();
            acknowledged.insert(now);
            ++kinds[Kind(parts[2].toInt())];
            Acknowledged& last = lastOf[Text(QString(parts[1]))];
            if (now > last.tick)
                last = {now, Kind(parts[2].toInt())};
        }
    }
    EXPECT_GT(acknowledged.size(), 700u);
    for (const Kind kind : {Kind::Add, Kind::Edit, Kind::Account, Kind::Delete})
        EXPECT_GT(kinds[kind], 50) << int(kind);
    const int finalTick = model.all(clock).at(0).str().toInt();
    const auto unacknowledgedAfter = [&](int tick) {
        for (int now = tick + 1; now <= finalTick; ++now) {
            if (!acknowledged.contains(now))
                return true;
        }
        return false;
    };

    // Heads: each number once, each as the last save on it left it.
    std::map<Text, int> heads;
    for (const Row& head : model.all(bankio)) {
        EXPECT_FALSE(heads.contains(head[bankio.tradeno])) << head[bankio.tradeno].str().toStdString();
        const QStringList witness = head[bankio.rem].str().split(' ');
        heads[head[bankio.tradeno]] = witness[0].toInt();
        const auto lines = model.app.data.read(
            [&](Reader& db) { return db.matching(bkioitem.tradeno, head[bankio.tradeno]).toVector(); });
        // The last save's lines carry its tick; the others were saved earlier, elsewhere, and stay.
        int stampedLast = 0;
        std::set<Decimal> numbers;
        for (const Row& line : lines) {
            const int stamped = line[bkioitem.bkmemo].str().split('-').at(0).toInt();
            EXPECT_LE(stamped, witness[0].toInt());
            stampedLast += stamped == witness[0].toInt();
            EXPECT_EQ(line[bkioitem.accno], head[bankio.accno]);
            EXPECT_TRUE(numbers.insert(line[bkioitem.line_no]).second);
        }
        EXPECT_EQ(stampedLast, witness[1].toInt());
    }
    for (const auto& [number, last] : lastOf) {
        SCOPED_TRACE(number.str().toStdString());
        const auto head = heads.find(number);
        if (head == heads.end()) {
            EXPECT_TRUE(last.kind == Kind::Delete || unacknowledgedAfter(last.tick));
            continue;
        }
        if (last.kind == Kind::Delete) {
            EXPECT_GT(head->second, last.tick);
        }
        EXPECT_GE(head->second, last.tick);
        EXPECT_TRUE(head->second == last.tick || !acknowledged.contains(head->second));
    }

    // Lines: none without its head, and the balances are their sums, on the first account of each code.
    std::map<Text, Decimal> sums;
    for (const Row& line : model.all(bkioitem)) {
        EXPECT_TRUE(heads.contains(line[bkioitem.tradeno]));
        sums[line[bkioitem.accno]] += line[bkioitem.pricea] - line[bkioitem.priceb];
    }
    const std::vector<Row> before = model.all(account);
    ASSERT_EQ(before.size(), 4u);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(before[n][account.cash], sums[before[n][account.accno]]) << n;
    EXPECT_EQ(before[3][account.cash], 0);

    rebuildBalances(model.app.data, [](const Text&) {});
    const std::vector<Row> after = model.all(account);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(after[n].sameAs(before[n])) << n;
}

TEST(Balances, TheAccountFormNeverWritesBackABalanceThatADocumentMovedMeanwhile) {
    Office office;
    office.add(account, {account.blankRow().set(account.accno, "A1").set(account.cash, 100)});
    const auto deposit = [&](const Text& number) {
        office.app.data.write([&](Transaction& db) {
            saveBankDocument(db, office.app,
                             {bankio.blankRow().set(bankio.tradeno, number).set(bankio.accno, "A1"),
                              {bkioitem.blankRow().set(bkioitem.pricea, 50)}});
        });
    };
    office.with("account", [&](Form& form) {
        alt(form, 'E');
        fill(form, account.contact, "王先生");
        deposit("D1");
        press(form, Qt::Key_F3);
        EXPECT_EQ(office.all(account.cash), std::vector<Decimal>{150});

        alt(form, 'E');
        fill(form, account.cash, "999");
        press(form, Qt::Key_F3);
        deposit("D2");
    });
    EXPECT_EQ(office.all(account.cash), std::vector<Decimal>{1049}); // a typed balance survives, and moves on
}

} // namespace
} // namespace revoz
