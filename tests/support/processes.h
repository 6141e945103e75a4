// Real processes, standing for other workstations.
#pragma once

#include <functional>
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

/// Runs `work(0)` to `work(count - 1)` at once, each in a process of its own, and returns their results.
std::vector<int> inProcesses(int count, const std::function<int(int)>& work);

} // namespace revoz
