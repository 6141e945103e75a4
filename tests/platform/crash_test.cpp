// Something goes wrong at the nth call to the disk, for every n: the data must stay wholly old or wholly new.
#include "platform/ledger.h"
#include "support/faulty_disk.h"
#include "support/processes.h"

#include <set>

namespace revoz {
namespace {

using Fault = FaultyDisk::Fault;
using Work = std::function<void(Ledger&)>;

enum Outcome { succeeded = 1, failed = 2, neverStruck = 4 };

void saveDocument(Ledger& data) {
    data.write([](Transaction& db) {
        db.append(head, aHead("D3", "新單", 70, {2025, 3, 1}).set(head.remarksinfull, QString(100, u'備')));
        db.update(head, db.find(head.code, "D1")->id(),
                  [](Row& row) { row.set(head.code, "D9").set(head.remarksinfull, "改過"); });
        db.remove(line, db.find(line.code, "D1")->id());
        db.append(line, aLine("D3", 1, 70));
        db.update(balance, db.find(balance.code, "A")->id(),
                  [](Row& row) { row.set(balance.cash, row[balance.cash] + 70); });
    });
}

void recover(Ledger& data) {
    data.find(head.code, "D1");
}

class Crash : public testing::TestWithParam<Fault> {
protected:
    Crash() {
        Ledger data(folder.path());
        data.createMissing();
        data.add(head, {aHead("D0"), aHead("D1", "舊單", 30).set(head.remarksinfull, "舊備註"),
                        aHead("D2").set(head.remarksinfull, "留著")});
        data.add(line, {aLine("D1", 1, 10), aLine("D1", 2, 20)});
        data.add(balance, {balance.blankRow().set(balance.code, "A").set(balance.cash, 30)});
        data.remove("D0");
        start = imageOf(folder.path());
        before = contents();
    }

    /// As the next workstation finds it.
    std::string contents() {
        const FaultyDisk quick; // it does not wait for syncs
        return Ledger(folder.path()).contents();
    }

    /// Runs the work on the image with the fault at the nth call. Returns its Outcome, or Child::killed.
    int attempt(const FolderImage& image, int nth, const Work& work) {
        restore(image, folder.path());
        const auto run = [&] {
            FaultyDisk disk(GetParam(), nth);
            Ledger data(folder.path());
            const int outcome = errorOf([&] { work(data); }).empty() ? succeeded : failed;
            return disk.struck() ? outcome : outcome | neverStruck;
        };
        return dies() ? Child(run).wait() : run();
    }

    /// Returns the different states in which the files were left.
    std::set<FolderImage> tryEveryCall(const Work& work) {
        restore(start, folder.path());
        {
            Ledger data(folder.path());
            work(data);
        }
        after = contents();
        std::set<FolderImage> wrecks;
        for (int nth = 1, outcome = 0; outcome == Child::killed || !(outcome & neverStruck); ++nth) {
            outcome = attempt(start, nth, work);
            wrecks.insert(imageOf(folder.path()));
            const std::string found = contents();
            if (outcome == Child::killed)
                EXPECT_THAT(found, testing::AnyOf(before, after)) << "call " << nth;
            else
                EXPECT_EQ(found, outcome & succeeded ? after : before) << "call " << nth;
            if (HasFailure())
                break;
        }
        return wrecks;
    }

    /// All calls of a recovery; but a process that dies in a run of calls that only look leaves the same files
    /// wherever in the run it dies, so the first of them stands for all.
    std::vector<int> callsWorthStriking(const FolderImage& wreck) {
        static const std::set<std::string_view> looking{"read", "size", "kindOf", "list", "lock"};
        restore(wreck, folder.path());
        std::vector<int> calls;
        bool justLooked = false;
        FaultyDisk disk;
        disk.before = [&](std::string_view call, const Path&) {
            if (!std::exchange(justLooked, looking.contains(call)) || !justLooked || !dies())
                calls.push_back(disk.calls() + 1);
        };
        Ledger data(folder.path());
        recover(data);
        return calls;
    }

    static bool dies() { return GetParam() == Fault::Kill || GetParam() == Fault::PowerCut; }

    /// Whatever the first reader would have made of a wreck, a later one makes of it too.
    void tryEveryCallOfRecovery(const std::set<FolderImage>& wrecks) {
        for (const FolderImage& wreck : wrecks) {
            restore(wreck, folder.path());
            const std::string recovered = contents();
            if (imageOf(folder.path()) == wreck)
                continue; // there was nothing to recover
            for (const int nth : callsWorthStriking(wreck)) {
                attempt(wreck, nth, recover);
                ASSERT_EQ(contents(), recovered) << "call " << nth << " of the recovery";
            }
        }
    }

    TempFolder folder;
    FolderImage start;
    std::string before, after;
};

TEST_P(Crash, InACommitAndInItsRecovery) {
    const auto wrecks = tryEveryCall(saveDocument);
    EXPECT_NE(before, after);
    EXPECT_THAT(before + after, testing::Not(HasSubstr("wrong tag")));
    tryEveryCallOfRecovery(wrecks);
}

TEST_P(Crash, InAPackAndInItsRecovery) {
    const auto wrecks = tryEveryCall([](Ledger& data) { data.pack(head); });
    EXPECT_EQ(before, after);
    tryEveryCallOfRecovery(wrecks);
}

TEST_P(Crash, InAZap) {
    tryEveryCall([](Ledger& data) { data.zap(head, {aHead("Z").set(head.remarksinfull, "唯一")}); });
    EXPECT_NE(before, after);
}

std::string nameOf(const testing::TestParamInfo<Fault>& test) {
    return std::array{"None", "FailOnce", "DiskFull", "Kill", "PowerCut"}[int(test.param)];
}

INSTANTIATE_TEST_SUITE_P(Faults, Crash, testing::Values(Fault::FailOnce, Fault::DiskFull, Fault::Kill, Fault::PowerCut),
                         nameOf);

using Durability = Crash;

TEST_F(Durability, ASaveThatWasReportedSurvivesAPowerCut) {
    Ledger witness(folder.path());
    saveDocument(witness);
    after = contents();
    for (int luck = 0; luck < 20; ++luck) {
        restore(start, folder.path());
        Child([&]() -> int {
            FaultyDisk disk(Fault::PowerCut, 1'000'000, luck);
            Ledger data(folder.path());
            saveDocument(data);
            disk.cutPower();
        }).wait();
        EXPECT_EQ(contents(), after);
    }
}

TEST_F(Durability, APowerCutAtAnySyncLeavesNoPartOfASave) {
    // Just before a sync the most is at stake, so each is tried with many different losses.
    std::vector<int> syncs;
    {
        FaultyDisk disk;
        disk.before = [&](std::string_view call, const Path&) {
            if (call.starts_with("sync"))
                syncs.push_back(disk.calls() + 1);
        };
        Ledger data(folder.path());
        saveDocument(data);
    }
    after = contents();
    for (const int nth : syncs) {
        for (int luck = 0; luck < 16; ++luck) {
            restore(start, folder.path());
            Child([&] {
                const FaultyDisk disk(Fault::PowerCut, nth, luck);
                Ledger data(folder.path());
                saveDocument(data);
                return 0;
            }).wait();
            ASSERT_THAT(contents(), testing::AnyOf(before, after)) << "call " << nth;
        }
    }
}

TEST_F(Durability, AWriteErrorAfterTheCommitIsAWarningAndTheSameStationGoesOn) {
    Ledger data(folder.path());
    const DataUse use = data.enter();
    int warnings = 0;
    data.onWarning = [&](const FileError&) { ++warnings; };
    {
        FaultyDisk disk;
        disk.before = [](std::string_view call, const Path& path) {
            if (call == "write" && path.filename() == "LINE.DBF")
                throw FileError(path, "磁碟錯誤");
        };
        saveDocument(data);
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(data.find(line.code, "D3").value()[line.amount], 70);
}

} // namespace
} // namespace revoz
