// Each pass is killed, or meets a failing disk, all along its way. Data and backup are then wholly old or wholly new.
#include "maintenance/folders.h"
#include "maintenance/rules/backup.h"
#include "maintenance/rules/structure_update.h"
#include "support/faulty_disk.h"
#include "support/processes.h"

namespace revoz {
namespace {

using Fault = FaultyDisk::Fault;

/// The backup is one pair behind the data.
const std::string older = "許A/A", newer = "許A許B/A/B";

// The last two fields are what pairsIn must read from the data and from the backup once the pass
// has reported success.
struct Pass {
    const char* name;
    std::function<void(Context&)> run;
    std::string dataAfter, backupAfter;
};

// Source first, target second. The Restore pass hands over the same two folders the other way
// round.
FolderPair towardsBackup(const Context& context) {
    return {context.data.path(), context.resolve("bak")};
}

// Every pass starts with newer data and an older backup. UpdateFromFolder and Restore therefore
// take the data back to older, Pack changes neither side, and the other three bring the backup up
// to newer.
const Pass passes[] = {
    {"UpdateInPlace", [](Context& context) { updateStructure(context, {.source = "BAK\\"}); }, newer, newer},
    {"UpdateFromFolder", [](Context& context) { updateStructure(context, {.source = "..\\bak\\"}); }, older, older},
    {"Pack",
     [](Context& context) {
         packTables(context.data, {{&ctm, &checkin}});
     },
     newer, older},
    {"Backup", [](Context& context) { backUp(context, towardsBackup(context)); }, newer, newer},
    {"Restore",
     [](Context& context) {
         restore(context, {context.resolve("bak"), context.data.path()});
     },
     older, older},
    {"Weekday", [](Context& context) { backUpInstallation(context, context.resolve("6"), [](int) {}); }, newer, newer},
};

class Interruption : public testing::TestWithParam<std::tuple<Pass, Fault>> {
protected:
    // The order makes the starting state: both backups, bak and 6, are taken while only pair A
    // exists, and B is added afterwards.
    Interruption() {
        addPair(model.app.data, "A");
        backUp(model.app, towardsBackup(model.app));
        removeTree(model.app.folder / "rpt");
        makeFolders(model.app.folder / "rpt");
        backUpInstallation(model.app, model.app.folder / "6", [](int) {});
        addPair(model.app.data, "B");
    }

    /// Runs the pass in a copy of the model; true when it reported success.
    bool runIn(const Path& folder) {
        // The context is built on the copied folder, so a broken pass leaves the model intact for
        // the next round.
        Context context(folder, allDatabases(), model.dialogs, model.desktop);
        return context.attempt([&] { pass.run(context); });
    }

    void copyModel(const TempFolder& to) {
        std::filesystem::copy(model.app.folder, to.path(), std::filesystem::copy_options::recursive);
    }

    // Counts the disk calls of one undisturbed pass, which must succeed for the count to mean
    // anything.
    int callsOfWholePass() {
        const TempFolder folder;
        copyModel(folder);
        const FaultyDisk disk;
        EXPECT_TRUE(runIn(folder.path()));
        return disk.calls();
    }

    Office model;
    const Pass pass = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());
};

TEST_P(Interruption, LosesNeitherTheDataNorTheBackup) {
    // The engine's tests fail every call of one swap. These passes make thousands, so places are spread over them.
    const int calls = callsOfWholePass(), stride = calls / 100 | 1;
    // Starts at the last call and stops at the first failing place, whose number the trace shows.
    for (int nth = calls; nth > 0 && !HasFailure(); nth -= stride) {
        SCOPED_TRACE(nth);
        const TempFolder folder;
        copyModel(folder);
        const int outcome = Child([&] {
                                // The faulty disk lives inside the child, so neither the kill nor
                                // the fault reaches the test's own copying and reading.
                                const FaultyDisk disk(fault, nth);
                                return int(runIn(folder.path()));
                            }).wait();
        ASSERT_NE(outcome, Child::threw);
        const std::string data = pairsIn(folder / "data");
        // Weekday writes to folder 6 instead of bak. The std::string makes this a comparison of
        // characters and not of pointers.
        const std::string backup = pairsIn(folder / (pass.name == std::string("Weekday") ? "6/data" : "bak"));
        const bool succeeded = outcome == 1;
        // After a success both alternatives are the same, so only the finished state passes.
        // Otherwise the starting state is accepted too: a broken Restore may leave the data at
        // 許A/A or 許A許B/A/B, but nothing between.
        EXPECT_THAT(data, testing::AnyOf(pass.dataAfter, succeeded ? pass.dataAfter : newer));
        EXPECT_THAT(backup, testing::AnyOf(pass.backupAfter, succeeded ? pass.backupAfter : older));
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, Interruption,
                         testing::Combine(testing::ValuesIn(passes), testing::Values(Fault::Kill, Fault::FailOnce)),
                         [](const auto& test) {
                             return std::get<0>(test.param).name +
                                    std::string(std::get<1>(test.param) == Fault::Kill ? "Killed" : "Failing");
                         });

} // namespace
} // namespace revoz
