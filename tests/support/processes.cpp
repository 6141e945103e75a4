#include "support/processes.h"

#include <csignal>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace revoz {

Child::Child(const std::function<int()>& work) : id_(::fork()) {
    if (id_ < 0)
        throw std::runtime_error("cannot fork");
    if (id_ > 0)
        return;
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
