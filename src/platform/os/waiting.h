// Waiting for a lock, and long work, without freezing the window.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace revoz {

/// The program hands in a function that repaints its windows, and does nothing else.
void setPaintHook(std::function<void()> paint);
/// Call this often during long work; it runs the hook a few times a second.
void keepPainting();

/// Tries until the attempt succeeds, or until the patience runs out.
bool waitUntil(const std::function<bool()>& attempt, std::optional<std::chrono::milliseconds> patience = {});

} // namespace revoz
