#pragma once

#include "Clock.h"
#include "Logger.h"

#include <string>
#include <string_view>

// Keeps a flood of like events from flooding the log: the first event of a quiet spell is logged as
// it is, the others are counted and logged as one line per interval ("<verb> <count> <what> in the
// last <n>s").
class LogThrottle {
  public:
    LogThrottle(Logger& log, std::string_view verb, std::string_view one, std::string_view many,
                Millis interval)
        : log_(log), verb_(verb), one_(one), many_(many), interval_(interval) {}

    // Logs `line`, or counts it when a line was logged less than an interval ago.
    void note(Clock::time_point now, std::string_view line);
    // Logs the count once its interval is over, or at once when the server stops.
    void report(Clock::time_point now, bool atStop);

  private:
    Logger& log_;
    std::string verb_; // e.g. "refused", or empty
    std::string one_;  // e.g. "more connection over the limits"
    std::string many_; // e.g. "more connections over the limits"
    Millis interval_;
    int count_ = 0; // events not yet logged
    Clock::time_point windowStart_{};
    Clock::time_point windowEnd_{};
};
