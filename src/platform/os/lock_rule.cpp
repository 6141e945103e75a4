/*
 * Keeps one process-wide atomic count, raised by `entering` and lowered by `left`. The two must be
 * paired: a missed `left` would keep `inside` true for good.
 */
#include "platform/os/lock_rule.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace revoz::lockrule {
namespace {

std::atomic<int> holders{0};

} // namespace

void entering() noexcept {
    ++holders;
}

void left() noexcept {
    --holders;
}

bool inside() noexcept {
    return holders > 0;
}

void require([[maybe_unused]] const char* what) noexcept {
#ifdef REVOZ_CHECK_LOCK_RULE
    if (inside()) {
        std::fprintf(stderr, "%s under the data lock\n", what);
        std::abort();
    }
#endif
}

} // namespace revoz::lockrule
