/*
 * Logs the first of a run of like events and counts the rest, then reports the count once the
 * window that note opened has run out.
 */
#include "LogThrottle.h"

#include <algorithm>

void LogThrottle::note(Clock::time_point now, std::string_view line) {
    // A window that has already ended is reported first, so its count comes before the new line.
    report(now, false);
    if (now < windowEnd_) {
        ++count_;
        return;
    }
    log_.info(line);
    windowStart_ = now;
    windowEnd_ = now + interval_;
}

void LogThrottle::report(Clock::time_point now, bool atStop) {
    if (count_ == 0 || (now < windowEnd_ && !atStop)) return;
    const auto seconds =
        std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::seconds>(now - windowStart_).count());
    log_.info((verb_.empty() ? "" : verb_ + " ") + std::to_string(count_) + " " +
              (count_ == 1 ? one_ : many_) + " in the last " + std::to_string(seconds) + "s");
    count_ = 0;
    windowStart_ = now;
    windowEnd_ = now + interval_;
}
