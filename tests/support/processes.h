// Real processes, standing for other workstations.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace revoz {

/// A forked copy of the test that runs `work` and ends with its result. It must open the data folder for itself:
/// files that the parent has open, and their locks, are shared with it.
class Child {
public:
    explicit Child(const std::function<int()>& work);
    Child(const Child&) = delete;
    /// Kills it if it still runs.
    ~Child();

    static constexpr int killed = -1, threw = 99;
    /// Its result, or one of those two.
    int wait();
    void kill();

private:
    int id_;
};

/// A workstation in a process of its own (a Child), which does one thing at a time when the test names it, and
/// answers with text, such as what it showed. Two made one after the other are workstations of the share's two
/// clients on the share test bed.
class Station {
public:
    using Acts = std::function<std::string(const std::string& act)>;
    /// `begin` runs in the new process, once, and returns what does each act there.
    explicit Station(const std::function<Acts()>& begin);
    Station(const Station&) = delete;
    /// Ends it, when it has done what it was asked.
    ~Station();

    /// Its answer; "threw: …" when the act threw.
    std::string operator()(const std::string& act);

private:
    int socket_ = -1;
    std::unique_ptr<Child> child_;
};

/// Runs `work(0)` to `work(count - 1)` at once, each in a process of its own, and returns their results.
std::vector<int> inProcesses(int count, const std::function<int(int)>& work);

} // namespace revoz
