// Settings that several parts of the program read the same way.
#pragma once

namespace settings {
// "Speed[n]" of section "Options" (n = 1..4), clamped to the range the Speed dialog offers,
// so that a value edited by hand cannot stop the card flight or the game's timers.
int ReadSpeed(int n, int defaultValue);
// The range of "Speed[n]".
int SpeedMin(int n);
int SpeedMax(int n);
// The value of an absent "Speed[n]" as the games read it, which the Speed dialog shows on a
// fresh profile: 40 pixels per step, 1.5 s for each of the three timers.
int DefaultSpeed(int n);
} // namespace settings
