/*
 * Runs the given work on each tick, unless an earlier run is still going.
 */
#include "framework/poll_timer.h"

namespace revoz {

PollTimer::PollTimer(std::chrono::milliseconds interval, std::function<void()> work, QObject* parent)
    : QObject(parent), work_(std::move(work)) {
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &PollTimer::tick);
}

void PollTimer::tick() {
    if (busy_)
        return;
    busy_ = true;
    // Clears the flag even when the work throws; otherwise every later tick would be dropped.
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{busy_};
    work_();
}

} // namespace revoz
