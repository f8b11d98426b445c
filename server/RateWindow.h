#pragma once

#include "Clock.h"

#include <cstddef>
#include <vector>

// Counts events inside a sliding time window; at most `limit` are allowed per window. The times are
// kept in a plain vector that allocates nothing until the first event, so the many windows of a
// connection cost little while unused.
class RateWindow {
  public:
    void configure(std::size_t limit, Millis window) {
        limit_ = limit;
        window_ = window;
        events_.clear();
        first_ = 0;
    }

    // Records the event and returns true, or returns false when the window is full.
    bool tryAdd(Clock::time_point now) {
        prune(now);
        if (count() >= limit_) return false;
        events_.push_back(now);
        return true;
    }

    bool full(Clock::time_point now) {
        prune(now);
        return count() >= limit_;
    }

    bool empty(Clock::time_point now) {
        prune(now);
        return count() == 0;
    }

  private:
    std::size_t count() const { return events_.size() - first_; }

    void prune(Clock::time_point now) {
        while (first_ < events_.size() && now - events_[first_] >= window_)
            ++first_;
        if (first_ == events_.size()) {
            events_.clear();
            first_ = 0;
        } else if (first_ >= 16 && first_ * 2 >= events_.size()) {
            events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(first_));
            first_ = 0;
        }
    }

    std::size_t limit_ = 0;
    Millis window_{0};
    std::vector<Clock::time_point> events_;
    std::size_t first_ = 0; // events before this index have left the window
};
