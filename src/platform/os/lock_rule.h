// The data lock's rule: while it is awaited or held, nothing runs but painting. Every other workstation may be
// waiting for this one, so nothing may wait for the user or run the user's code meanwhile: no message box, wait
// window, file dialog, script or pagination.
//
// The lock counts its holders here, and each of those places asks first. Builds for development and the tests'
// build stop the program at once when the rule is broken, so that the test that broke it fails; a build for users
// checks nothing.
#pragma once

namespace revoz::lockrule {

/// Called by the data lock as it starts waiting for the lock, and as it lets go or gives up.
void entering() noexcept;
void left() noexcept;
/// True while the data lock is awaited or held in this process.
bool inside() noexcept;
/// Stops the program, saying "`what` under the data lock", when the lock is awaited or held (in a checking build).
void require(const char* what) noexcept;

} // namespace revoz::lockrule
