#include "SpeechBubble.h"

#include <algorithm>

namespace {
// The balloon's outline, before its y is stretched by 1.3. A point of the right side is
// measured from d, the end of the text (fromEnd).
struct BubblePoint {
    bool fromEnd;
    int x, y;
};
constexpr BubblePoint kBubble[SpeechBubble::kPoints] = {
    {false, 0, 17}, {false, 1, 16}, {false, 2, 16}, {false, 2, 15}, {false, 3, 15}, {false, 3, 14},
    {false, 4, 14}, {false, 4, 13}, {false, 5, 13}, {false, 5, 12}, {false, 6, 12}, {false, 6, 11},
    {false, 7, 11}, {false, 7, 10}, {false, 8, 10}, {false, 8, 9},  {false, 9, 7},  {false, 10, 6},
    {false, 11, 6}, {false, 11, 4}, {false, 12, 4}, {false, 12, 3}, {false, 13, 3}, {false, 13, 2},
    {false, 14, 2}, {false, 14, 1}, {false, 17, 1}, {false, 17, 0}, {true, 0, 0},   {true, 0, 1},
    {true, 2, 1},   {true, 3, 2},   {true, 3, 4},   {true, 4, 4},   {true, 4, 10},  {true, 3, 11},
    {true, 3, 12},  {true, 2, 12},  {true, 2, 13},  {true, 1, 13},  {true, 1, 14},  {true, 0, 14},
    {true, 0, 15},  {true, -2, 15}, {true, -2, 16},
};
} // namespace

std::array<POINT, SpeechBubble::kPoints> SpeechBubble::Outline(int x, int y, int textLength) {
    // d = length * 7.8 + 17 and y * 1.3, truncated; in integers, so no rounding creeps in.
    const int d = textLength * 78 / 10 + 17;
    std::array<POINT, kPoints> outline{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const BubblePoint& p = kBubble[i];
        outline[i] = {x + (p.fromEnd ? d : 0) + p.x, y + p.y * 13 / 10};
    }
    return outline;
}

CRect SpeechBubble::Bounds(int x, int y, int textLength) {
    const auto outline = Outline(x, y, textLength);
    CRect bounds(x, y, x, y);
    for (const POINT& p : outline) {
        bounds.left = std::min<int>(bounds.left, p.x);
        bounds.top = std::min<int>(bounds.top, p.y);
        bounds.right = std::max<int>(bounds.right, p.x + 1);
        bounds.bottom = std::max<int>(bounds.bottom, p.y + 1);
    }
    return bounds;
}
