#include "support/processes.h"

#include "support/temp_folder.h"

#include <csignal>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <utility>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace revoz {

namespace {

/// In a mount namespace of its own, the process sees the share's second mount in the place of the first: its paths
/// stay the same, and its client is another workstation's.
void seeSecondMount(const ShareMounts& mounts) {
    if (::unshare(CLONE_NEWNS) < 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) < 0 ||
        ::mount(mounts.second.c_str(), mounts.first.c_str(), nullptr, MS_BIND, nullptr) < 0) {
        std::perror("child: cannot see the share through its second mount");
        ::_exit(Child::threw);
    }
}

} // namespace

Child::Child(const std::function<int()>& work) {
    // On the share test bed every other child is a workstation of the second client.
    static int made = 0;
    const bool second = made++ % 2 == 0;
    id_ = ::fork();
    if (id_ < 0)
        throw std::runtime_error("cannot fork");
    if (id_ > 0)
        return;
    if (const auto mounts = shareMounts(); mounts && second)
        seeSecondMount(*mounts);
    try {
        ::_exit(work());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "child: %s\n", error.what());
        ::_exit(threw);
    }
}

Child::~Child() {
    if (id_ > 0)
        kill();
}

int Child::wait() {
    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : killed;
}

void Child::kill() {
    ::kill(id_, SIGKILL);
    wait();
}

std::vector<int> inProcesses(int count, const std::function<int(int)>& work) {
    std::deque<Child> children;
    for (int i = 0; i < count; ++i)
        children.emplace_back([&] { return work(i); });
    std::vector<int> results;
    for (Child& child : children)
        results.push_back(child.wait());
    return results;
}

} // namespace revoz
