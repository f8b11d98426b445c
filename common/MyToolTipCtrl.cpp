/*
 * Draws the speech balloon of the status text. BalloonOutline builds a fixed 45-point polygon
 * whose right-hand side moves with the text length. DrawBalloon fills that polygon light yellow
 * and writes the text inside it. AddWindowTool only registers a tooltip for a window.
 */
#include "MyToolTipCtrl.h"

#include <vector>

BOOL MyToolTipCtrl::AddWindowTool(CWnd* window, const CString& text) {
    return AddTool(window, text);
}

std::vector<POINT> MyToolTipCtrl::BalloonOutline(int length, POINT at) {
    // c is the x of the balloon's right part, at about 7.8 pixels per character plus 17 for the
    // tail. An empty text gives c = 17.
    const int c = int(length * 7.8 + 17);
    const POINT shape[45] = {
        {0, 17},     {1, 16},    {2, 16},     {2, 15},     {3, 15},     {3, 14},     {4, 14},     {4, 13},
        {5, 13},     {5, 12},    {6, 12},     {6, 11},     {7, 11},     {7, 10},     {8, 10},     {8, 9},
        {9, 7},      {10, 6},    {11, 6},     {11, 4},     {12, 4},     {12, 3},     {13, 3},     {13, 2},
        {14, 2},     {14, 1},    {17, 1},     {17, 0},     {c, 0},      {c, 1},      {c + 2, 1},  {c + 3, 2},
        {c + 3, 4},  {c + 4, 4}, {c + 4, 10}, {c + 3, 11}, {c + 3, 12}, {c + 2, 12}, {c + 2, 13}, {c + 1, 13},
        {c + 1, 14}, {c, 14},    {c, 15},     {c - 2, 15}, {c - 2, 16},
    };
    std::vector<POINT> outline;
    for (POINT p : shape)
        outline.push_back({p.x + at.x, int(p.y * 1.3) + at.y});
    return outline;
}

void MyToolTipCtrl::DrawBalloon(CDC* dc, const CString& text, POINT at) {
    constexpr COLORREF kLightYellow = RGB(255, 255, 231);
    CBrush brush(kLightYellow);
    CBrush* previous = dc->SelectObject(&brush);
    dc->SetBkColor(kLightYellow);
    std::vector<POINT> outline = BalloonOutline(text.GetLength(), at);
    dc->Polygon(outline.data(), int(outline.size()));
    // The text starts 15 pixels right of at, clear of the tail.
    dc->TextOut(at.x + 15, at.y + 2, text);
    // The earlier brush goes back in before the local one is destroyed, so dc never holds a
    // deleted brush.
    dc->SelectObject(previous); // the brush lives only for the call
}
