// The speech balloon the card tables draw beside a player for a bid, an announcement or a
// status text: its outline at a place, as wide as its text.
#pragma once

#include "Platform.h"

#include <array>

class SpeechBubble {
  public:
    static constexpr std::size_t kPoints = 45;
    // The outline of a balloon at (x, y) for a text of the given length.
    static std::array<POINT, kPoints> Outline(int x, int y, int textLength);
    // The rectangle that balloon covers, its outline drawn with a 1-pixel pen included.
    static CRect Bounds(int x, int y, int textLength);
};
