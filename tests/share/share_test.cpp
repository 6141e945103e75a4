// What only a real share shows: locks that stay on each client, and a server that restarts.
// These run on the test bed (tests/share/bed), whose folder REVOZ_SHARE_BED names.
#include "platform/ledger.h"
#include "platform/os/waiting.h"
#include "platform/tables/data_lock.h"
#include "support/processes.h"
#include "support/testing.h"
#include "support/tests_folder.h"

#include <QProcess>

namespace revoz {
namespace {

using namespace std::chrono_literals;

Path bed() {
    const QString folder = qEnvironmentVariable("REVOZ_SHARE_BED");
    if (folder.isEmpty())
        throw std::runtime_error("REVOZ_SHARE_BED names no test bed");
    return folder.toStdString();
}

/// A fresh folder on a mount of the bed, and the same folder through the other mount of that share.
struct OnShare {
    explicit OnShare(const std::string& share) {
        const std::string name = "t" + std::to_string(randomId());
        first = bed() / (share + "-a") / name;
        second = bed() / (share + "-b") / name;
        makeFolders(first);
    }
    ~OnShare() { std::filesystem::remove_all(first); }
    Path first, second;
};

TEST(Share, ASecondSshfsMountIsRefusedSinceItsLocksStayOnEachClient) {
    const OnShare folder("sshfs");
    const Path started = folder.first / "started";
    Child desktop([&] {
        DataFolder there(folder.first, {&ledgerDatabase});
        there.attend();
        replaceFile(started, "");
        std::this_thread::sleep_for(1h);
        return 0;
    });
    ASSERT_TRUE(waitUntil([&] { return isFile(folder.second / "started"); }, 60s));
    DataFolder here(folder.second, {&ledgerDatabase});
    const std::string refusal = errorOf([&] { here.attend(); });
    EXPECT_THAT(refusal, HasSubstr("不把檔案鎖定傳給其他工作站"));
    EXPECT_THAT(refusal, HasSubstr(folder.second.string()));
    desktop.kill();
    // The slot of one that died is watched for a while, and then taken.
    EXPECT_NO_THROW(here.attend());
}

void restartBrick(const std::string& volume) {
    outputOf("/usr/bin/bash", {QString(testsFolder) + "/share/bed", "restart-brick",
                               QString::fromStdString(bed().string()), QString::fromStdString(volume)});
}

TEST(Share, ALockLostWithARestartedServerFailsTheSaveAndLosesNoOtherSave) {
    // The save's work restarts the server and lets another workstation save: once.
    const WorksRunOnce once;
    const OnShare folder("restart");
    Ledger(folder.first).createMissing();
    Ledger one(folder.first);
    const Path done = folder.first / "done";
    const std::string failure = errorOf([&] {
        one.write([&](Transaction& db) {
            db.append(head, aHead("ONE"));
            restartBrick("restart");
            Child other([&] { // the server grants it the lock that this workstation still believes it holds
                Ledger two(folder.second);
                two.add(head, {aHead("TWO")});
                replaceFile(folder.second / "done", "");
                return 0;
            });
            EXPECT_TRUE(waitUntil([&] { return isListed(done); }, 90s));
            EXPECT_EQ(other.wait(), 0);
        });
    });
    EXPECT_THAT(failure, HasSubstr("資料鎖定已遺失,這次存檔沒有完成"));
    EXPECT_EQ(Ledger(folder.second).contents(), "TWO|||0|F||\n");
    one.add(head, {aHead("THREE")}); // and the workstation goes on
    EXPECT_EQ(Ledger(folder.second).contents(), "TWO|||0|F||\nTHREE|||0|F||\n");
}

} // namespace
} // namespace revoz
