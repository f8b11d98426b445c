// Waiting without freezing the window: the event loop keeps running (timers, sockets,
// repaints) until the condition holds or the time is up.
#pragma once

#include <functional>

namespace platform {
// Returns true when `done` became true, false when `milliseconds` passed first. Without a
// condition it simply waits the time out.
bool WaitWithEvents(int milliseconds, const std::function<bool()>& done = {});
} // namespace platform
