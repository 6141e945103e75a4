// A repeating timer whose work never runs inside itself. Ticks also come while a modal window is up, and while its
// work waits for one that it opened; those ticks are let go.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace revoz {

class PollTimer : public QObject {
public:
    PollTimer(std::chrono::milliseconds interval, std::function<void()> work, QObject* parent = nullptr);

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    bool isActive() const { return timer_.isActive(); }
    /// Whether the work is running now.
    bool busy() const { return busy_; }
    /// One tick, as the timer gives it.
    void tick();

private:
    QTimer timer_;
    std::function<void()> work_;
    bool busy_ = false;
};

} // namespace revoz
