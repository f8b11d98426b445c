#pragma once

#include "Clock.h"

#include <cstddef>
#include <deque>

// Counts events inside a sliding time window; at most `limit` are allowed per window.
class RateWindow {
  public:
    void configure(std::size_t limit, Millis window) {
        limit_ = limit;
        window_ = window;
        events_.clear();
    }

    // Records the event and returns true, or returns false when the window is full.
    bool tryAdd(Clock::time_point now) {
        prune(now);
        if (events_.size() >= limit_) return false;
        events_.push_back(now);
        return true;
    }

    bool full(Clock::time_point now) {
        prune(now);
        return events_.size() >= limit_;
    }

    bool empty(Clock::time_point now) {
        prune(now);
        return events_.empty();
    }

  private:
    void prune(Clock::time_point now) {
        while (!events_.empty() && now - events_.front() >= window_)
            events_.pop_front();
    }

    std::size_t limit_ = 0;
    Millis window_{0};
    std::deque<Clock::time_point> events_;
};
