/*
 * A rate limiter: configure fills the bucket, and take refills by elapsed seconds × rate, capped
 * at capacity, then spends the amount only if that much is there.
 */
#pragma once

#include "Clock.h"

#include <algorithm>

// Allows bursts up to `capacity` and refills at `perSecond`.
class TokenBucket {
  public:
    void configure(double capacity, double perSecond, Clock::time_point now) {
        capacity_ = capacity;
        rate_ = perSecond;
        tokens_ = capacity;
        last_ = now;
    }

    bool take(Clock::time_point now, double amount = 1.0) {
        const double elapsed = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        tokens_ = std::min(capacity_, tokens_ + elapsed * rate_);
        // At 100 per second, a bucket emptied 0.5 s ago holds 50: a take of 60 fails and spends
        // nothing. An unconfigured bucket (capacity 0) refuses any positive amount.
        if (tokens_ < amount) return false;
        tokens_ -= amount;
        return true;
    }

  private:
    double capacity_ = 0;
    double rate_ = 0;
    double tokens_ = 0;
    Clock::time_point last_{};
};
