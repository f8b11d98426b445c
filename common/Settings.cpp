#include "Settings.h"

#include "Profile.h"

#include <algorithm>
#include <string>

namespace settings {
namespace {
struct Range {
    int min, max;
};
// Speed[1]: pixels per flight step; Speed[2..4]: tenths of a second.
constexpr Range kSpeedRanges[] = {{5, 100}, {10, 50}, {10, 50}, {5, 50}};
constexpr int kSpeedDefaults[] = {40, 15, 15, 15};
} // namespace

int DefaultSpeed(int n) {
    return kSpeedDefaults[std::clamp(n, 1, 4) - 1];
}

int SpeedMin(int n) {
    return kSpeedRanges[std::clamp(n, 1, 4) - 1].min;
}
int SpeedMax(int n) {
    return kSpeedRanges[std::clamp(n, 1, 4) - 1].max;
}

int ReadSpeed(int n, int defaultValue) {
    std::string key = "Speed[" + std::to_string(n) + "]";
    int value = platform::GetProfileInt("Options", key.c_str(), defaultValue);
    return std::clamp(value, SpeedMin(n), SpeedMax(n));
}
} // namespace settings
