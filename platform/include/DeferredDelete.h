#pragma once

#include <cstdint>
#include <functional>
#include <memory>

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
    // `end` ends this modal from outside (EndModalsAfter): its loop returns to its opener.
    explicit ModalScope(std::function<void()> end);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

  private:
    std::uint64_t m_number = 0;
};

// How many modal dialogs and message boxes have opened so far: the ones opened after this
// mark can be ended together, when what they belong to (an online session, a game) is over.
std::uint64_t ModalMark();
// Ends every modal dialog and message box opened after `mark` that still runs, the innermost
// first: each returns to its opener as cancelled (a question as "No").
void EndModalsAfter(std::uint64_t mark);
// A modal dialog or message box opened after `mark` still runs.
bool ModalRunningAfter(std::uint64_t mark);
// How many modal dialogs and message boxes run now, one inside the other.
int ModalsRunning();

// Tasks that must not run while a modal of what has ended is still on the stack.
class AfterModals {
  public:
    AfterModals();
    ~AfterModals(); // what still waits is dropped
    AfterModals(const AfterModals&) = delete;
    AfterModals& operator=(const AfterModals&) = delete;
    // Runs `task` now when no modal opened after `mark` runs; otherwise from the event loop,
    // once the last of them has returned and the code that opened it has gone on.
    void Run(std::uint64_t mark, std::function<void()> task);

    struct Impl;

  private:
    std::unique_ptr<Impl> m_impl;
};
} // namespace platform
