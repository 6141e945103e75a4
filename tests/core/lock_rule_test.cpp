#include "platform/banded/paginator.h"
#include "platform/os/files.h"
#include "platform/os/lock_rule.h"
#include "platform/os/waiting.h"
#include "platform/script/script_host.h"
#include "platform/tables/data_lock.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

#include <thread>

namespace revoz {
namespace {

using Work = std::function<void(Office&)>;

/// What must not happen while the data lock is awaited or held, with the word that the stop names it by.
const std::vector<std::pair<std::string, Work>> waitsForTheUser{
    {"a message box", [](Office& office) { office.app.say(msg::saved); }},
    {"a wait window", [](Office& office) { office.app.say(msg::archivingChangeLog); }},
    {"a file dialog", [](Office& office) { office.app.dialogs.chooseFile({}); }},
    {"a script", [](Office&) { ScriptHost().run("1", "test.prg"); }},
    {"pagination", [](Office&) { banded::paginate({}, {}, {}, {}); }},
};

TEST(LockRuleDeathTest, StopsWhatWaitsForTheUserOrRunsTheirCodeUnderTheDataLock) {
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const auto& [what, work] : waitsForTheUser) {
        Office office;
        work(office); // outside the lock, all is well
        EXPECT_FALSE(lockrule::inside());
        EXPECT_DEATH(office.app.data.read([&](Reader&) { return work(office), 0; }), what + " under the data lock")
            << what;
        office.app.data.write([&](Transaction&) { EXPECT_TRUE(lockrule::inside()); });
        EXPECT_FALSE(lockrule::inside()) << "the lock counts itself out again";
    }
}

TEST(LockRuleDeathTest, StopsAMessageBoxWhileTheDataLockIsAwaited) {
    GTEST_FLAG_SET(death_test_style, "fast");
    Office office;
    const Path data = office.app.resolve("data"), taken = office.app.folder / "taken";
    const Child other([&] {
        DataLock lock(data);
        lock.acquire(LockKind::Exclusive);
        replaceFile(taken, "");
        // Held until the test ends it; should the rule not stop the read, it goes on after this.
        std::this_thread::sleep_for(patience);
        lock.release();
        return 0;
    });
    ASSERT_TRUE(waitFor("the other process to take the lock", [&] { return isFile(taken); }));
    EXPECT_FALSE(lockrule::inside());
    // Only painting runs while the read waits; a box from there is what the rule forbids.
    setPaintHook([&] { office.app.say(msg::saved); });
    EXPECT_DEATH(office.app.data.read([](Reader&) { return 0; }), "a message box under the data lock");
    setPaintHook({});
}

} // namespace
} // namespace revoz
