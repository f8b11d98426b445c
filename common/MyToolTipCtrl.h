// Tooltips for a window's controls or areas, and the speech balloon of the status text.
#pragma once

#include "Platform.h"

class MyToolTipCtrl : public CToolTipCtrl {
  public:
    ~MyToolTipCtrl() override = default;

    BOOL AddWindowTool(CWnd* window, const CString& text);
    // A light-yellow balloon sized to the text, its tail at the lower left; `at` is its top-left.
    void DrawBalloon(CDC* dc, const CString& text, POINT at);
    // The balloon's outline for a text of `length` characters at `at`.
    static std::vector<POINT> BalloonOutline(int length, POINT at);
};
