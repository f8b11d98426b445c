// A share of wins with its 95 % confidence interval, by the Wilson score, for the benchmarks
// that measure a computer player's strength.
#pragma once

#include <cmath>

struct Interval {
    double rate, low, high;
};

inline Interval Wilson(long wins, long n) {
    if (n == 0) return {0, 0, 0};
    const double z = 1.96, p = double(wins) / double(n), z2n = z * z / double(n);
    const double centre = (p + z2n / 2) / (1 + z2n);
    const double half = z * std::sqrt(p * (1 - p) / double(n) + z2n / (4 * double(n))) / (1 + z2n);
    return {p, centre - half, centre + half};
}
