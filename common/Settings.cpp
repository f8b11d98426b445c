/*
 * Reads and writes the "Options" values for speeds and table colours. Defaults come from the
 * constant tables when a key is absent. Every value read is clamped, so a stored number out of
 * range still gives a usable speed or colour component.
 */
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

// Frame RGB(129, 70, 10), background RGB(110, 100, 14), table RGB(0, 128, 0).
constexpr int kColourDefaults[3][3] = {{129, 70, 10}, {110, 100, 14}, {0, 128, 0}};

int ComponentIndex(char component) {
    // Any character other than 'G' or 'B' counts as 'R'.
    return component == 'G' ? 1 : component == 'B' ? 2 : 0;
}

std::string ColourKey(char component, int slot) {
    // The slot is clamped, so ('B', 7) gives "B[2]" and ('G', 1) gives "G[1]".
    return std::string(1, "RGB"[ComponentIndex(component)]) + "[" + std::to_string(std::clamp(slot, 0, 2)) +
           "]";
}
} // namespace

int DefaultColour(char component, int slot) {
    return kColourDefaults[std::clamp(slot, 0, 2)][ComponentIndex(component)];
}

int ReadColour(char component, int slot) {
    const int value = platform::GetProfileInt("Options", ColourKey(component, slot).c_str(),
                                              DefaultColour(component, slot));
    return std::clamp(value, 0, 255);
}

void WriteColour(char component, int slot, int value) {
    platform::WriteProfileInt("Options", ColourKey(component, slot).c_str(), value);
}

int DefaultSpeed(int n) {
    // n is clamped to 1 to 4, so n 0 gives Speed[1]'s 40 and n 9 gives Speed[4]'s 15.
    return kSpeedDefaults[std::clamp(n, 1, 4) - 1];
}

int SpeedMin(int n) {
    return kSpeedRanges[std::clamp(n, 1, 4) - 1].min;
}
int SpeedMax(int n) {
    return kSpeedRanges[std::clamp(n, 1, 4) - 1].max;
}

int ReadSpeed(int n, int defaultValue) {
    // Read at every timer restart: the keys are made once.
    static const platform::ProfileKey kKeys[] = {
        {"Options", "Speed[1]"}, {"Options", "Speed[2]"}, {"Options", "Speed[3]"}, {"Options", "Speed[4]"}};
    // For n outside 1 to 4 the key is built each time from n itself, but the clamp uses Speed[1]'s
    // or Speed[4]'s range. For example, n 5 is kept within 5 to 50.
    const int value =
        n >= 1 && n <= 4
            ? platform::GetProfileInt(kKeys[n - 1], defaultValue)
            : platform::GetProfileInt("Options", ("Speed[" + std::to_string(n) + "]").c_str(), defaultValue);
    return std::clamp(value, SpeedMin(n), SpeedMax(n));
}
} // namespace settings
