#pragma once

#include <functional>

namespace platform {
// Runs `release` once control is back in the event loop that is running now, so that an
// object replaced inside one of its own handlers or dialogs outlives them.
void DeleteLater(std::function<void()> release);
// Runs what is waiting (tests, which run no event loop).
void ProcessDeferredDeletes();

// Held by a modal dialog or message box while it runs: a release asked for meanwhile waits
// until this one has returned, since its opener (perhaps the object released) is still on
// the stack below the nested loop.
class ModalScope {
  public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
} // namespace platform
