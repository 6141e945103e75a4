// Something goes wrong at the nth call to the disk, for every n: the data must stay wholly old or wholly new.
//
// On the share test bed the work that goes wrong is a workstation of the second client, and the next workstation,
// which reads and repairs what it left, one of the first. There each call costs a trip to the server, so the calls are
// struck where they lead to a different outcome (`stepsOnShare`), and a recovery by a dying process once for each
// course it can take; a local disk strikes every call of every recovery.
#include "platform/ledger.h"
#include "support/faulty_disk.h"
#include "support/processes.h"

#include <set>

namespace revoz {
namespace {

using Fault = FaultyDisk::Fault;
using Work = std::function<void(Ledger&)>;

enum Outcome { succeeded = 1, failed = 2, neverStruck = 4 };

const bool onShare = shareMounts().has_value();

/// The calls that a piece of work makes of the disk, such as "write", when nothing goes wrong.
struct Calls {
    std::vector<std::string> kinds;
    std::string course; // each call and the file it is made on
};

bool looks(std::string_view call) {
    static const std::set<std::string_view> looking{"read", "size", "kindOf", "list", "lock"};
    return looking.contains(call);
}

/// The steps of a piece of work: of all n, those where it can end otherwise than at some other n.
/// - A process that dies in a call leaves the files as the call before left them, and half of a write. It is struck
///   after each change of a name, sync or growth, and at the first of each run of writes: the torn writes inside a
///   run are what a local disk tries, and the share adds nothing to them.
/// - A full disk refuses only what grows, so striking it at n is striking it at the next write, reserve or open.
/// - A failure in a run of calls that only look leaves the files as it found them whichever of them fails, and goes
///   the same way back, so the first of the run stands for it.
/// Past the last call every n counts, so that the run with nothing struck ends the search.
std::vector<int> stepsOnShare(const std::vector<std::string>& calls, Fault fault) {
    std::vector<int> steps;
    for (std::size_t at = 0; at < calls.size(); ++at) {
        const std::string_view call = calls[at], before = at ? std::string_view(calls[at - 1]) : "";
        const bool step = fault == Fault::DiskFull   ? call == "write" || call == "reserve" || call == "open"
                          : fault == Fault::FailOnce ? !looks(call) || !looks(before)
                                                     : at == 0 || (call == "write" && before != "write") ||
                                                           (!looks(before) && before != "write");
        if (step)
            steps.push_back(int(at) + 1);
    }
    return steps;
}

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
            Ledger data(throughSecondMount(folder.path()));
            const std::string error = errorOf([&] { work(data); });
            if (!disk.struck() && !error.empty())
                std::fprintf(stderr, "with nothing struck: %s\n", error.c_str());
            const int outcome = error.empty() ? succeeded : failed;
            return disk.struck() ? outcome : outcome | neverStruck;
        };
        return dies() || onShare ? Child(run).wait() : run();
    }

    Calls callsOf(const FolderImage& image, const Work& work) {
        restore(image, folder.path());
        Calls calls;
        FaultyDisk disk;
        disk.before = [&](std::string_view call, const Path& path) {
            calls.kinds.emplace_back(call);
            calls.course += std::string(call) + ' ' + path.lexically_relative(folder.path()).string() + '\n';
        };
        Ledger data(folder.path());
        work(data);
        return calls;
    }

    /// Returns the different states in which the files were left.
    std::set<FolderImage> tryEveryCall(const Work& work) {
        restore(start, folder.path());
        {
            Ledger data(folder.path());
            work(data);
        }
        after = contents();
        const std::vector<std::string> calls = onShare ? callsOf(start, work).kinds : std::vector<std::string>{};
        const std::vector<int> steps = stepsOnShare(calls, GetParam());
        std::set<FolderImage> wrecks;
        for (int nth = 1, outcome = 0; outcome == Child::killed || !(outcome & neverStruck); ++nth) {
            if (nth <= int(calls.size()) && !std::ranges::binary_search(steps, nth))
                continue;
            outcome = attempt(start, nth, work);
            wrecks.insert(imageOf(folder.path()));
            const std::string found = contents();
            if (outcome == Child::killed)
                EXPECT_THAT(found, testing::AnyOf(before, after)) << "call " << nth;
            else
                EXPECT_EQ(found, outcome & succeeded ? after : before) << "call " << nth;
            EXPECT_TRUE(outcome == Child::killed || !(outcome & neverStruck) || outcome & succeeded)
                << "nothing went wrong, and yet the work failed";
            if (HasFailure())
                break;
        }
        return wrecks;
    }

    /// All calls of a recovery; but a process that dies in a run of calls that only look leaves the same files
    /// wherever in the run it dies, so the first of them stands for all.
    std::vector<int> callsWorthStriking(const std::vector<std::string>& calls) {
        if (onShare)
            return stepsOnShare(calls, GetParam());
        std::vector<int> worth;
        for (std::size_t at = 0; at < calls.size(); ++at) {
            if (!dies() || !looks(calls[at]) || at == 0 || !looks(calls[at - 1]))
                worth.push_back(int(at) + 1);
        }
        return worth;
    }

    static bool dies() { return GetParam() == Fault::Kill || GetParam() == Fault::PowerCut; }

    /// Whatever the first reader would have made of a wreck, a later one makes of it too. On a share, where each wreck
    /// is recovered by the other client anyway, recoveries are struck only by a process that dies: one that fails
    /// a call lives on and lets go of the lock as it would on any disk.
    void tryEveryCallOfRecovery(const std::set<FolderImage>& wrecks) {
        if (onShare && !dies())
            return;
        std::set<std::string> courses;
        for (const FolderImage& wreck : wrecks) {
            restore(wreck, folder.path());
            const std::string recovered = contents();
            if (imageOf(folder.path()) == wreck)
                continue; // there was nothing to recover
            const Calls calls = callsOf(wreck, recover);
            if (onShare && !courses.insert(calls.course).second)
                continue; // it goes the way of one tried already
            for (const int nth : callsWorthStriking(calls.kinds)) {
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
