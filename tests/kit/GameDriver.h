// Drives a game, or the whole view, the way the view's clock does: the fast timer on every
// step and the slower bidding, turn and trick-end timers once in a period of steps, by calling
// the timer handlers. Every fixture and sweep ticks through this one driver.
#pragma once

#include "PlatformTypes.h"

#include <functional>
#include <utility>
#include <vector>

class CWnd;

namespace kit {
// The view's timer ids (TestShell checks them against the view's own).
constexpr UINT kTimerFast = 1;      // animation, network drain: every step
constexpr UINT kTimerBidding = 2;   // the computer's bids
constexpr UINT kTimerTurn = 3;      // the computer's cards and moves
constexpr UINT kTimerTrickEnd = 4;  // a full trick leaves the table
constexpr UINT kTimerCountdown = 7; // the online turn countdown
// Fast steps in one period of the slow timers, at the default speeds.
constexpr int kSlowPeriod = 8;

// One timer of a schedule: it fires on the steps whose number, counted from 1, leaves
// `at` when divided by `every`.
struct Beat {
    UINT id = kTimerFast;
    int every = 1;
    int at = 0;
};
using Schedule = std::vector<Beat>;

// The fast timer, then at the end of every period the bidding, turn and trick-end timers.
inline Schedule FastThenSlow(int every = kSlowPeriod, int at = 0) {
    return {
        {kTimerFast, 1, 0}, {kTimerBidding, every, at}, {kTimerTurn, every, at}, {kTimerTrickEnd, every, at}};
}
// The turn timer at the end of every period and the trick-end timer half a period later
// (shifted by `offset` steps), then the fast timer: a trick counted by the fast timer stays
// on the table until a later step.
inline Schedule TurnThenFast(int every = kSlowPeriod, int offset = 0) {
    const auto at = [&](int phase) { return ((phase - offset) % every + every) % every; };
    return {{kTimerTurn, every, at(0)}, {kTimerTrickEnd, every, at(every / 2)}, {kTimerFast, 1, 0}};
}
// Only the fast timer: dealing and card flights.
inline Schedule FastOnly() {
    return {{kTimerFast, 1, 0}};
}

class GameDriver {
  public:
    using Fire = std::function<void(UINT id)>;

    GameDriver(Fire fire, Schedule schedule, long limit = 20000)
        : m_fire(std::move(fire)), m_schedule(std::move(schedule)), m_limit(limit) {}

    // One step of the driver's schedule.
    void Step() { Step(m_schedule); }
    // One step of another schedule (the step count goes on).
    void Step(const Schedule& schedule, const std::function<bool()>& stopAfterFirst = nullptr) {
        ++steps;
        bool first = true;
        for (const Beat& beat : schedule) {
            if (beat.every > 1 && steps % beat.every != beat.at) continue;
            if (!first && stopAfterFirst && stopAfterFirst()) return;
            first = false;
            if (before) before(beat.id);
            m_fire(beat.id);
            if (after) after(beat.id);
        }
    }
    void Steps(long count) {
        for (long i = 0; i < count; ++i)
            Step();
    }
    // Steps until the condition holds, looked at before every step (false when it never
    // did within the limit).
    template <class Condition> bool Until(Condition done, long limit = 0) {
        for (long i = 0, n = limit ? limit : m_limit; i < n; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The same, the condition looked at also after the first timer of a step: the rest of
    // that step's timers fire only while it does not hold.
    template <class Condition> bool UntilWithinStep(Condition done, long limit = 0) {
        const std::function<bool()> stop = [&] { return bool(done()); };
        for (long i = 0, n = limit ? limit : m_limit; i < n && !done(); ++i)
            Step(m_schedule, stop);
        return done();
    }

    // Steps taken so far; a fixture that restarts its clock sets it to 0.
    long steps = 0;
    // Called around every timer fired: checks that look at a game between its timers.
    std::function<void(UINT id)> before, after;

  private:
    Fire m_fire;
    Schedule m_schedule;
    long m_limit;
};

// A driver of a game object's own handlers (OnTimer1 … OnTimer7) on a window.
template <class Game> GameDriver::Fire GameTimers(Game& game, CWnd* view) {
    return [&game, view](UINT id) {
        switch (id) {
        case kTimerFast:
            game.OnTimer1(view);
            break;
        case kTimerBidding:
            game.OnTimer2(view);
            break;
        case kTimerTurn:
            game.OnTimer3(view);
            break;
        case kTimerTrickEnd:
            game.OnTimer4(view);
            break;
        case kTimerCountdown:
            game.OnTimer7(view);
            break;
        default:
            break;
        }
    };
}
} // namespace kit
