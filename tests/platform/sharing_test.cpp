// Several workstations on one folder.
#include "platform/ledger.h"
#include "platform/os/waiting.h"
#include "support/faulty_disk.h"
#include "support/processes.h"

#include <thread>

namespace revoz {
namespace {

using namespace std::chrono_literals;
using Sharing = LedgerTest;

TEST_F(Sharing, FourProcessesLoseNoAdditionAndNeverSeeHalfACommit) {
    data.add(balance, {balance.blankRow().set(balance.code, "A")});
    const auto results = inProcesses(4, [&](int station) {
        // One of them pauses each time just after the container has committed.
        FaultyDisk disk;
        // The pause falls between the container's commit and the write of the table, which widens
        // the moment when the two disagree and gives the other stations time to look.
        disk.before = [station](std::string_view call, const Path& path) {
            if (station == 0 && call == "write" && path.filename() == "BALANCE.DBF")
                std::this_thread::sleep_for(1ms);
        };
        Ledger own(folder.path());
        const DataUse use = own.enter();
        int torn = 0;
        for (int i = 0; i < 250; ++i) {
            // Each transaction appends one line and raises cash by one, so after any whole commit
            // cash equals the number of lines. A reader that finds them different has seen half a
            // commit.
            own.write([](Transaction& db) {
                db.append(line, aLine("A", 1, 1));
                db.update(balance, db.find(balance.code, "A")->id(),
                          [](Row& row) { row.set(balance.cash, row[balance.cash] + 1); });
            });
            torn |= own.read([](Reader& db) {
                return (*db.find(balance.code, "A"))[balance.cash] != db.all(line).toVector().size();
            });
        }
        return torn;
    });
    EXPECT_THAT(results, ElementsAre(0, 0, 0, 0));
    // 4 stations times 250 rounds make 1000; a smaller sum would mean that two stations read the
    // same cash and one addition was lost.
    EXPECT_EQ(data.all(balance).at(0)[balance.cash], 1000);
    EXPECT_THAT(data.contents(), testing::Not(HasSubstr("wrong tag")));
}

TEST_F(Sharing, ASaveGivenUpAfterItsChangesLeavesNoneOfThemToTheNextSave) {
    // With the files kept open, the next save goes on from what the rollback of the one given up left in the
    // container's cache: on a share, only as much as the client then said its journal held.
    const DataUse use = data.enter();
    data.add(line, {aLine("0", 1)});
    // Each round starts with one row coded i - 1. The abandoned save appends X and removes that
    // row, then the good save renames it to i, so a leftover of the first would break the find or
    // show in the final contents.
    for (int i = 1; i <= 60; ++i) {
        const QString before = QString::number(i - 1), now = QString::number(i);
        EXPECT_THROW(data.write([&](Transaction& db) {
            db.append(line, aLine("X" + now, 1));
            db.remove(line, db.find(line.code, before)->id());
            throw std::runtime_error("given up");
        }),
                     std::runtime_error);
        data.write([&](Transaction& db) {
            db.update(line, db.find(line.code, before)->id(), [&](Row& row) { row.set(line.code, now); });
        });
    }
    EXPECT_EQ(data.contents(), "60|1|0|\n");
}

TEST_F(Sharing, OfThoseThatTestThenAppendOneKeyOneSucceeds) {
    const auto added = inProcesses(4, [&](int) {
        Ledger own(folder.path());
        int count = 0;
        for (int key = 0; key < 30; ++key) {
            count += own.write([&](Transaction& db) {
                // Test and append share one transaction, so no other station can add the key
                // between them. The append runs only if the key is missing, and its result counts
                // as one.
                return !db.find(head.code, QString::number(key)) && db.append(head, aHead(QString::number(key)));
            });
        }
        return count;
    });
    // How the 30 keys are spread over the stations is left to chance; only the sum is certain.
    EXPECT_EQ(added[0] + added[1] + added[2] + added[3], 30);
    EXPECT_EQ(data.all(head).size(), 30u);
}

TEST_F(Sharing, ExclusiveUseIsRefusedWhileAnybodyIsIn) {
    EXPECT_FALSE(data.anyoneInside());
    DataUse use = elsewhere.open(head);
    EXPECT_TRUE(data.anyoneInside());
    EXPECT_THROW(data.takeOver(), FileInUse);
    // Its own shared use of head stands in the way too, not only that of others.
    EXPECT_THROW(elsewhere.takeOver(), FileInUse);
    EXPECT_THROW(elsewhere.open(head, LockKind::Exclusive), FileInUse);
    EXPECT_THROW(data.pack(head), FileInUse);
    // Packing needs only the one table to itself, and nobody has line open.
    EXPECT_NO_THROW(data.pack(line));

    // The old use must be let go first. In a direct assignment the right side would be evaluated
    // while the shared use was still held, and the exclusive one would be refused.
    use = nullptr;
    use = data.open(head, LockKind::Exclusive);
    EXPECT_THROW(elsewhere.open(head), FileInUse);
    EXPECT_THROW(elsewhere.add(head, {aHead("A")}), FileInUse);
    EXPECT_NO_THROW(data.add(head, {aHead("A")}));

    use = nullptr;
    // Taking over covers the whole ledger, so even reading a table that nobody opened is refused
    // elsewhere.
    use = data.takeOver();
    EXPECT_THROW(elsewhere.all(line), FileInUse);
}

TEST_F(Sharing, ALockedRowIsSavedOnlyByItsHolder) {
    data.add(head, {aHead("A"), aHead("B")});
    const auto rename = [](Row& row) { row.set(head.name, row[head.name] + "x"); };
    // The returned use is the lock itself: it lasts as long as the object, and an empty one means
    // refusal.
    DataUse lock = data.tryLock(head, 1);
    EXPECT_FALSE(elsewhere.tryLock(head, 1));
    // The whole table cannot be locked while another ledger holds one of its rows.
    EXPECT_FALSE(elsewhere.tryLock(head));
    EXPECT_THROW(elsewhere.change("A", rename), FileInUse);
    elsewhere.change("B", rename);
    data.change("A", rename);

    // As with exclusive use, the row's lock is dropped before the table's is asked for. The
    // table's lock also keeps others from appending.
    lock = nullptr;
    lock = data.tryLock(head);
    EXPECT_THROW(elsewhere.add(head, {aHead("C")}), FileInUse);
    EXPECT_EQ(data.contents(), "A|x||0|F||\nB|x||0|F||\n");
}

TEST_F(Sharing, AWaiterKeepsPaintingAndGetsTheLockWhenItsHolderDies) {
    const Path signal = folder / "holding";
    Child holder([&] {
        Ledger own(folder.path());
        const DataUse row = own.tryLock(head, 1), table = own.open(line, LockKind::Exclusive);
        own.write([&](Transaction& db) {
            db.append(head, aHead("LOST"));
            // Written from inside the transaction, so once the file exists the child surely holds
            // its row, its table and an uncommitted append.
            replaceFile(signal, "");
            std::this_thread::sleep_for(1h);
        });
        return 0;
    });
    ASSERT_TRUE(waitUntil([&] { return isFile(signal); }, 60s));
    int paints = 0;
    // Runs while data waits for the child. Killing it only at the second call shows that painting
    // goes on during the wait and not just once at its start.
    setPaintHook([&] {
        EXPECT_TRUE(data.busy());
        if (++paints == 2)
            holder.kill();
    });
    // The read waits instead of failing, and LOST is absent because its transaction never
    // committed.
    EXPECT_THAT(data.all(head), IsEmpty());
    // The hook refers to locals of this test and has to be cleared before they go.
    setPaintHook({});
    EXPECT_GE(paints, 2);
    EXPECT_FALSE(data.anyoneInside());
    EXPECT_TRUE(data.tryLock(head, 1));
}

TEST_F(Sharing, AStationThatHasFilesOpenSeesATableThatWasReplaced) {
    data.add(head, {aHead("OLD")});
    const DataUse use = elsewhere.enter();
    const RowId old = elsewhere.all(head).at(0).id();
    data.zap(head, {aHead("NEW")});
    EXPECT_TRUE(elsewhere.find(head.code, "NEW"));
    // The id was taken before the table was replaced, so it must lead to a conflict and not to
    // whichever row now has that place.
    EXPECT_THROW(elsewhere.write([&](Transaction& db) { db.remove(head, old); }), Conflict);
}

TEST_F(Sharing, ACopyOfTheFolderHeldStillIsWhole) {
    Child writer([&] {
        const FaultyDisk quick;
        Ledger own(folder.path());
        for (;; std::this_thread::sleep_for(1ms)) {
            own.write([](Transaction& db) {
                db.append(head, aHead("A"));
                db.append(line, aLine("A", 1));
            });
        }
        return 0;
    });
    for (int i = 0; i < 10; ++i) {
        const TempFolder copy;
        // Waits for fresh progress before each copy: more than 0 rows for the first, more than 27
        // for the tenth. The copies thus catch the writer at different points.
        waitUntil([&] { return int(data.all(head).size()) > 3 * i; }, 60s);
        data.holdStill([&] { restore(imageOf(folder.path()), copy.path()); });
        Ledger backup(copy.path());
        // Each transaction adds one row to both tables, so unequal sizes would mean that the copy
        // cut through one.
        EXPECT_EQ(backup.all(head).size(), backup.all(line).size());
    }
}

} // namespace
} // namespace revoz
