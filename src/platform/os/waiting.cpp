/*
 * Lets long work repaint from its own thread: `waitUntil` polls, and between tries sleeps and
 * calls `keepPainting`.
 */
#include "platform/os/waiting.h"

#include <algorithm>
#include <thread>

namespace revoz {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

std::function<void()> paintHook;

} // namespace

void setPaintHook(std::function<void()> paint) {
    paintHook = std::move(paint);
}

void keepPainting() {
    static SteadyClock::time_point painted;
    static bool painting = false;
    // `painting` keeps a hook that itself gets here from being run again inside itself.
    if (!paintHook || painting || SteadyClock::now() - painted < 80ms)
        return;
    painting = true;
    paintHook();
    painting = false;
    // Taken after the hook, so a slow paint still leaves 80 ms for the work.
    painted = SteadyClock::now();
}

bool waitUntil(const std::function<bool()>& attempt, std::optional<std::chrono::milliseconds> patience) {
    const auto start = SteadyClock::now();
    // Pauses run 100, 200, 400 µs and so on up to 5000; even with no patience there is one
    // attempt.
    for (std::chrono::microseconds pause = 100us; !attempt(); pause = std::min(pause * 2, 5000us)) {
        if (patience && SteadyClock::now() - start >= *patience)
            return false;
        std::this_thread::sleep_for(pause);
        keepPainting();
    }
    return true;
}

} // namespace revoz
