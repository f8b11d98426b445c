#pragma once

#include <functional>

namespace platform {
// Runs `release` once control is back in the event loop that is running now, so that an
// object replaced inside one of its own handlers or dialogs outlives them.
void DeleteLater(std::function<void()> release);
// Runs what is waiting (tests, which run no event loop).
void ProcessDeferredDeletes();
} // namespace platform
