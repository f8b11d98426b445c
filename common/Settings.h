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

// The table's three colours: slot 0 the frame, 1 the background, 2 the table; each with
// the components 'R', 'G' and 'B' under "R[slot]", "G[slot]", "B[slot]".
constexpr int kColourSlots = 3;
int DefaultColour(char component, int slot);
// The stored component, within 0 to 255 so that a value edited by hand stays one colour.
int ReadColour(char component, int slot);
void WriteColour(char component, int slot, int value);
} // namespace settings
