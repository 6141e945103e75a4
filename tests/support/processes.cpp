/*
 * Runs test work in forked processes that talk to the test through exit codes or text. A Child
 * forks in its constructor, and its exit status comes back through wait(). A Station puts a Child
 * behind a socket pair and trades length-prefixed texts with it, one answer for each act, until
 * the parent closes its end. inProcesses starts all its Children before it waits for the first.
 */
#include "support/processes.h"

#include "support/temp_folder.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace revoz {

namespace {

/// In a mount namespace of its own, the process sees the share's second mount in the place of the first: its paths
/// stay the same, and its client is another workstation's.
void seeSecondMount(const ShareMounts& mounts) {
    // The mounts are made private before the bind, since with shared propagation the bind would
    // also appear in the parent's namespace.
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
    // Counted in the parent before the fork, so that the next Child sees the new count: numbers 0,
    // 2, 4 take the second mount, and 1, 3, 5 stay on the first.
    const bool second = made++ % 2 == 0;
    id_ = ::fork();
    if (id_ < 0)
        throw std::runtime_error("cannot fork");
    if (id_ > 0)
        return;
    if (const auto mounts = shareMounts(); mounts && second)
        seeSecondMount(*mounts);
    // The child leaves by _exit on either path, so it never returns into the test's code or runs
    // the parent's destructors. Only the low eight bits of the result survive: 256 would arrive as
    // 0, and 99 reads as `threw`.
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

// Clears id_, so that the destructor leaves a child alone once it has been reaped. Call it once.
int Child::wait() {
    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : killed;
}

// Needs a child not yet waited for: with an id of 0 the signal would go to the caller's whole
// process group.
void Child::kill() {
    ::kill(id_, SIGKILL);
    wait();
}

namespace {

void send(int socket, const std::string& text) {
    const std::uint32_t length = std::uint32_t(text.size());
    // The length is in the machine's own byte order, which both ends share. "abc" goes out as 7
    // bytes, 4 of length and 3 of text.
    const std::string message = std::string(reinterpret_cast<const char*>(&length), sizeof length) + text;
    for (std::size_t done = 0; done < message.size();) {
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE would end the
        // test.
        const ssize_t count = ::send(socket, message.data() + done, message.size() - done, MSG_NOSIGNAL);
        if (count <= 0)
            throw std::runtime_error("the other process is gone");
        done += std::size_t(count);
    }
}

bool readAll(int socket, char* into, std::size_t length) {
    for (std::size_t done = 0; done < length;) {
        // A stream may deliver a message in pieces, hence the loop. Zero means that the other end
        // was closed.
        const ssize_t count = ::recv(socket, into + done, length - done, 0);
        if (count <= 0)
            return false;
        done += std::size_t(count);
    }
    return true;
}

/// Nothing when the other end was closed.
std::optional<std::string> receive(int socket) {
    std::uint32_t length = 0;
    if (!readAll(socket, reinterpret_cast<char*>(&length), sizeof length))
        return std::nullopt;
    std::string text(length, '\0');
    if (!readAll(socket, text.data(), length))
        return std::nullopt;
    return text;
}

} // namespace

Station::Station(const std::function<Acts()>& begin) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) < 0)
        throw std::runtime_error("cannot connect to another process");
    // The child closes its copy of the parent's end, or its own receive would never see the end of
    // the stream.
    child_ = std::make_unique<Child>([&] {
        ::close(ends[0]);
        const Acts acts = begin();
        while (const std::optional<std::string> act = receive(ends[1])) {
            std::string answer;
            try {
                answer = acts(*act);
            } catch (const std::exception& error) {
                answer = std::string("threw: ") + error.what();
            }
            send(ends[1], answer);
        }
        return 0;
    });
    ::close(ends[1]);
    socket_ = ends[0];
}

Station::~Station() {
    ::close(socket_); // it ends when it hears no more
    child_->wait();
}

std::string Station::operator()(const std::string& act) {
    send(socket_, act);
    return receive(socket_).value_or("threw: the workstation ended");
}

std::vector<int> inProcesses(int count, const std::function<int(int)>& work) {
    // A deque builds each Child in place and never moves it, as Child can be neither copied nor
    // moved. Each fork keeps its own copy of i.
    std::deque<Child> children;
    for (int i = 0; i < count; ++i)
        children.emplace_back([&] { return work(i); });
    std::vector<int> results;
    for (Child& child : children)
        results.push_back(child.wait());
    return results;
}

} // namespace revoz
